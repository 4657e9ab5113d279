#pragma once
// One screw-compressor rotor: its geometry, tolerances, report amplifications, the settings of
// every measuring block and the nominal transverse profile (points in the XY plane with their
// normals). Qt-free; it reads and writes the rotor file and the point file that hands the
// profile to a drawing control.
//
// Files: single-byte text (Latin-1), lines ended by CR LF, every number with ".". Texts of the
// record are UTF-8. Writing goes through a temporary file and a rename, so a failed save leaves
// the old file whole. Reading accepts CR LF, CR and LF and a byte-order mark, keys in any case
// and order; a key absent from the file leaves its property as it was (callers that show
// another rotor load it into a fresh record).
//
//   rotor::clsSCRCOMP r;
//   std::string error;
//   if (!r.LoadSCRCOMP(path, &error)) show(error);
#include "core/Point.h"

#include <string>
#include <vector>

namespace rotor {

// The lobe count of a rotor (the flutes of a female rotor are counted the same way): real
// screw rotors have a handful, and the bound keeps every loop over the lobes (one turned copy
// of the profile per lobe in the drawings, one gap per lobe in the part program and the
// evaluation) short. The reader also takes 0, the count of a record that was never given one.
inline constexpr int kRotorFewestLobes = 1;
inline constexpr int kRotorMostLobes = 100;
inline bool RotorLobeCountInRange(long long lobes) { return lobes >= kRotorFewestLobes && lobes <= kRotorMostLobes; }

class clsSCRCOMP {
public:
    int ProfileRefIsMeasured = 0;
    double TipChangeAccAngle2 = 0;
    double TipChangeAccAngle = 0;
    double Prehit = 0;
    double Prehit_aln = 0;
    double CenLead2 = 0;
    double CenLead1 = 0;
    double AmpHelixForm = 0;
    double AmpHelixAngle = 0;
    double AmpPitch = 0;
    double AmpProf = 0;
    double PitchTolCum = 0;
    double PitchTolFp = 0;
    double PitchTolFU = 0;
    int MeaPitch = 0;
    double ClearanceZ = 0;
    int AlignMode = 0;
    int MeaAlign = 0;
    double LowerDiaZ = 0;
    double LowerDia = 0;
    double UpperDiaZ = 0;
    double UpperDia = 0;
    double Clearance = 0;
    int LeadsNumber = 0;
    double ProfilesHeight = 0;
    std::string ProfilesToMeasure;
    std::string ProbeCFG;
    double DiscardAreaLead = 0;
    std::string LeadsToMeasure;
    double Length = 0;
    int ProfileType = 0;
    double VelProfile = 0;
    double VelLead = 0;
    double DensLead = 0;
    double DensProfile = 0;
    int MeaModeProfile = 0;
    int MeaModeLead = 0;
    double MeaLead = 0;
    int MeaProfile = 0;
    double Cen2 = 0;
    double Cen1 = 0;
    double LowTol = 0;
    double UpTol = 0;
    double DExt = 0;
    double DInt = 0;
    double Lead = 0;
    int LeadIsLeft = 0;   // written under the key "LeadIsRight"
    std::string ID;

    // Drops the profile; the next AddPoint starts a new one.
    void InitPoints() { points_.clear(); }
    // Appends one profile point. Tolerances come before the deviation here, unlike the files.
    void AddPoint(double x, double y, double z, double u, double v, double w, double UT, double LT, double d);
    long long CountLines() const { return static_cast<long long>(points_.size()); }
    const std::vector<core::Point>& Points() const { return points_; }

    // The rotor file at `path` (replaced whole). False with a message in *error on failure.
    bool SaveSCRCOMP(const std::string& path, std::string* error = nullptr) const;
    // Reads the rotor file at `path` into this record. On failure (file unreadable or in UTF-16,
    // UTF-32 or binary, a value that is no one number, a lobe count other than 0 or 1 to
    // kRotorMostLobes, a blank point line, a point line of other than nine values, a file that
    // ends before "$POINTS" or "$ENDPOINTS") *error names the file and line and the record is
    // left as it was.
    bool LoadSCRCOMP(const std::string& path, std::string* error = nullptr);
    // Only the point lines, for a drawing control's LoadFile with the columns "XYZIJKDUL".
    // On failure *error is "Problems saving <path>. Please check!".
    bool ExportFile(const std::string& path, std::string* error = nullptr) const;

    // The whole rotor file as bytes, and the reader of such bytes (the file functions use them).
    std::string FileText() const;
    bool ReadFileText(const std::string& bytes, std::string* error = nullptr);
    std::string PointLines() const;

private:
    std::vector<core::Point> points_;
};

// "####0.0000000" with "." and blanks in front up to `width` characters (longer is kept).
std::string FormatCoord(double value, int width = 13);
// Up to 15 significant digits, ".", no decimal sign for a whole number ("12", "2.5").
std::string GeneralNumber(double value);

} // namespace rotor
