#include "derived/frmBLDPNTE.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/Picker.h"
#include "core/PointNumberList.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "core/modOthers_text.h"
#include "derived/DerivedSupport.h"
#include "derived/PointConstructions.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/DialogSupport.h"
#include "platform/numtext/NumText.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kExtractByNumber = 0;
constexpr int kExtractByPosition = 1;

QString extractedShownValue(double v)
{
    return modOthers::ShownNumber(v);
}

// A picked coordinate for the macro line: up to 15 significant digits, ".".
QString extractedPositionText(double v) { return QString::number(v, 'g', 15); }

} // namespace

frmBLDPNTE::frmBLDPNTE(QWidget* parent) : QDialog(parent)
{
    using engine::KeyText;
    setWindowTitle(KeyText(QStringLiteral("BLDPNTE"), QStringLiteral("Point extracted from curve")));
    Frame1 = new QGroupBox(KeyText(QStringLiteral("BLDPNTE01"), QStringLiteral("Parameter")), this);
    Label1 = new QLabel(KeyText(QStringLiteral("BLDPNTE02"), QStringLiteral("Point name")), Frame1);
    txtResName = new QLineEdit(Frame1);
    List1 = new core::PointNumberList(Frame1);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    comboMode = new QComboBox(Frame1);
    comboMode->addItems({QStringLiteral("Number"), QStringLiteral("Position")});
    comboMode->setVisible(core::MacroRecordingFlag);
    butSel = new QPushButton(QStringLiteral("+"), Frame1);
    butSel->setToolTip(KeyText(QStringLiteral("BLDPNTE03"), QStringLiteral("Pick a point on the drawing")));
    txtX = new QLabel(QStringLiteral("---"), Frame1);
    txtY = new QLabel(QStringLiteral("---"), Frame1);
    txtZ = new QLabel(QStringLiteral("---"), Frame1);
    OKButton = new QPushButton(KeyText(QStringLiteral("G22"), QStringLiteral("OK")), this);
    Command1 = new QPushButton(KeyText(QStringLiteral("G06"), QStringLiteral("Cancel")), this);
    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtResName, 1, 0);
    grid->addWidget(List1, 2, 0, 5, 1);
    grid->addWidget(comboMode, 0, 1, 1, 2);
    grid->addWidget(butSel, 1, 1, 1, 2);
    QLabel* values[] = {txtX, txtY, txtZ};
    const char* axes[] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        values[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(new QLabel(QString::fromLatin1(axes[i]), Frame1), 2 + i, 1);
        grid->addWidget(values[i], 2 + i, 2);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(engine::ButtonRow(Command1, OKButton));

    connect(List1, &core::PointNumberList::userSelectionChanged, this, &frmBLDPNTE::List1_Click);
    connect(butSel, &QPushButton::clicked, this, &frmBLDPNTE::butSel_Click);
    connect(OKButton, &QPushButton::clicked, this, &frmBLDPNTE::OKButton_Click);
    connect(Command1, &QPushButton::clicked, this, [this] {
        core::mainWindow()->DrawP(false);
        close();
    });

    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    curve_ = d.GetPSeqName();
    const int count = d.LoadPseqName(curve_) ? d.CountLines() : 0;
    List1->setPointCount(count);
    proposeName();
    wasCanvasBusy_ = core::PickDialogOpenFlag;
    core::PickDialogOpenFlag = true;
    comboMode->setCurrentIndex(kExtractByNumber);
    if (count > 0) {
        List1->selectPoints(1, 1);
        showPoint(1);
    }
    engine::PlaceTopLeft(*this);
}

frmBLDPNTE::~frmBLDPNTE()
{
    if (!closed_)
        core::PickDialogOpenFlag = wasCanvasBusy_;
}

void frmBLDPNTE::proposeName()
{
    txtResName->setText(modOthers::ProposeName(core::mainWindow()->Draw2D1(), QStringLiteral("PNT")));
}

void frmBLDPNTE::showPoint(int k)
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    main->DrawP(false);
    if (!d.LoadPseqName(curve_) || k < 1 || k > d.CountLines())
        return;
    plotwerk::Point p;
    double dev, ut, lt;
    d.GetLine(k, p.x, p.y, p.z, p.U, p.V, p.w, dev, ut, lt);
    shown_ = k;
    if (const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(core::CurrentWorkPlane)) {
        d.DrawProp(255, 0, 10);
        d.DRAWLINE(p.*ax->p, p.*ax->q, p.*ax->p, p.*ax->q, 255);
        d.DrawProp();
    }
    txtX->setText(extractedShownValue(p.x));
    txtY->setText(extractedShownValue(p.y));
    txtZ->setText(extractedShownValue(p.z));
}

void frmBLDPNTE::List1_Click()
{
    const std::vector<int> chosen = List1->selectedPoints();
    if (chosen.empty())
        return;
    comboMode->setCurrentIndex(kExtractByNumber);
    showPoint(chosen.front());
}

void frmBLDPNTE::butSel_Click()
{
    core::MainWindowLink* main = core::mainWindow();
    core::PickRequest request;
    request.prompt = engine::KeyText(QStringLiteral("G16"), QStringLiteral("Click a point on the drawing"));
    request.cursor = core::PickCursor::Target;
    request.dialog = this;
    const core::PickResult r = main->PickService().PickPosition(request);
    plotwerk::Draw2D& d = main->Draw2D1();
    if (!r.picked || !d.LoadPseqName(curve_) || d.CountLines() == 0)
        return;
    pickX_ = r.x;
    pickY_ = r.y;
    pickZ_ = r.z;
    const int k = d.FindNearestTo(r.planeX, r.planeY, core::CurrentWorkPlane);
    List1->clearSelectionOfAll();
    List1->selectPoints(k, k);
    List1->scrollTo(List1->model()->index(k - 1, 0));
    comboMode->setCurrentIndex(kExtractByPosition);
    showPoint(k);
}

bool frmBLDPNTE::OKButton_Click()
{
    const QString res = txtResName->text();
    if (!derived::ElementsExist({curve_}) || !derived::AcceptResultNames({res}))
        return false;
    if (comboMode->currentIndex() == kExtractByPosition) {
        const QString x = extractedPositionText(pickX_), y = extractedPositionText(pickY_),
                      z = extractedPositionText(pickZ_);
        if (!derived::BuildPointExtracted1(x, y, z, res, curve_, &shown_))
            return false;
        engine::RecordMacro(QStringLiteral("BuildPointExtracted1"), QStringLiteral("Start"), x, y, z, res, curve_);
        engine::RecordMacro(QStringLiteral("BuildPointExtracted1"), QStringLiteral("End"));
    } else {
        if (!derived::BuildPointExtracted(shown_, res, curve_, &shown_))
            return false;
        engine::RecordMacro(QStringLiteral("BuildPointExtracted"), QStringLiteral("Start"), QString::number(shown_),
                            res, curve_);
        engine::RecordMacro(QStringLiteral("BuildPointExtracted"), QStringLiteral("End"));
    }
    proposeName();
    return true;
}

void frmBLDPNTE::closeEvent(QCloseEvent* event)
{
    if (!closed_) {
        closed_ = true;
        core::PickDialogOpenFlag = wasCanvasBusy_;
    }
    QDialog::closeEvent(event);
}
