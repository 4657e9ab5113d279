#include "profile/frmBladeAssignTols.h"

#include "airfoil/MeanLine.h"
#include "profile/BladeSectionList.h"
#include "profile/BladeTolPictures.h"
#include "profile/BladeTolerances.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/SectionPreview.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/frmCalcVectors.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

QLineEdit* assignTolsField(QFormLayout* form, const char* label, const char* text)
{
    auto* field = new QLineEdit(QString::fromLatin1(text));
    field->setAlignment(Qt::AlignRight);
    form->addRow(QString::fromLatin1(label), field);
    return field;
}

} // namespace

frmBladeAssignTols::frmBladeAssignTols(QWidget* parent) : QDialog(parent)
{
    using engine::KeyText;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(KeyText(QStringLiteral("AIRFT001"), QStringLiteral("Dialog Caption")));
    setFixedSize(blade::BladeDialogTwips(0, 0, 7800, 6600).size());

    labObjList = new QLabel(KeyText(QStringLiteral("AIRF002"), QStringLiteral("Airfoil section")), this);
    labObjList->setGeometry(blade::BladeDialogTwips(240, 240, 2415, 255));
    objList = new QListWidget(this);
    objList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    objList->setGeometry(blade::BladeDialogTwips(240, 600, 2415, 3255));
    Draw2D1 = new plotwerk::Draw2D(this);
    Draw2D1->setGeometry(blade::BladeDialogTwips(240, 3960, 2415, 2055));
    comboType = new QComboBox(this);
    comboType->setGeometry(blade::BladeDialogTwips(2880, 240, 4695, 315));

    frmType[0] = new QGroupBox(QStringLiteral("Constant tolerance"), this);
    auto* constant = new QFormLayout(frmType[0]);
    txtUT = assignTolsField(constant, "UT", "0.1");
    txtLT = assignTolsField(constant, "LT", "-0.1");
    frmType[1] = new QGroupBox(QStringLiteral("Frame2"), this);
    auto* edges = new QFormLayout(frmType[1]);
    txtUTT1 = assignTolsField(edges, "UT Main", "0.1");
    txtLTT1 = assignTolsField(edges, "LT Main", "-0.1");
    txtUTT2 = assignTolsField(edges, "UT Edges", "0.05");
    txtLTT2 = assignTolsField(edges, "LT Edges", "-0.05");
    for (QGroupBox* frame : frmType)
        frame->setGeometry(blade::BladeDialogTwips(2880, 720, 4695, 2175));

    Frame2 = new QGroupBox(QStringLiteral("Edges"), this);
    Frame2->setGeometry(blade::BladeDialogTwips(2880, 3000, 4695, 1455));
    labLEDir = new QLabel(KeyText(QStringLiteral("AIRF003"), QStringLiteral("Leading Edge Direction")), Frame2);
    labLEDir->setGeometry(blade::BladeDialogTwips(120, 300, 2055, 255));
    Combo1 = new QComboBox(Frame2);
    Combo1->setGeometry(blade::BladeDialogTwips(2280, 300, 2055, 315));
    labLETE = new QLabel(KeyText(QStringLiteral("AIRF004"), QStringLiteral("LE / TE")), Frame2);
    labLETE->setGeometry(blade::BladeDialogTwips(120, 840, 1335, 255));
    txtLEperc = new QLineEdit(QStringLiteral("5"), Frame2);
    txtLEperc->setAlignment(Qt::AlignCenter);
    txtLEperc->setGeometry(blade::BladeDialogTwips(2280, 840, 975, 285));
    txtTEPerc = new QLineEdit(QStringLiteral("5"), Frame2);
    txtTEPerc->setAlignment(Qt::AlignCenter);
    txtTEPerc->setGeometry(blade::BladeDialogTwips(3360, 840, 975, 285));

    Image1 = new QLabel(this);
    Image1->setFrameShape(QFrame::Box);
    Image1->setScaledContents(true);
    Image1->setGeometry(blade::BladeDialogTwips(2880, 4560, 1815, 1335));

    CancelButton = new QPushButton(KeyText(QStringLiteral("G06"), QStringLiteral("Cancel")), this);
    CancelButton->setGeometry(blade::BladeDialogTwips(4920, 6000, 1215, 375));
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setGeometry(blade::BladeDialogTwips(6360, 6000, 1215, 375));

    core::SectionPreview(*Draw2D1).SetUp();
    blade::FillSectionList(*objList);
    comboType->addItems({QStringLiteral("Constant tolerance"), QStringLiteral("Type 1 - Edges")});
    connect(comboType, &QComboBox::currentIndexChanged, this, &frmBladeAssignTols::comboType_Click);
    comboType->setCurrentIndex(0);
    comboType_Click();
    Combo1->addItems(airfoil::LeadingEdgeDirections(core::CurrentWorkPlane));
    Combo1->setCurrentIndex(0);
    RefreshPreview();

    connect(objList, &QListWidget::itemSelectionChanged, this, &frmBladeAssignTols::RefreshPreview);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
    engine::CentreOnScreen(*this);
}

frmBladeAssignTols::~frmBladeAssignTols() = default;

frmBladeAssignTols* frmBladeAssignTols::Open(QWidget* owner)
{
    auto* dialog = new frmBladeAssignTols(owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

void frmBladeAssignTols::comboType_Click()
{
    const int kind = comboType->currentIndex();
    for (int k = 0; k < 2; ++k)
        frmType[k]->setVisible(k == kind);
    if (kind >= 0 && kind < 2)
        frmType[kind]->setTitle(comboType->currentText());
    Frame2->setVisible(kind != 0);
    Image1->setPixmap(blade::BladeTolerancePicture(4001 + kind));
}

void frmBladeAssignTols::RefreshPreview() { blade::RefreshSectionPreview(*Draw2D1, *objList); }

bool frmBladeAssignTols::OKButton_Click()
{
    if (objList->currentRow() < 0)
        return false;
    const QString title = engine::KeyText(QStringLiteral("AIRFT001"), QStringLiteral("Dialog Caption"));
    for (int k = 0; k < objList->count(); ++k) {
        QListWidgetItem* item = objList->item(k);
        if (!item->isSelected())
            continue;
        const QString S = item->text();
        setWindowTitle(title + QStringLiteral(" - Calculating ") + S);
        repaint();
        if (comboType->currentIndex() == 0)
            blade::BladeAssignTol0(S, txtUT->text(), txtLT->text());
        else
            blade::BladeAssignTol1(S, txtUTT1->text(), txtLTT1->text(), txtUTT2->text(), txtLTT2->text(),
                                   Combo1->currentIndex(), txtLEperc->text(), txtTEPerc->text());
        frmCalcVectors::Calc2D(S, S, QStringLiteral("Y"), 0, 0, QStringLiteral("N"), QStringLiteral("Y"),
                               QStringLiteral("L"), 0);
        item->setSelected(false);
    }
    RefreshPreview();
    setWindowTitle(title + QStringLiteral(" - Finished"));
    return true;
}
