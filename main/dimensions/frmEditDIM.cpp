#include "dimensions/frmEditDIM.h"

#include "core/AppSettings.h"
#include "core/ExpressionBuilderEntry.h"
#include "core/MainWindowLink.h"
#include "core/Picker.h"
#include "core/ProgramValues.h"
#include "core/modOthers_text.h"
#include "dimensions/DimensionEdit.h"
#include "dimensions/PlaceDimensionLabel.h"
#include "dimensions/RadiusOptions.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "platform/numtext/NumText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

core::MainWindowLink& editMain() { return *core::mainWindow(); }

bool editIsCircle(const QString& name)
{
    const auto e = editMain().Draw2D1().PeekPseqName(name);
    return e && e->EleType == QLatin1String("CIR");
}

} // namespace

std::function<QIcon(int)>& frmEditDIM::PictureSource()
{
    static std::function<QIcon(int)> source;
    return source;
}

int frmEditDIM::KindPicture(int kind)
{
    switch (kind) {
    case 1: return 205;
    case 2: return 207;
    case 3: return 208;
    case 4: case 5: case 8: case 9: return 209;
    case 6: case 7: case 10: return 206;
    case 11: return 210;
    case 12: case 13: case 14: case 15: return 211;
    default: return 0;
    }
}

frmEditDIM::frmEditDIM(QWidget* parent) : QDialog(parent)
{
    using engine::KeyText;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    auto* Frame1 = new QGroupBox(KeyText(QStringLiteral("EDTDIM01"), QStringLiteral("Dimension")), this);
    auto* own = new QGridLayout(Frame1);
    txtName = new QLineEdit(Frame1);
    txtName->setReadOnly(true);
    Image1 = new QLabel(Frame1);
    Image1->setFixedSize(32, 32);
    txtC = new QComboBox(Frame1);
    for (int i = 0; i <= 9; ++i)
        txtC->addItem(QString::number(i));
    txtX = new QLineEdit(Frame1);
    txtY = new QLineEdit(Frame1);
    txtZ = new QLineEdit(Frame1);
    for (QLineEdit* e : {txtX, txtY, txtZ}) {
        e->setStyleSheet(QStringLiteral("color: blue"));
        core::AttachExpressionBuilder(e);
    }
    txtRif1 = new QLineEdit(Frame1);
    txtRif2 = new QLineEdit(Frame1);
    Frame3 = dimensions::RadiusFrame(Frame1, QStringLiteral("Radius"), optAdd);
    Frame4 = dimensions::RadiusFrame(Frame1, QStringLiteral("Radius"), OptAdd1);
    comChangePos = new QPushButton(QStringLiteral("..."), Frame1);
    comChangePos->setToolTip(KeyText(QStringLiteral("EDTDIM03"), QStringLiteral("Place the label on the drawing")));
    own->addWidget(new QLabel(KeyText(QStringLiteral("EDTDIM0101"), QStringLiteral("Name")), Frame1), 0, 0);
    own->addWidget(txtName, 0, 1, 1, 2);
    own->addWidget(Image1, 0, 3);
    own->addWidget(new QLabel(QStringLiteral("Family"), Frame1), 1, 0);
    own->addWidget(txtC, 1, 1);
    own->addWidget(new QLabel(QStringLiteral("X, Y, Z"), Frame1), 2, 0);
    own->addWidget(txtX, 2, 1);
    own->addWidget(txtY, 2, 2);
    own->addWidget(txtZ, 2, 3);
    own->addWidget(comChangePos, 2, 4);
    own->addWidget(new QLabel(KeyText(QStringLiteral("EDTDIM0102"), QStringLiteral("Reference 1")), Frame1), 3, 0);
    own->addWidget(txtRif1, 3, 1);
    own->addWidget(Frame3, 3, 2, 1, 3);
    own->addWidget(new QLabel(KeyText(QStringLiteral("EDTDIM0103"), QStringLiteral("Reference 2")), Frame1), 4, 0);
    own->addWidget(txtRif2, 4, 1);
    own->addWidget(Frame4, 4, 2, 1, 3);

    auto* Frame2 = new QGroupBox(KeyText(QStringLiteral("EDTDIM02"), QStringLiteral("Values")), this);
    auto* rows = new QGridLayout(Frame2);
    const char* heads[][2] = {{"EDTDIM0201", "Show"},      {"EDTDIM0202", "Measured"}, {"EDTDIM0203", "Nominal"},
                              {"EDTDIM0204", "Upper tol."}, {"EDTDIM0205", "Lower tol."}};
    for (int c = 0; c < 5; ++c)
        rows->addWidget(new QLabel(KeyText(QString::fromLatin1(heads[c][0]), QString::fromLatin1(heads[c][1])), Frame2),
                        0, c);
    for (int i = 0; i < kRows; ++i) {
        EnbDim[i] = new QCheckBox(Frame2);
        Mea[i] = new QLineEdit(Frame2);
        Mea[i]->setReadOnly(true);
        Mea[i]->setEnabled(false);
        Nom[i] = new QLineEdit(Frame2);
        UT[i] = new QLineEdit(Frame2);
        LT[i] = new QLineEdit(Frame2);
        QWidget* cells[] = {EnbDim[i], Mea[i], Nom[i], UT[i], LT[i]};
        for (int c = 0; c < 5; ++c)
            rows->addWidget(cells[c], i + 1, c);
        for (QLineEdit* e : {Mea[i], Nom[i], UT[i], LT[i]})
            e->setAlignment(Qt::AlignRight);
        for (QLineEdit* e : {Nom[i], UT[i], LT[i]})
            e->setStyleSheet(QStringLiteral("color: blue"));
        connect(EnbDim[i], &QCheckBox::clicked, this, [this, i] { EnbDim_Click(i); });
    }

    List1 = new QListWidget(this);
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List1->setContextMenuPolicy(Qt::CustomContextMenu);
    mnuEdit = new QMenu(this);
    connect(mnuEdit->addAction(QStringLiteral("Move to the end")), &QAction::triggered, this,
            [this] { mnuEditDown_Click(); });
    connect(mnuEdit->addAction(QStringLiteral("Sort A-Z")), &QAction::triggered, this, [this] { mnuEditSort_Click(); });
    chkCopyNoms = new QCheckBox(QStringLiteral("Applies on Nominals"), this);
    chkCopyTols = new QCheckBox(QStringLiteral("Applies on Tols"), this);
    chkCopyFamily = new QCheckBox(QStringLiteral("Applies on Family"), this);
    for (QCheckBox* c : {chkCopyNoms, chkCopyTols, chkCopyFamily}) {
        c->setChecked(true);
        c->hide();
    }
    butOK = new QPushButton(KeyText(QStringLiteral("G08"), QStringLiteral("Apply")), this);
    butClose = new QPushButton(KeyText(QStringLiteral("G06"), QStringLiteral("Close")), this);

    auto* left = new QVBoxLayout;
    left->addWidget(Frame1);
    left->addWidget(Frame2);
    auto* right = new QVBoxLayout;
    right->addWidget(List1);
    right->addWidget(chkCopyNoms);
    right->addWidget(chkCopyTols);
    right->addWidget(chkCopyFamily);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(engine::ButtonRow(butClose, butOK));

    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!FillingList)
            List1_Click();
    });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    connect(List1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { mnuEdit->popup(List1->viewport()->mapToGlobal(at)); });
    connect(butOK, &QPushButton::clicked, this, [this] { butOK_Click(); });
    connect(comChangePos, &QPushButton::clicked, this, [this] { comChangePos_Click(); });
    connect(butClose, &QPushButton::clicked, this, &QDialog::reject);

    engine::PlaceTopLeft(*this);
    editMain().SetTreeEnabled(false);
    core::PickDialogOpenFlag = true;
    // The appearance panel shows the dimension's flags, which a save writes back.
    editMain().SetCurveFlags(editMain().ActiveName());
    ShowDimension();
    FillDimensionList();
}

frmEditDIM::~frmEditDIM() = default;

void frmEditDIM::ShowDimension()
{
    core::MainWindowLink& main = editMain();
    shown_ = main.ActiveName();
    shownElement_ = engine::EditedElement(main.Draw2D1(), shown_);
    dimensions::DimEditValues v;
    const bool ok = dimensions::ReadDimEditValues(shown_, v);
    butOK->setEnabled(ok);
    setWindowTitle(engine::KeyTextWithName(QStringLiteral("EDTA"), QStringLiteral("Edit %"), shown_));
    txtName->setText(shown_);
    txtX->setText(v.x), txtY->setText(v.y), txtZ->setText(v.z);
    txtRif1->setText(v.rif1), txtRif2->setText(v.rif2);
    // A family outside 0 .. 9 is offered as it is.
    if (txtC->findText(v.family) < 0 && !v.family.isEmpty())
        txtC->addItem(v.family);
    txtC->setCurrentIndex(std::max(0, txtC->findText(v.family)));
    kind_ = static_cast<int>(numtext::ParseFileNumber(v.A));
    if (const int picture = KindPicture(kind_); picture && PictureSource())
        Image1->setPixmap(PictureSource()(picture).pixmap(32, 32));
    dimensions::SetRadiusFactor(optAdd, static_cast<int>(numtext::ParseFileNumber(v.D.trimmed())));
    dimensions::SetRadiusFactor(OptAdd1, static_cast<int>(numtext::ParseFileNumber(v.E.trimmed())));
    const bool distance = kind_ == 6 || kind_ == 7 || kind_ == 10;
    Frame3->setVisible(distance && editIsCircle(v.rif1));
    Frame4->setVisible(distance && editIsCircle(v.rif2));
    // More rows than the editor has are kept as they are.
    rows_ = std::min(kRows, static_cast<int>(v.rows.size()));
    for (int i = 0; i < kRows; ++i) {
        const bool used = i < rows_;
        for (QWidget* c : std::initializer_list<QWidget*>{EnbDim[i], Mea[i], Nom[i], UT[i], LT[i]})
            c->setVisible(used);
        if (!used)
            continue;
        const dimensions::DimEditRow& r = v.rows[static_cast<size_t>(i)];
        EnbDim[i]->setChecked(r.shown);
        Mea[i]->setText(r.actual);
        Nom[i]->setText(r.nominal);
        UT[i]->setText(r.upper);
        LT[i]->setText(r.lower);
    }
    hidden_ = v;
    if (ok)
        main.Draw2D1().LoadPseqName(shown_);
}

dimensions::DimEditValues frmEditDIM::fieldValues() const
{
    dimensions::DimEditValues v = hidden_;
    v.x = txtX->text(), v.y = txtY->text(), v.z = txtZ->text();
    v.rif1 = txtRif1->text(), v.rif2 = txtRif2->text();
    v.family = txtC->currentText();
    // A radius factor counts only where its frame is offered (a circle in a distance).
    if (!Frame3->isHidden())
        v.D = QString::number(dimensions::RadiusFactor(optAdd));
    if (!Frame4->isHidden())
        v.E = QString::number(dimensions::RadiusFactor(OptAdd1));
    for (int i = 0; i < rows_ && i < static_cast<int>(v.rows.size()); ++i) {
        dimensions::DimEditRow& r = v.rows[static_cast<size_t>(i)];
        r.shown = EnbDim[i]->isChecked();
        r.nominal = Nom[i]->text();
        r.upper = UT[i]->text();
        r.lower = LT[i]->text();
    }
    return v;
}

void frmEditDIM::FillDimensionList()
{
    FillingList = true;
    List1->clear();
    const QString active = editMain().ActiveName();
    for (const QString& name : dimensions::DimensionNames()) {
        List1->addItem(name);
        if (name == active) {
            List1->setCurrentRow(List1->count() - 1, QItemSelectionModel::ClearAndSelect);
        }
    }
    FillingList = false;
    editMain().Draw2D1().LoadPseqName(active);
}

void frmEditDIM::List1_Click()
{
    const int n = static_cast<int>(List1->selectedItems().size());
    for (QCheckBox* c : {chkCopyNoms, chkCopyTols, chkCopyFamily})
        c->setVisible(n > 1);
    for (QWidget* c : std::initializer_list<QWidget*>{comChangePos, Frame3, Frame4, txtRif1, txtRif2, txtX, txtY, txtZ})
        c->setEnabled(n < 2);
    const QListWidgetItem* item = List1->currentItem();
    if (!item)
        return;
    core::MainWindowLink& main = editMain();
    main.ActiveName() = item->text();
    main.SetCurveFlags(item->text());
    main.SelectTreeNode(item->text());
    main.DrawP(false);
    if (!FillingList)
        ShowDimension();
}

bool frmEditDIM::butOK_Click()
{
    const dimensions::DimEditValues v = fieldValues();
    // Fields read from a dimension of a document since replaced write nothing.
    if (!shownElement_.FoundIn(editMain().Draw2D1()) || !dimensions::SaveDimData(shown_, v, true))
        return false;
    dimensions::RecordEditDimBlock(shown_, v);
    QStringList selected;
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->isSelected())
            selected << List1->item(i)->text();
    if (selected.size() > 1) {
        dimensions::ApplyChoice choice;
        choice.nominals = chkCopyNoms->isChecked();
        choice.tolerances = chkCopyTols->isChecked();
        choice.family = chkCopyFamily->isChecked();
        dimensions::ApplyToSelection(selected, v.rows, v.family, choice);
    }
    editMain().ActiveName() = shown_;
    editMain().DrawP(false);
    ShowDimension();
    return true;
}

void frmEditDIM::comChangePos_Click()
{
    core::MainWindowLink& main = editMain();
    plotwerk::Draw2D& d = main.Draw2D1();
    if (!shownElement_.FoundIn(d))
        return;
    d.LoadPseqName(shown_);
    const core::PickResult pick = dimensions::PickLabelPosition(main, this);
    show();
    if (!pick.picked)
        return;
    const QString pattern = modOthers::DecimalsFormat(core::AppSettings.Decimals);
    auto text = [&pattern](double v) { return numtext::FileToUser(numtext::Format(v, pattern)); };
    const QString& plane = core::CurrentWorkPlane;
    if (plane == QLatin1String("YZ")) {
        txtY->setText(text(pick.y)), txtZ->setText(text(pick.z)), txtX->setText(QStringLiteral("0"));
    } else if (plane == QLatin1String("ZX")) {
        txtZ->setText(text(pick.z)), txtX->setText(text(pick.x)), txtY->setText(QStringLiteral("0"));
    } else {
        txtX->setText(text(pick.x)), txtY->setText(text(pick.y)), txtZ->setText(QStringLiteral("0"));
    }
    const dimensions::DimEditValues v = fieldValues();
    if (!dimensions::SaveDimData(shown_, v, true))
        return;
    main.DrawP(false);
    main.ActiveName() = shown_;
    FillDimensionList();
    dimensions::RecordEditDimPositionBlock(shown_, v);
}

void frmEditDIM::EnbDim_Click(int i)
{
    if ((kind_ == 8 || kind_ == 11) && EnbDim[i]->isChecked())
        for (int k = 0; k < kRows; ++k)
            if (k != i)
                EnbDim[k]->setChecked(false);
}

void frmEditDIM::mnuEditDown_Click()
{
    const QListWidgetItem* item = List1->currentItem();
    if (!item)
        return;
    const QString name = item->text();
    if (!dimensions::MoveToTheEnd(name))
        return;
    engine::RecordMacro(QStringLiteral("MoveDimToEnd"), QStringLiteral("Start"), name);
    engine::RecordMacro(QStringLiteral("MoveDimToEnd"), QStringLiteral("End"));
    editMain().List_UpDate();
    ShowDimension();
    FillDimensionList();
}

void frmEditDIM::mnuEditSort_Click()
{
    dimensions::SortAZ();
    engine::RecordMacro(QStringLiteral("SortDim"), QStringLiteral("Start"), QStringLiteral("A-Z"));
    engine::RecordMacro(QStringLiteral("SortDim"), QStringLiteral("End"));
    editMain().List_UpDate();
    ShowDimension();
    FillDimensionList();
}

void frmEditDIM::List1_DblClick()
{
    const QListWidgetItem* item = List1->currentItem();
    if (!item || !dimensions::MoveToTheEnd(item->text()))
        return;
    editMain().List_UpDate();
    ShowDimension();
    FillDimensionList();
}

void frmEditDIM::done(int r)
{
    QDialog::done(r);
    if (!core::mainWindow())
        return;
    editMain().SetTreeEnabled(true);
    core::PickDialogOpenFlag = false;
}
