// The rotor file, read as the rotor windows read it; every number of a rotor it accepts is
// finite and its lobe count lies within what a real rotor has (0 stands for a file without it).
#include "rotor/clsSCRCOMP.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    rotor::clsSCRCOMP r;
    std::string error;
    if (!r.ReadFileText(std::string(reinterpret_cast<const char*>(data), size), &error))
        return 0;
    const double numbers[] = {r.TipChangeAccAngle2, r.TipChangeAccAngle, r.Prehit,     r.Prehit_aln,   r.CenLead2,
                              r.CenLead1,           r.AmpHelixForm,      r.AmpHelixAngle, r.AmpPitch,  r.AmpProf,
                              r.PitchTolCum,        r.PitchTolFp,        r.PitchTolFU,  r.ClearanceZ,   r.LowerDiaZ,
                              r.LowerDia,           r.UpperDiaZ,         r.UpperDia,    r.Clearance,    r.ProfilesHeight,
                              r.DiscardAreaLead,    r.Length,            r.VelProfile,  r.VelLead,      r.DensLead,
                              r.DensProfile,        r.MeaLead,           r.Cen2,        r.Cen1,         r.LowTol,
                              r.UpTol,              r.DExt,              r.DInt,        r.Lead};
    for (double v : numbers)
        if (!std::isfinite(v))
            std::abort();
    for (const core::Point& p : r.Points())
        for (double v : {p.X, p.Y, p.Z, p.u, p.v, p.w, p.d, p.LT, p.UT})
            if (!std::isfinite(v))
                std::abort();
    // Lobes: at most 100 (a real rotor has a handful); the previews and loops turn once per lobe.
    if (r.LeadsNumber < 0 || r.LeadsNumber > 100)
        std::abort();
    return 0;
}
