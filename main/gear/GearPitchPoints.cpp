#include "gear/GearPitchPoints.h"

#include "core/DocumentKeeper.h"
#include "core/MainWindowLink.h"
#include "core/WorkElementNames.h"
#include "core/modOthers_elements.h"
#include "curveops/PointSelection.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "engine/modCurveIFC_parameters.h"

#include <QStringList>

namespace gear {

QString PitchSideFlank(bool external, bool startOnGap, int side)
{
    // External on a tooth: right then left; a gap or an internal gear swaps; both swap back.
    const bool firstRight = external != startOnGap;
    const bool right = (side == 1) == firstRight;
    return right ? QStringLiteral("ProfileRight") : QStringLiteral("ProfileLeft");
}

bool PreparePitchPoints(const QString& curve, bool startOnGap, const GearData& gear, plotwerk::ElementStore& flanks)
{
    core::MainWindowLink* link = core::mainWindow();
    plotwerk::Draw2D& doc = link->Draw2D1();
    const auto refuse = [](const QString& why) {
        engine::ReportFailure(why, 48);
        return false;
    };
    if (curve.isEmpty())
        return refuse(QStringLiteral("Choose the curve of the measured pitch points first."));
    if (!doc.HasPseqName(curve))
        return refuse(engine::MissingElementText(curve));
    if (!flanks.HasPseqName(QStringLiteral("ProfileLeft")) || !flanks.HasPseqName(QStringLiteral("ProfileRight"))
        || !(gear.D > 0))
        return refuse(QStringLiteral("There are no nominal flanks: compute the gear data first."));
    doc.LoadPseqName(curve);
    if (doc.CountLines() < 2)
        return refuse(QStringLiteral("The curve \"%1\" needs at least one point on each flank side.").arg(curve));

    const QStringList workNames{QStringLiteral("Dummy"), QStringLiteral("ProfileLeft"), QStringLiteral("ProfileRight")};
    if (workNames.contains(curve))
        return refuse(QStringLiteral("The curve \"%1\" bears the name of a work element of this step (%2): rename it "
                                     "first.").arg(curve, workNames.join(QStringLiteral(", "))));
    // The results replace elements of their names only when the user says so.
    QStringList existing;
    for (const QString& result : {QStringLiteral("PIT_1"), QStringLiteral("PIT_2")})
        if (doc.HasPseqName(result))
            existing << result;
    if (!existing.isEmpty() && !link->MayReplace(existing))
        return false;

    core::DocumentKeeper kept;
    // The copy of the curve and the nominal flanks are work elements: the user's elements of
    // their names stay out of the run and come back, the copies go.
    const core::WorkElementNames work(workNames);
    doc.LoadPseqName(curve);
    link->CopyObject(QStringLiteral("Dummy"), true);
    doc.LoadPseqName(QStringLiteral("Dummy"));
    if (!curveops::SLCPTS3(QStringLiteral("PIT"), QStringLiteral("2")))
        return false;
    for (const QString& flank : {QStringLiteral("ProfileLeft"), QStringLiteral("ProfileRight")})
        modOthers::CopyElementFromControl(flank, flank, flanks, doc);

    const bool external = gear.GearType == 1;
    for (int side = 1; side <= 2; ++side) {
        const QString pit = QStringLiteral("PIT_%1").arg(side);
        doc.LoadPseqName(pit);
        const int n = doc.CountLines();
        if (!modCurveIFC::CurveProfileShift(PitchSideFlank(external, startOnGap, side), pit, pit, gear.D, QString()))
            return false;
        doc.LoadPseqName(pit);
        if (doc.CountLines() != n) {
            kept.restore();
            return refuse(QStringLiteral("A point of \"%1\" does not meet its nominal flank on the reference "
                                         "circle; nothing was made.").arg(curve));
        }
    }
    kept.accept();
    link->ActiveName() = QStringLiteral("PIT_2");
    doc.LoadPseqName(QStringLiteral("PIT_2"));
    link->List_UpDate();
    return true;
}

} // namespace gear
