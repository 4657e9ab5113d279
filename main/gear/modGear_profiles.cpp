#include "gear/modGear.h"

#include "common/geometry/DegMath.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/ColorCodes.h"
#include "drawcontrol/Draw2D.h"

#include <cmath>

namespace modGear {
namespace {

constexpr int kGearFlankSteps = 100;   // 101 points per flank

// The element defaults, with connected points instead of shown ones.
void gearFlankProperties(plotwerk::ElementStore& s)
{
    modOthers::SetNewElementDefaults(s);
    s.SetBoolProp(QStringLiteral("ShowPoints"), false);
    s.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    s.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
}

// The involute of the base circle from (Db / 2, 0), unwinding counter-clockwise, between two
// roll angles, as a new current element.
void gearInvolutePoints(plotwerk::ElementStore& s, double db, double xiStart, double xiEnd)
{
    s.InitPSeq();
    gearFlankProperties(s);
    for (int i = 0; i <= kGearFlankSteps; ++i) {
        const double xi = xiStart + (xiEnd - xiStart) * (static_cast<double>(i) / kGearFlankSteps);
        const double c = geom::CosDeg(xi), sn = geom::SinDeg(xi), r = geom::DegToRad(xi);
        s.LoadLine((c + r * sn) * (db * 0.5), (sn - r * c) * (db * 0.5), 0, 0, 0, 0, 0, 0, 0);
    }
}

} // namespace

double RollAngleDeg(double db, double d)
{
    const double q = (d / 2) * (d / 2) - (db / 2) * (db / 2);
    if (!(q > 0) || !(db > 0))
        return 0;
    return (2 * std::sqrt(q) / db) * (180 / geom::kPi);
}

void GearNominalProfiles(const GearData& gear, plotwerk::ElementStore& preview)
{
    const bool external = gear.GearType == 1;
    const double xiStart = RollAngleDeg(gear.Db, external ? gear.Df : gear.Da);
    const double xiEnd = RollAngleDeg(gear.Db, external ? gear.Da : gear.Df);
    const double turn = geom::RadToDeg(gear.Sb / gear.Db);

    gearInvolutePoints(preview, gear.Db, xiStart, xiEnd);
    preview.SavePseq(QStringLiteral("ProfileRight"));
    preview.LoadPseqName(QStringLiteral("ProfileRight"));
    preview.RotatePoints(QStringLiteral("XY"), -turn);

    gearInvolutePoints(preview, gear.Db, xiStart, xiEnd);
    preview.SavePseq(QStringLiteral("ProfileLeft"));
    preview.LoadPseqName(QStringLiteral("ProfileLeft"));
    preview.MirrorPoints(QStringLiteral("Y"));
    preview.RotatePoints(QStringLiteral("XY"), turn);
}

void GearPreviewView(const GearData& gear, plotwerk::Draw2D& preview)
{
    const bool external = gear.GearType == 1;
    double xmin = 0, ymin = 0, zmin = 0, xmax = 0, ymax = 0, zmax = 0;
    if (preview.LoadPseqName(QStringLiteral("ProfileRight")) && preview.CountLines() > 0)
        preview.FindExt(xmin, ymin, zmin, xmax, ymax, zmax);
    const double r = geom::Hypot2(xmax, ymax);
    if (r > 0)
        preview.SETPSC1(-r, r, -r, r);
    if (!external)
        preview.SCALEPSC(1.2, 1.2);
    preview.CLSDRAW();
    preview.DRAWCIR(external ? 0.4 * gear.Df : 1.2 * gear.Df);
    preview.DrawProp(0, 0, 3);
    for (const char* name : {"ProfileRight", "ProfileLeft"}) {
        if (!preview.LoadPseqName(QLatin1String(name)))
            continue;
        for (int k = 0; k < gear.Z; ++k) {
            preview.RotatePoints(QStringLiteral("XY"), 360.0 / gear.Z);
            preview.DrawPSEQ(QStringLiteral("XY"));
        }
    }
    preview.DrawProp(plotwerk::colorcode::kBlue, 1);
    preview.DRAWCIR(gear.Da);
    preview.DRAWCIR(gear.Df);
    preview.DrawProp();
}

} // namespace modGear
