#include "generate/HelixCurve.h"

#include "common/geometry/StepCount.h"
#include "core/MainWindowLink.h"
#include "core/modMath.h"
#include "drawcontrol/Draw2D.h"
#include "derived/DerivedSupport.h"
#include "drawcontrol/Point.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "generate/GenerateSupport.h"
#include "generate/GeneratedCurve.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <algorithm>
#include <cmath>

namespace generate {
namespace {

bool helixRefused(const QString& text)
{
    engine::ReportFailure(text, platform::vbExclamation);
    return false;
}

} // namespace

double HelixHeightStep(double pitch, double density)
{
    return (1.0 / density) * (3.1415926536 / 180.0) / 6.2831853072 * pitch;
}

double HelixPointCount(double pitch, double zmax, double zmin, double density)
{
    // Counted as the parametric generator counts N (geom::StepCount): a range a whole number of
    // steps long keeps its last point, though the steps do not add up to it exactly. Z max
    // below Z min still gives the point at Z max.
    return std::max(1.0, geom::StepCount(-zmax, -zmin, HelixHeightStep(pitch, density)));
}

std::vector<plotwerk::Point> HelixRows(const plotwerk::Point& source, double pitch, double zmax, double zmin,
                                       double density, const QString& hand)
{
    plotwerk::Point top = source;
    top.d = top.UT = top.LT = 0;
    modMath::SpiralRotatePoint(top.x, top.y, top.z, top.U, top.V, top.w, pitch, hand, zmax);
    const double dz = HelixHeightStep(pitch, density);
    const double count = HelixPointCount(pitch, zmax, zmin, density);
    // A range a whole number of steps long ends on Z min itself.
    const bool endsOnMin = geom::StepReachesEnd(-zmax, -zmin, dz);
    std::vector<plotwerk::Point> rows;
    rows.reserve(static_cast<std::size_t>(count));
    rows.push_back(top);
    for (double k = 1; k < count; ++k) {
        const double zk = k == count - 1 && endsOnMin ? zmin : geom::StepValue(zmax, -dz, k);
        // Each point turned from the one at Z max, so no rounding adds up along the helix.
        plotwerk::Point p = top;
        modMath::SpiralRotatePoint(p.x, p.y, p.z, p.U, p.V, p.w, pitch, hand, zk);
        rows.push_back(p);
    }
    return rows;
}

bool GenerateSpiral(const QString& SrcName, const QString& ResName, const QString& Pitch, const QString& zmax,
                    const QString& zmin, const QString& Dens, const QString& LeadSense)
{
    if (ResName.trimmed().isEmpty())
        return helixRefused(engine::KeyText(QStringLiteral("G23"), QStringLiteral("Please enter a name!")));
    if (!engine::AcceptNewName(ResName))
        return false;
    double values[4] = {};
    const QString* texts[4] = {&Pitch, &zmax, &zmin, &Dens};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = numtext::ParseUserNumber(texts[i]->trimmed(), &ok);
        if (!ok || !std::isfinite(values[i]))
            return helixRefused(QStringLiteral("\"%1\" is not a number.").arg(*texts[i]));
    }
    const double pitch = values[0], top = values[1], bottom = values[2], density = values[3];
    if (pitch <= 0 || density <= 0)
        return helixRefused(QStringLiteral("The pitch and the density must be greater than 0."));

    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    plotwerk::Point source;
    if (!derived::ReadElementValues(SrcName, source))
        return false;
    if (source.x == 0 && source.y == 0)
        return helixRefused(
            QStringLiteral("The point \"%1\" lies on the Z axis: a helix about the axis cannot pass through it.")
                .arg(SrcName));
    const double count = HelixPointCount(pitch, top, bottom, density);
    if (count > modMath::MaxPointsPerElement())
        return helixRefused(TooManyPointsText(count));

    const std::vector<plotwerk::Point> rows = HelixRows(source, pitch, top, bottom, density, LeadSense);
    d.InitPSeq();
    for (const plotwerk::Point& p : rows)
        d.LoadLine(p.x, p.y, p.z, p.U, p.V, p.w, 0, 0, 0);
    SetGeneratedCurveDefaults(d);
    d.SavePseq(ResName);
    d.LoadPseqName(ResName);
    main->ActiveName() = ResName;
    main->List_UpDate();
    d.LoadPseqName(ResName);
    return true;
}

} // namespace generate
