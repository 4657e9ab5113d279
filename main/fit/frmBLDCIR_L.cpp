#include "fit/frmBLDCIR_L.h"

#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/RecordedValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCurveDialog.h"
#include "engine/EngineReport.h"
#include "fit/SegmentFit.h"
#include "platform/msgbox/MsgBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using engine::KeyText;

const char* const kAlgorithms[3] = {"Gauss", "Inscribed", "Outscribed"};

fit::SegmentKind circleKind()
{
    return {
        .command = QStringLiteral("CreateSegmCircle"),
        .nameBase = core::NameBaseCIR,
        .previewBase = QStringLiteral("Dummy$"),
        .captionKey = QStringLiteral("BLDCIR"),
        .caption = QStringLiteral("Circle from a segment of points"),
        .frameKey = QStringLiteral("BLDCIR04"),
        .frameText = QStringLiteral("Parameters"),
        .labelKey = QStringLiteral("BLDCIR01"),
        .labelText = QStringLiteral("Circle name"),
        .pickTipKey = QStringLiteral("BLDCIR02"),
        .invertKey = QStringLiteral("BLDCIR03"),
        .deselectKey = QStringLiteral("BLDCIR09"),
        .previewText = QStringLiteral("Pre-view"),
        .advancedKey = QStringLiteral("BLDCIR06"),
        .advancedText = QStringLiteral("Show Advanced"),
        .minimumPoints = 3,
        .deselectDisablesOK = false,
    };
}

QString flag(const QCheckBox* box) { return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

bool refuse(const QString& text)
{
    engine::ReportFailure(text, platform::vbExclamation);
    core::MacroAbortFlag = true;
    return false;
}

} // namespace

frmBLDCIR_L::frmBLDCIR_L(QWidget* parent) : SegmentDialog(circleKind(), parent)
{
    Check1 = new QCheckBox(KeyText(QStringLiteral("BLDCIR05"), QStringLiteral("Dimension Radius")), Frame1);
    options_->insertWidget(options_->count() - 2, Check1);
    if (recording())
        Check1->hide();

    frameAdv->setTitle(KeyText(QStringLiteral("BLDCIR08"), QStringLiteral("Fix Center && Diameter")));
    OptInOut[0] = new QRadioButton(KeyText(QStringLiteral("BLDCIR10"), QStringLiteral("Internal")), frameAdv);
    OptInOut[1] = new QRadioButton(KeyText(QStringLiteral("BLDCIR11"), QStringLiteral("External")), frameAdv);
    auto* sides = new QButtonGroup(frameAdv);
    sides->addButton(OptInOut[0]);
    sides->addButton(OptInOut[1]);
    OptInOut[0]->setChecked(true);
    labCalcType = new QLabel(KeyText(QStringLiteral("BLDCIR12"), QStringLiteral("Calculation Type")), frameAdv);
    ComboCalcType = new QComboBox(frameAdv);
    const char* const keys[3] = {"BLDCIR13", "BLDCIR14", "BLDCIR15"};
    for (int i = 0; i < 3; ++i)
        ComboCalcType->addItem(KeyText(QLatin1String(keys[i]), QLatin1String(kAlgorithms[i])));
    Frame2 = new QWidget(frameAdv);
    const QString plane = core::CurrentWorkPlane;
    const QString first = plane == QLatin1String("YZ") ? QStringLiteral("Y") : plane == QLatin1String("ZX") ? QStringLiteral("Z") : QStringLiteral("X");
    const QString second = plane == QLatin1String("YZ") ? QStringLiteral("Z") : plane == QLatin1String("ZX") ? QStringLiteral("X") : QStringLiteral("Y");
    chkFixX = new QCheckBox(first, Frame2);
    chkFixY = new QCheckBox(second, Frame2);
    chkFixD = new QCheckBox(QStringLiteral("Fix Diam."), Frame2);
    txtX = new QLineEdit(Frame2);
    txtY = new QLineEdit(Frame2);
    txtD = new QLineEdit(Frame2);
    auto* fixes = new QGridLayout(Frame2);
    fixes->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    for (auto [box, text] : {std::pair{chkFixX, txtX}, std::pair{chkFixY, txtY}, std::pair{chkFixD, txtD}}) {
        text->setStyleSheet(QStringLiteral("color: blue"));
        text->hide();
        fixes->addWidget(box, row, 0);
        fixes->addWidget(text, row, 1);
        ++row;
        connect(box, &QCheckBox::toggled, text, &QWidget::setVisible);
    }
    auto* adv = new QGridLayout(frameAdv);
    adv->addWidget(OptInOut[0], 0, 0);
    adv->addWidget(OptInOut[1], 0, 1);
    adv->addWidget(labCalcType, 1, 0);
    adv->addWidget(ComboCalcType, 1, 1);
    adv->addWidget(Frame2, 2, 0, 1, 2);
    connect(ComboCalcType, &QComboBox::currentIndexChanged, this, [this](int i) { Frame2->setVisible(i == 0); });
}

frmBLDCIR_L* frmBLDCIR_L::Open(QWidget* owner) { return engine::OpenModeless<frmBLDCIR_L>(owner); }

bool frmBLDCIR_L::applyAdvanced(const QStringList& args)
{
    // Every whole number is read before a control changes: a line that fails changes nothing.
    std::optional<qint32> v[5];
    const int at[5] = {0, 1, 2, 4, 6};
    for (int k = 0; k < 5; ++k)
        if (!(v[k] = core::RecordedInt(args.value(at[k]))))
            return false;
    if (*v[0] == 0 || *v[0] == 1) // another value leaves both options as they are
        OptInOut[*v[0]]->setChecked(true);
    ComboCalcType->setCurrentIndex(*v[1] >= 0 && *v[1] <= 2 ? *v[1] : 0);
    chkFixX->setChecked(*v[2] == 1);
    txtX->setText(args.value(3));
    chkFixY->setChecked(*v[3] == 1);
    txtY->setText(args.value(5));
    chkFixD->setChecked(*v[4] == 1);
    txtD->setText(args.value(7));
    return true;
}

bool frmBLDCIR_L::FitSegmentCircle(const QString& resultName, bool preview)
{
    const std::vector<int> points = selectedPoints();
    if (points.size() < 3) {
        if (chkPreview->isChecked() || preview) {
            core::MacroAbortFlag = true;
            return false;
        }
        return refuse(QStringLiteral("Less than 3 points selected!"));
    }
    const modOthers::ExpressionValue x = modOthers::EvaluateExpression(txtX->text());
    const modOthers::ExpressionValue y = modOthers::EvaluateExpression(txtY->text());
    const modOthers::ExpressionValue diameter = modOthers::EvaluateExpression(txtD->text());
    // A fixed diameter of 0 or below gives no circle to fit.
    if (chkFixD->isChecked() && (diameter.isError() || diameter.toDouble() <= 0))
        return refuse(QStringLiteral("Diameter ?"));
    if (chkFixX->isChecked() && x.isError())
        return refuse(QStringLiteral("X ?"));
    if (chkFixY->isChecked() && y.isError())
        return refuse(QStringLiteral("Y ?"));
    if (!preview && !mayUseName(resultName, {resultName, fit::PointsCurveName(resultName)}))
        return false;

    fit::CircleFitRequest r;
    r.curve = curveName();
    r.points = points;
    r.circleName = resultName;
    r.plane = core::CurrentWorkPlane;
    r.algorithm = QLatin1String(kAlgorithms[std::clamp(ComboCalcType->currentIndex(), 0, 2)]);
    fit::PlaneCentre(r.plane, chkFixX->isChecked() ? x.toDouble() : fit::kFree,
                     chkFixY->isChecked() ? y.toDouble() : fit::kFree, r.xcenter, r.ycenter, r.zcenter);
    if (chkFixD->isChecked())
        r.radius = diameter.toDouble() / 2;
    r.internal = OptInOut[0]->isChecked();
    if (!fit::FitCircleToPoints(r)) {
        core::MacroAbortFlag = true;
        return false;
    }
    if (preview)
        return true;

    core::MainWindowLink& main = *core::mainWindow();
    main.ActiveName() = resultName;
    main.List_UpDate();
    if (Check1->isChecked()) {
        hide();
        main.Draw2D1().LoadPseqName(resultName);
        main.InsertDim(QStringLiteral("R"), 0, 0, 0);
        core::PickDialogOpenFlag = true; // the placing gave it back
        show();
    }
    // What the fit used, so that a replay fits the same way.
    recordInside(QStringLiteral("Advanced"),
                 {OptInOut[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"),
                  QString::number(ComboCalcType->currentIndex()), flag(chkFixX), txtX->text(), flag(chkFixY),
                  txtY->text(), flag(chkFixD), txtD->text()});
    recordCreated(resultName);
    restoreCurve();
    return true;
}
