#include "curveops/frmSLCPTS.h"

#include "core/AppSettings.h"
#include "core/ExpressionBuilderEntry.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/Picker.h"
#include "core/PointNumberList.h"
#include "core/ProgramValues.h"
#include "core/modMath.h"
#include "core/modOthers_pick.h"
#include "core/modOthers_text.h"
#include "curveops/PointSelection.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "platform/numtext/NumText.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace curveops {
namespace {

using engine::KeyText;

constexpr qint32 kSelGreen = 65280;
const QString kSelBlock = QStringLiteral("SelectPoints");
const QString kSelInner = QStringLiteral("  SelectPoints");

plotwerk::Draw2D& selDrawing() { return core::mainWindow()->Draw2D1(); }

QLineEdit* selNumberBox(const QString& text, QWidget* parent)
{
    auto* box = new QLineEdit(text, parent);
    box->setAlignment(Qt::AlignRight);
    core::AttachExpressionBuilder(box);
    return box;
}

// A box's value; a text that does not evaluate is replaced by "0" first.
double selBoxValue(QLineEdit* box)
{
    const modOthers::ExpressionValue v = modOthers::EvaluateExpression(box->text());
    if (v.isError())
        box->setText(QStringLiteral("0"));
    return v.toDouble();
}

QString selDecimalsText(double v)
{
    return numtext::Format(v, modOthers::DecimalsFormat(core::AppSettings.Decimals));
}

} // namespace

frmSLCPTS::frmSLCPTS(QWidget* parent) : QDialog(parent)
{
    core::MainWindowLink& main = *core::mainWindow();
    plotwerk::Draw2D& d = main.Draw2D1();
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(KeyText(QStringLiteral("SLCPTS"), QStringLiteral("Select Points")));

    labSelMode = new QLabel(KeyText(QStringLiteral("SLCPTS0100"), QStringLiteral("Selection Mode")), this);
    comboSelMode = new QComboBox(this);
    labResName = new QLabel(KeyText(QStringLiteral("SLCPTS02"), QStringLiteral("Result Name")), this);
    txtResName = new QLineEdit(this);
    const char* modeKeys[5] = {"SLCPTS0101", "SLCPTS0102", "SLCPTS0103", "SLCPTS0104", "SLCPTS0105"};
    const char* modeFallbacks[5] = {"Points", "Cartesian Coordinates", "Polar Coordinates", "Periodic",
                                    "Field value selection"};
    for (int i = 0; i < 5; ++i) {
        const QString text = KeyText(QLatin1String(modeKeys[i]), QLatin1String(modeFallbacks[i]));
        comboSelMode->addItem(text);
        Frame1[i] = new QGroupBox(text, this);
    }

    List1 = new core::PointNumberList(Frame1[0]);
    butSel = new QPushButton(QStringLiteral("[ ]"), Frame1[0]);
    butSel->setToolTip(KeyText(QStringLiteral("G15"), QStringLiteral("Window pick")));
    Command2 = new QPushButton(QStringLiteral("Invert Selection"), Frame1[0]);
    Command4 = new QPushButton(QStringLiteral("Deselect All"), Frame1[0]);
    auto* g0 = new QGridLayout(Frame1[0]);
    g0->addWidget(List1, 0, 0, 4, 1);
    g0->addWidget(butSel, 0, 1);
    g0->addWidget(Command2, 1, 1);
    g0->addWidget(Command4, 2, 1);

    txtXMin = selNumberBox(QString(), Frame1[1]);
    txtXMax = selNumberBox(QString(), Frame1[1]);
    txtYMin = selNumberBox(QString(), Frame1[1]);
    txtYMax = selNumberBox(QString(), Frame1[1]);
    Click = new QPushButton(QStringLiteral("Click"), Frame1[1]);
    txtRadMin = selNumberBox(QStringLiteral("0"), Frame1[2]);
    txtRadMax = selNumberBox(QStringLiteral("1000"), Frame1[2]);
    txtAngMin = selNumberBox(QStringLiteral("45"), Frame1[2]);
    txtAngMax = selNumberBox(QStringLiteral("135"), Frame1[2]);
    Click1 = new QPushButton(QStringLiteral("Click"), Frame1[2]);
    const auto fourBoxes = [](QGroupBox* frame, const char* const labels[4], QLineEdit* const boxes[4], QPushButton* b) {
        auto* g = new QGridLayout(frame);
        for (int k = 0; k < 4; ++k) {
            g->addWidget(new QLabel(QLatin1String(labels[k]), frame), k / 2, (k % 2) * 2);
            g->addWidget(boxes[k], k / 2, (k % 2) * 2 + 1);
        }
        g->addWidget(b, 2, 3);
    };
    const char* const cartLabels[4] = {"X Min", "X Max", "Y Min", "Y Max"};
    QLineEdit* const cartBoxes[4] = {txtXMin, txtXMax, txtYMin, txtYMax};
    fourBoxes(Frame1[1], cartLabels, cartBoxes, Click);
    const char* const polLabels[4] = {"Rad Min", "Rad Max", "Ang Start", "Ang End"};
    QLineEdit* const polBoxes[4] = {txtRadMin, txtRadMax, txtAngMin, txtAngMax};
    fourBoxes(Frame1[2], polLabels, polBoxes, Click1);

    labTotalNew = new QLabel(KeyText(QStringLiteral("SLCPTS01041"), QStringLiteral("Separate in ")), Frame1[3]);
    txtTotalNew = new QLineEdit(QStringLiteral("1"), Frame1[3]);
    txtTotalNew->setAlignment(Qt::AlignRight);
    auto* g3 = new QHBoxLayout(Frame1[3]);
    g3->addWidget(labTotalNew);
    g3->addWidget(txtTotalNew);

    comboFld = new QComboBox(Frame1[4]);
    comboFld->addItems({QStringLiteral("X (X)"), QStringLiteral("Y (Y)"), QStringLiteral("Z (Z)"),
                        QStringLiteral("Vector I (I)"), QStringLiteral("Vector J (J)"), QStringLiteral("Vector K (K)"),
                        QStringLiteral("Dev. (D)"), QStringLiteral("Upp. Tol. (UT)"), QStringLiteral("Low. Tol. (LT)")});
    txtMinValue = selNumberBox(QStringLiteral("0"), Frame1[4]);
    txtMaxValue = selNumberBox(QStringLiteral("0"), Frame1[4]);
    auto* g4 = new QGridLayout(Frame1[4]);
    g4->addWidget(new QLabel(QStringLiteral("Field"), Frame1[4]), 0, 0);
    g4->addWidget(comboFld, 0, 1);
    g4->addWidget(new QLabel(QStringLiteral("Min. Value"), Frame1[4]), 1, 0);
    g4->addWidget(txtMinValue, 1, 1);
    g4->addWidget(new QLabel(QStringLiteral("Max. Value"), Frame1[4]), 2, 0);
    g4->addWidget(txtMaxValue, 2, 1);

    OKButton = new QPushButton(KeyText(QStringLiteral("G22"), QStringLiteral("OK")), this);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    for (QPushButton* b : {butSel, Command2, Command4, Click, Click1, CancelButton})
        b->setAutoDefault(false);

    auto* top = new QGridLayout;
    top->addWidget(labSelMode, 0, 0);
    top->addWidget(comboSelMode, 0, 1);
    top->addWidget(labResName, 1, 0);
    top->addWidget(txtResName, 1, 1);
    auto* frames = new QGridLayout;
    for (QGroupBox* f : Frame1)
        frames->addWidget(f, 0, 0);  // one place, one frame shown
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(frames);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));

    for (QLineEdit* box : {txtXMin, txtXMax, txtYMin, txtYMax, txtRadMin, txtRadMax, txtAngMin, txtAngMax})
        box->installEventFilter(this);
    connect(comboSelMode, qOverload<int>(&QComboBox::activated), this, [this](int i) { comboSelMode_Click(i); });
    connect(List1, &core::PointNumberList::userSelectionChanged, this, [this] { listClick(); });
    connect(butSel, &QPushButton::clicked, this, [this] { SLCPTS_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Invert_Macro(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Deselect_Macro(); });
    connect(Click, &QPushButton::clicked, this, [this] { Click_Click(); });
    connect(Click1, &QPushButton::clicked, this, [this] { Click1_Click(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { close(); });

    // Load: mode 0, the point list, the window defaults from the view, the proposed name.
    engine::PlaceTopLeft(*this);
    comboSelMode->setCurrentIndex(0);
    comboSelMode_Click(0);
    curve_ = d.GetPSeqName();
    List1->setPointCount(d.LoadPseqName(curve_) ? d.CountLines() : 0);
    const double xmin = d.GetXmin().toDouble(), ymin = d.GetYmin().toDouble();
    const double xmax = d.GetXmax().toDouble(), ymax = d.GetYmax().toDouble();
    const double width = xmax - xmin, height = ymax - ymin;
    txtXMin->setText(selDecimalsText(xmin + 0.1 * width));
    txtYMin->setText(selDecimalsText(ymin + 0.1 * height));
    txtXMax->setText(selDecimalsText(xmax - 0.1 * width));
    txtYMax->setText(selDecimalsText(ymax - 0.1 * height));
    txtResName->setText(engine::ProposeResultName());
    d.LoadPseqName(curve_);
    wasPickLocked_ = core::PickDialogOpenFlag;
    core::PickDialogOpenFlag = true;
    comboFld->setCurrentIndex(FieldD);
    if (core::MacroRecordingFlag) {
        block_.add(kSelBlock, {QStringLiteral("Start"), curve_});
        List1->setEnabled(false);  // the selection changes only by recorded actions
    }
}

frmSLCPTS::~frmSLCPTS() { finish(); }

void frmSLCPTS::comboSelMode_Click(int mode)
{
    for (int i = 0; i < 5; ++i)
        Frame1[i]->setVisible(i == mode);
    if (mode == 1) {
        core::mainWindow()->DrawP(false);
        DrawCartesianWindow();
    } else if (mode == 2) {
        core::mainWindow()->DrawP(false);
        DrawPolarWindow();
    }
}

// ---- The point list

void frmSLCPTS::listClick()
{
    core::mainWindow()->DrawP(false);
    if (const auto curve = selDrawing().PeekPseqName(curve_))
        modOthers::MarkPointsRed(curve->points(), List1->selectedPoints());
    OKButton->setEnabled(List1->selectedCount() > 0);
}

void frmSLCPTS::selectRun(double x1, double y1, double z1, double x2, double y2, double z2)
{
    plotwerk::Draw2D& d = selDrawing();
    const QString current = d.GetPSeqName();
    if (!d.LoadPseqName(curve_))
        return;
    const PointRange r = NearestPointRange(x1, y1, z1, x2, y2, z2, core::CurrentWorkPlane);
    if (r.first >= 1)
        List1->selectPoints(r.first, r.last);
    d.LoadPseqName(current);
}

bool frmSLCPTS::SLCPTS_Click()
{
    core::PickResult corner[2];
    if (!modOthers::PickWindowCorners(this, corner))
        return false; // Esc: nothing selected, nothing recorded
    QStringList line{QStringLiteral("Click")};
    for (const core::PickResult& c : corner)
        for (double v : {c.x, c.y, c.z})
            line << numtext::NumberText(v);
    block_.add(kSelInner, line);
    show();
    selectRun(corner[0].x, corner[0].y, corner[0].z, corner[1].x, corner[1].y, corner[1].z);
    listClick();
    return true;
}

void frmSLCPTS::butSel_ClickMacro(double posx1, double posy1, double posz1, double posx2, double posy2, double posz2)
{
    selectRun(posx1, posy1, posz1, posx2, posy2, posz2);
    listClick();
}

void frmSLCPTS::Invert_Macro()
{
    List1->invertSelection();
    listClick();
    block_.add(kSelInner, {QStringLiteral("Invert")});
}

void frmSLCPTS::Deselect_Macro()
{
    List1->clearSelectionOfAll();
    core::mainWindow()->DrawP(false);
    block_.add(kSelInner, {QStringLiteral("Deselect")});
    OKButton->setEnabled(false);
}

// ---- The windows and their limits

bool frmSLCPTS::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        struct BoxKey {
            QLineEdit* box;
            const char* key;
        };
        const BoxKey keys[] = {{txtXMin, "XMin"}, {txtYMin, "YMin"}, {txtXMax, "XMax"}, {txtYMax, "YMax"},
                               {txtAngMin, "AMin"}, {txtAngMax, "AMax"}, {txtRadMin, "RMin"}, {txtRadMax, "RMax"}};
        for (const BoxKey& k : keys) {
            if (watched != k.box)
                continue;
            core::mainWindow()->DrawP(false);
            if (k.key[0] == 'A' || k.key[0] == 'R')
                DrawPolarWindow();
            else
                DrawCartesianWindow();
            LastLimitBox = QLatin1String(k.key);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSLCPTS::Click_Click() { limitPick(false); }
void frmSLCPTS::Click1_Click() { limitPick(true); }

void frmSLCPTS::limitPick(bool polar)
{
    if (LastLimitBox.isEmpty())
        return;
    core::PickRequest request;
    request.prompt = KeyText(QStringLiteral("G14"), QStringLiteral("Click a position on the drawing (Esc cancels)"));
    request.cursor = core::PickCursor::Cross;
    request.dialog = this;
    const core::PickResult r = core::mainWindow()->PickService().PickPosition(request);
    if (!r.picked)
        return;
    const double c1 = r.planeX, c2 = r.planeY;
    QLineEdit* box = nullptr;
    double value = 0;
    if (!polar) {
        QLineEdit* const cart[4] = {txtXMin, txtXMax, txtYMin, txtYMax};
        const char* const names[4] = {"XMin", "XMax", "YMin", "YMax"};
        for (int k = 0; k < 4; ++k)
            if (LastLimitBox == QLatin1String(names[k])) {
                box = cart[k];
                value = k < 2 ? c1 : c2;
            }
    } else {
        QLineEdit* const pol[4] = {txtAngMin, txtAngMax, txtRadMin, txtRadMax};
        const char* const names[4] = {"AMin", "AMax", "RMin", "RMax"};
        for (int k = 0; k < 4; ++k)
            if (LastLimitBox == QLatin1String(names[k])) {
                box = pol[k];
                value = k < 2 ? geom::VectorAngleDeg(c1, c2) : geom::Hypot2(c1, c2);
            }
    }
    if (box)
        box->setText(numtext::FileToUser(selDecimalsText(value)));
    core::mainWindow()->DrawP(false);
    if (polar)
        DrawPolarWindow();
    else
        DrawCartesianWindow();
}

void frmSLCPTS::DrawCartesianWindow()
{
    const double xmin = selBoxValue(txtXMin), xmax = selBoxValue(txtXMax);
    const double ymin = selBoxValue(txtYMin), ymax = selBoxValue(txtYMax);
    plotwerk::Draw2D& d = selDrawing();
    d.DrawProp(kSelGreen, 2, 1);
    d.DRAWLINE(xmin, ymin, xmax, ymin, kSelGreen, false);
    d.DRAWLINE(xmin, ymax, xmax, ymax, kSelGreen, false);
    d.DRAWLINE(xmin, ymin, xmin, ymax, kSelGreen, false);
    d.DRAWLINE(xmax, ymin, xmax, ymax, kSelGreen, false);
    d.DrawProp();
}

void frmSLCPTS::DrawPolarWindow()
{
    const double rmin = selBoxValue(txtRadMin), rmax = selBoxValue(txtRadMax);
    const double amin = selBoxValue(txtAngMin), amax = selBoxValue(txtAngMax);
    plotwerk::Draw2D& d = selDrawing();
    d.DrawProp(kSelGreen, 2, 1);
    for (double a : {amin, amax})
        d.DRAWLINE(rmin * geom::CosDeg(a), rmin * geom::SinDeg(a), rmax * geom::CosDeg(a), rmax * geom::SinDeg(a),
                   kSelGreen, false);
    d.DRAWARC(2 * rmin, 0, 0, amin, amax, kSelGreen);
    d.DRAWARC(2 * rmax, 0, 0, amin, amax, kSelGreen);
    d.DrawProp();
}

// ---- OK and closing

bool frmSLCPTS::OKButton_Click()
{
    const QString resName = txtResName->text();
    if (!engine::AcceptNewName(resName))
        return false;
    if (!selDrawing().LoadPseqName(curve_)) {
        engine::ReportFailure(QStringLiteral("The element \"%1\" is not in the document.").arg(curve_));
        return false;
    }
    const int mode = comboSelMode->currentIndex();
    bool made = false;
    QStringList created{QStringLiteral("Created"), QString::number(mode), resName};
    const auto limits = [&created](std::initializer_list<QLineEdit*> boxes) {
        for (QLineEdit* b : boxes)
            created << engine::WithDecimalPoint(b->text());
    };
    switch (mode) {
    case 0:
        made = SLCPTS0(resName, List1->selectedPoints());
        break;
    case 1:
        made = SLCPTS1(resName, txtXMin->text(), txtXMax->text(), txtYMin->text(), txtYMax->text());
        limits({txtXMin, txtXMax, txtYMin, txtYMax});
        break;
    case 2:
        made = SLCPTS2(resName, txtRadMin->text(), txtRadMax->text(), txtAngMin->text(), txtAngMax->text());
        limits({txtRadMin, txtRadMax, txtAngMin, txtAngMax});
        break;
    case 3:
        made = SLCPTS3(resName, txtTotalNew->text());
        limits({txtTotalNew});
        break;
    case 4:
        made = SLCPTS4(resName, comboFld->currentIndex(), txtMinValue->text(), txtMaxValue->text());
        created << QString::number(comboFld->currentIndex());
        limits({txtMinValue, txtMaxValue});
        break;
    default:
        break;
    }
    if (!made)
        return false;  // the worker has said why; the dialog stays with its fields
    block_.add(kSelInner, created);
    block_.add(kSelBlock, {QStringLiteral("End")});
    block_.record();
    core::mainWindow()->List_UpDate();
    close();
    return true;
}

void frmSLCPTS::closeEvent(QCloseEvent* event)
{
    finish();
    QDialog::closeEvent(event);
}

void frmSLCPTS::done(int r)
{
    finish();
    QDialog::done(r);
}

void frmSLCPTS::finish()
{
    if (finished_)
        return;
    finished_ = true;
    block_.clear();  // cancelled: nothing was made, nothing is recorded
    core::PickDialogOpenFlag = wasPickLocked_;
    if (core::MainWindowLink* main = core::mainWindow())
        main->DrawP(false);
}

} // namespace curveops
