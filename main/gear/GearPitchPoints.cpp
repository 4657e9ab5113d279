#include "gear/GearPitchPoints.h"

#include "core/MainWindowLink.h"
#include "core/modOthers_elements.h"
#include "curveops/PointSelection.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "engine/modCurveIFC_parameters.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace gear {
namespace {

// Copies of named elements of the document, put back on demand (a name that was absent is
// deleted again).
class GearPitchSnapshot {
public:
    GearPitchSnapshot(plotwerk::ElementStore& doc, const QStringList& names) : doc_(doc)
    {
        for (const QString& n : names) {
            const auto e = doc.PeekPseqName(n);
            kept_.emplace_back(n, e ? std::optional<plotwerk::PSeq>(*e) : std::nullopt);
        }
    }
    void restore()
    {
        for (auto& [name, element] : kept_) {
            if (!element) {
                if (doc_.HasPseqName(name))
                    doc_.DeletePseqName(name);
                continue;
            }
            doc_.InitPSeq();
            *doc_.GetPSeq() = *element;
            doc_.SavePseq(name);
        }
    }

private:
    plotwerk::ElementStore& doc_;
    std::vector<std::pair<QString, std::optional<plotwerk::PSeq>>> kept_;
};

} // namespace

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

    const QStringList made{QStringLiteral("Dummy"), QStringLiteral("PIT_1"), QStringLiteral("PIT_2"),
                           QStringLiteral("ProfileLeft"), QStringLiteral("ProfileRight")};
    GearPitchSnapshot before(doc, made);
    doc.LoadPseqName(curve);
    link->CopyObject(QStringLiteral("Dummy"), true);
    doc.LoadPseqName(QStringLiteral("Dummy"));
    if (!curveops::SLCPTS3(QStringLiteral("PIT"), QStringLiteral("2"))) {
        before.restore();
        return false;
    }
    for (const QString& flank : {QStringLiteral("ProfileLeft"), QStringLiteral("ProfileRight")})
        modOthers::CopyElementFromControl(flank, flank, flanks, doc);

    const bool external = gear.GearType == 1;
    for (int side = 1; side <= 2; ++side) {
        const QString pit = QStringLiteral("PIT_%1").arg(side);
        doc.LoadPseqName(pit);
        const int n = doc.CountLines();
        if (!modCurveIFC::CurveProfileShift(PitchSideFlank(external, startOnGap, side), pit, pit, gear.D, QString())) {
            before.restore();
            link->List_UpDate();
            return false;
        }
        doc.LoadPseqName(pit);
        if (doc.CountLines() != n) {
            before.restore();
            link->List_UpDate();
            return refuse(QStringLiteral("A point of \"%1\" does not meet its nominal flank on the reference "
                                         "circle; nothing was made.").arg(curve));
        }
    }
    link->ActiveName() = QStringLiteral("PIT_2");
    doc.LoadPseqName(QStringLiteral("PIT_2"));
    link->List_UpDate();
    return true;
}

} // namespace gear
