#include "fit/SegmentDialog.h"

#include "core/MainWindowLink.h"
#include "core/Picker.h"
#include "core/PointNumberList.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "core/modOthers_pick.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "fit/SegmentFit.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fit {
namespace {

using engine::KeyText;

plotwerk::Draw2D& drawing() { return core::mainWindow()->Draw2D1(); }

// A model position in the two coordinates of the work plane.
void toPlane(double x, double y, double z, double& px, double& py)
{
    const plotwerk::PlaneAxes* axes = plotwerk::planeAxes(core::CurrentWorkPlane);
    if (!axes)
        axes = &plotwerk::kPlaneXY;
    plotwerk::Point p;
    p.x = x, p.y = y, p.z = z;
    px = p.*(axes->p);
    py = p.*(axes->q);
}

} // namespace

SegmentDialog::SegmentDialog(const SegmentKind& kind, QWidget* parent) : QDialog(parent), kind_(kind)
{
    core::MainWindowLink& main = *core::mainWindow();
    plotwerk::Draw2D& d = main.Draw2D1();
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(KeyText(kind.captionKey, kind.caption));

    Frame1 = new QGroupBox(KeyText(kind.frameKey, kind.frameText), this);
    Label1 = new QLabel(KeyText(kind.labelKey, kind.labelText), Frame1);
    txtResName = new QLineEdit(Frame1);
    txtResName1 = new QLineEdit(Frame1);
    txtResName1->setReadOnly(true);
    txtResName1->hide();
    List1 = new core::PointNumberList(Frame1);
    butSel = new QPushButton(QStringLiteral("[ ]"), Frame1);
    butSel->setToolTip(
        KeyText(kind.pickTipKey, QStringLiteral("Select the points by a window: click two corners on the drawing")));
    butSel->setDefault(true); // Enter starts a window pick
    labPTS = new QLabel(QStringLiteral("Pts:"), Frame1);
    Command2 = new QPushButton(KeyText(kind.invertKey, QStringLiteral("Invert Selection")), Frame1);
    cmdDeselect = new QPushButton(KeyText(kind.deselectKey, QStringLiteral("Deselect All")), Frame1);
    chkPreview = new QCheckBox(kind.previewText, Frame1);
    txtAmp = new QLineEdit(QStringLiteral("20"), Frame1);
    txtAmp->setAlignment(Qt::AlignRight);
    txtAmp->setMaximumWidth(60);
    chkAdv = new QCheckBox(KeyText(kind.advancedKey, kind.advancedText), Frame1);
    frameAdv = new QGroupBox(this);
    frameAdv->hide();
    OKButton = new QPushButton(KeyText(QStringLiteral("G22"), QStringLiteral("OK")), this);
    Command1 = new QPushButton(KeyText(QStringLiteral("G06"), QStringLiteral("Cancel")), this);
    for (QPushButton* b : {Command2, cmdDeselect, OKButton, Command1})
        b->setAutoDefault(false);

    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(txtResName, 1, 0, 1, 2);
    grid->addWidget(List1, 2, 0, 1, 1);
    options_ = new QVBoxLayout;
    auto* pickRow = new QHBoxLayout;
    pickRow->addWidget(butSel);
    pickRow->addWidget(labPTS);
    options_->addLayout(pickRow);
    options_->addWidget(Command2);
    options_->addWidget(cmdDeselect);
    auto* previewRow = new QHBoxLayout;
    previewRow->addWidget(chkPreview);
    previewRow->addWidget(txtAmp);
    options_->addLayout(previewRow);
    options_->addWidget(chkAdv);
    options_->addStretch();
    grid->addLayout(options_, 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(frameAdv);
    layout->addLayout(engine::ButtonRow(Command1, OKButton));

    connect(txtResName, &QLineEdit::textChanged, this,
            [this](const QString& t) { txtResName1->setText(PointsCurveName(t)); });
    connect(List1, &core::PointNumberList::userSelectionChanged, this, [this] { listClick(); });
    connect(butSel, &QPushButton::clicked, this, [this] { butSel_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(cmdDeselect, &QPushButton::clicked, this, [this] { Deselect_Click(); });
    connect(chkPreview, &QCheckBox::clicked, this, [this] { chkPreview_Click(); });
    connect(chkAdv, &QCheckBox::clicked, this, [this] { chkAdv_Click(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { close(); });

    engine::PlaceTopLeft(*this);
    main.SetTreeEnabled(false);
    curve_ = d.GetPSeqName();
    List1->setPointCount(d.LoadPseqName(curve_) ? d.CountLines() : 0);
    ProposeResultName();
    d.LoadPseqName(curve_);
    wasPickBusy_ = core::PickDialogOpenFlag;
    core::PickDialogOpenFlag = true;
    OKButton->setEnabled(false);
    double amp = 0;
    const QString saved = engine::DefaultsSetting(QStringLiteral("TestAmp"));
    if (engine::IsNumericText(saved, &amp))
        txtAmp->setText(saved);
    recording_ = core::MacroRecordingFlag;
    if (recording_) {
        record(QStringLiteral("Start"), {curve_});
        // While recording the selection changes only by the recorded picks, Invert and Deselect.
        chkPreview->hide();
        txtAmp->hide();
        List1->setEnabled(false);
    }
}

SegmentDialog::~SegmentDialog() { finish(); }

void SegmentDialog::ProposeResultName()
{
    txtResName->setText(modOthers::ProposeName(drawing(), kind_.nameBase));
}

// ---- Selection

std::vector<int> SegmentDialog::selectedPoints() const { return List1->selectedPoints(); }

void SegmentDialog::showCount(int count) { labPTS->setText(QStringLiteral("Pts: ") + QString::number(count)); }

void SegmentDialog::selectRun(double planeX1, double planeY1, double planeX2, double planeY2)
{
    plotwerk::Draw2D& d = drawing();
    if (!d.LoadPseqName(curve_))
        return;
    const int a = d.FindNearestTo(planeX1, planeY1, core::CurrentWorkPlane);
    const int b = d.FindNearestTo(planeX2, planeY2, core::CurrentWorkPlane);
    List1->selectPoints(a, b); // the run between them, whatever the corners' order
}

bool SegmentDialog::butSel_Click()
{
    core::PickResult corner[2];
    if (!modOthers::PickWindowCorners(this, corner))
        return false; // Esc: nothing selected, nothing recorded
    QStringList xyz;
    for (const core::PickResult& c : corner)
        for (double v : {c.x, c.y, c.z})
            xyz << numtext::NumberText(v);
    recordInside(QStringLiteral("Click"), xyz);
    show();
    selectRun(corner[0].planeX, corner[0].planeY, corner[1].planeX, corner[1].planeY);
    showCount(List1->selectedCount());
    listClick();
    return true;
}

void SegmentDialog::butSel_ClickMacro(double posx1, double posy1, double posz1, double posx2, double posy2,
                                      double posz2)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    toPlane(posx1, posy1, posz1, x1, y1);
    toPlane(posx2, posy2, posz2, x2, y2);
    selectRun(x1, y1, x2, y2);
    listClick();
}

void SegmentDialog::InvertMacro() { Command2_Click(); }

void SegmentDialog::Command2_Click()
{
    List1->invertSelection();
    const int count = List1->selectedCount();
    listClick();
    recordInside(QStringLiteral("Invert"));
    showCount(count);
}

void SegmentDialog::DeselectMacro()
{
    List1->clearSelectionOfAll();
    core::mainWindow()->DrawP(false);
}

void SegmentDialog::Deselect_Click()
{
    DeselectMacro();
    recordInside(QStringLiteral("Deselect"));
    if (kind_.deselectDisablesOK) {
        OKButton->setEnabled(false);
        labPTS->setText(QStringLiteral("Pts:"));
    } else {
        showCount(0);
    }
}

// One redraw, then a red dot on every selected point in one pass.
void SegmentDialog::listClick()
{
    if (chkPreview->isChecked())
        showPreview();
    core::MainWindowLink& main = *core::mainWindow();
    main.DrawP(false);
    markSelectedPoints();
    OKButton->setEnabled(List1->selectedCount() >= kind_.minimumPoints);
}

void SegmentDialog::markSelectedPoints()
{
    if (const std::shared_ptr<const plotwerk::PSeq> curve = PeekElement(curve_))
        modOthers::MarkPointsRed(curve->points(), List1->selectedPoints());
}

// ---- Preview

void SegmentDialog::deletePreview()
{
    plotwerk::Draw2D& d = drawing();
    const QString current = d.GetPSeqName();
    for (std::weak_ptr<const plotwerk::PSeq>& w : previewElements_) {
        const std::shared_ptr<const plotwerk::PSeq> e = w.lock();
        // Only the elements the preview made: an element that took the name since stays.
        if (e && PeekElement(e->PSeqName) == e)
            d.DeletePseqName(e->PSeqName);
        w.reset();
    }
    previewName_.clear();
    if (!current.isEmpty())
        d.LoadPseqName(current);
}

void SegmentDialog::showPreview()
{
    deletePreview();
    plotwerk::Draw2D& d = drawing();
    QString name = engine::FreeElementName(d, kind_.previewBase);
    QStringList taken{name};
    while (d.HasPseqName(PointsCurveName(name))) {
        name = engine::FreeElementName(d, kind_.previewBase, taken);
        taken << name;
    }
    if (!fitSegment(name, true))
        return;
    previewName_ = name;
    previewElements_[0] = PeekElement(name);
    previewElements_[1] = PeekElement(PointsCurveName(name));
    if (d.LoadPseqName(PointsCurveName(name))) {
        d.SetBoolProp(QStringLiteral("Visible"), true);
        double amp = 0;
        if (engine::IsNumericText(txtAmp->text(), &amp))
            d.SetDoubleProp(QStringLiteral("Amp"), amp);
        d.SetDoubleProp(QStringLiteral("A"), 1); // marks the worst deviation
    }
    d.LoadPseqName(curve_);
}

void SegmentDialog::chkPreview_Click()
{
    deletePreview();
    core::mainWindow()->DrawP(false);
    listClick();
}

void SegmentDialog::chkAdv_Click()
{
    frameAdv->setVisible(chkAdv->isChecked());
    adjustSize();
}

// ---- OK and the macro lines

bool SegmentDialog::OKButton_Click()
{
    setEnabled(false);
    const bool made = fitSegment(txtResName->text(), false);
    DeselectMacro();
    ProposeResultName();
    setEnabled(true);
    return made;
}

bool SegmentDialog::mayUseName(const QString& resultName, const QStringList& names) const
{
    return MayUseResultName(resultName, names, curve_);
}

void SegmentDialog::record(const QString& arg1, const QStringList& args) const
{
    QStringList a = args;
    while (a.size() < 9)
        a << QString();
    engine::RecordMacro(kind_.command, arg1, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
}

void SegmentDialog::recordInside(const QString& arg1, const QStringList& args) const
{
    QStringList a = args;
    while (a.size() < 9)
        a << QString();
    engine::RecordMacro(QStringLiteral("  ") + kind_.command, arg1, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7],
                        a[8]);
}

void SegmentDialog::recordCreated(const QString& resultName) const
{
    recordInside(QStringLiteral("Created"), {resultName});
    record(QStringLiteral("End"));
    record(QStringLiteral("Start"), {curve_});
}

void SegmentDialog::restoreCurve() const
{
    core::MainWindowLink& main = *core::mainWindow();
    main.Draw2D1().LoadPseqName(curve_);
    main.ActiveName() = curve_;
    main.List_UpDate();
}

// ---- Closing

void SegmentDialog::closeEvent(QCloseEvent* event)
{
    finish();
    QDialog::closeEvent(event);
}

void SegmentDialog::done(int r)
{
    finish();
    QDialog::done(r);
}

void SegmentDialog::finish()
{
    if (finished_)
        return;
    finished_ = true;
    engine::SaveDefaultsSetting(QStringLiteral("TestAmp"), txtAmp->text());
    core::MainWindowLink* main = core::mainWindow();
    if (!main)
        return;
    main->SetTreeEnabled(true);
    core::PickDialogOpenFlag = wasPickBusy_;
    deletePreview();
    main->List_UpDate();
    if (recording_)
        record(QStringLiteral("End"));
}

} // namespace fit
