#include "fit/frmBLDLIN.h"

#include "core/ProgramValues.h"
#include "engine/DialogSupport.h"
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
    fit::SegmentKind k;
    k.command = QStringLiteral("CreateSegmLine");
    k.nameBase = core::NameBaseLIN;
    k.previewBase = QStringLiteral("$Dummy");
    k.captionKey = QStringLiteral("BLDLIN");
    k.caption = QStringLiteral("Line from a segment of points");
    k.frameKey = QStringLiteral("BLDLIN04");
    k.frameText = QStringLiteral("Parameters");
    k.labelKey = QStringLiteral("BLDLIN01");
    k.labelText = QStringLiteral("Line name");
    k.pickTipKey = QStringLiteral("BLDLIN02");
    k.invertKey = QStringLiteral("BLDLIN03");
    k.deselectKey = QStringLiteral("BLDLIN05");
    k.previewText = QStringLiteral("Preview");
    k.advancedText = QStringLiteral("Advanced");
    k.minimumPoints = 2;
    k.deselectDisablesOK = true;
    return k;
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

frmBLDLIN* frmBLDLIN::Open(QWidget* owner)
{
    auto* dialog = new frmBLDLIN(owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

void frmBLDLIN::applyAdvanced(const QStringList& args)
{
    optLR[args.value(0).trimmed() == QLatin1String("1") ? 1 : 0]->setChecked(true);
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
