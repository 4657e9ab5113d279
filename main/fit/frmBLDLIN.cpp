#include "fit/frmBLDLIN.h"

#include "core/ProgramValues.h"
#include "core/RecordedValues.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCurveDialog.h"
#include "engine/EngineReport.h"
#include "fit/SegmentFit.h"
#include "core/MainWindowLink.h"
#include "platform/msgbox/MsgBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace {

using engine::KeyText;

fit::SegmentKind lineKind()
{
    return {
        .command = QStringLiteral("CreateSegmLine"),
        .nameBase = core::NameBaseLIN,
        .previewBase = QStringLiteral("$Dummy"),
        .captionKey = QStringLiteral("BLDLIN"),
        .caption = QStringLiteral("Line from a segment of points"),
        .frameKey = QStringLiteral("BLDLIN04"),
        .frameText = QStringLiteral("Parameters"),
        .labelKey = QStringLiteral("BLDLIN01"),
        .labelText = QStringLiteral("Line name"),
        .pickTipKey = QStringLiteral("BLDLIN02"),
        .invertKey = QStringLiteral("BLDLIN03"),
        .deselectKey = QStringLiteral("BLDLIN05"),
        .previewText = QStringLiteral("Preview"),
        .advancedKey = QString(), // no key: the caption stays
        .advancedText = QStringLiteral("Advanced"),
        .minimumPoints = 2,
        .deselectDisablesOK = true,
    };
}

} // namespace

frmBLDLIN::frmBLDLIN(QWidget* parent) : SegmentDialog(lineKind(), parent)
{
    optLR[0] = new QRadioButton(KeyText(QStringLiteral("BLDLIN06"), QStringLiteral("Material Left")), frameAdv);
    optLR[1] = new QRadioButton(KeyText(QStringLiteral("BLDLIN07"), QStringLiteral("Material Right")), frameAdv);
    auto* group = new QButtonGroup(frameAdv);
    auto* row = new QHBoxLayout(frameAdv);
    for (QRadioButton* b : optLR) {
        group->addButton(b);
        row->addWidget(b);
    }
    optLR[0]->setChecked(true);
}

frmBLDLIN* frmBLDLIN::Open(QWidget* owner) { return engine::OpenModeless<frmBLDLIN>(owner); }

bool frmBLDLIN::applyAdvanced(const QStringList& args)
{
    const std::optional<qint32> side = core::RecordedInt(args.value(0));
    if (!side)
        return false;
    if (*side == 0 || *side == 1) // another value leaves the side as it is
        optLR[*side]->setChecked(true);
    return true;
}

bool frmBLDLIN::FitSegmentLine(const QString& resultName, bool preview)
{
    const std::vector<int> points = selectedPoints();
    if (points.size() < 2) {
        if (!chkPreview->isChecked() && !preview)
            engine::ReportFailure(QStringLiteral("Less than 2 points selected!"), platform::vbCritical);
        core::MacroAbortFlag = true;
        return false;
    }
    if (!preview && !mayUseName(resultName, {resultName, fit::PointsCurveName(resultName)}))
        return false;

    fit::LineFitRequest r;
    r.curve = curveName();
    r.points = points;
    r.lineName = resultName;
    r.plane = core::CurrentWorkPlane;
    r.materialLeft = optLR[0]->isChecked();
    if (!fit::FitLineToPoints(r)) {
        core::MacroAbortFlag = true;
        return false;
    }
    if (preview)
        return true;
    // What the fit used, so that a replay fits the same way.
    recordInside(QStringLiteral("Advanced"), {r.materialLeft ? QStringLiteral("0") : QStringLiteral("1")});
    recordCreated(resultName);
    restoreCurve();
    return true;
}
