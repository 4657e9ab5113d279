#include "measuring/frmMeasureMRD.h"

#include "core/MainWindowLink.h"
#include "core/PartData.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "measuring/MeridelDialogSupport.h"
#include "measuring/modMRD_measure.h"
#include "platform/meridel/MeridelError.h"
#include "platform/msgbox/MsgBox.h"
#include "printing/FixedPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>


frmMeasureMRD::frmMeasureMRD(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMeasureMRD"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(modMRD::DialogText("MMRD", "Measure with Meridel"));
    Frame1 = new QGroupBox(modMRD::DialogText("MMRD01", "Curves to measure"));
    List1 = new QListWidget;
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    (new QVBoxLayout(Frame1))->addWidget(List1);

    Frame2 = new QGroupBox(modMRD::DialogText("MMRD02", "Part Data"));
    Label2 = new QLabel(modMRD::DialogText("WKP04", "Part Number"));
    txtPartNumber = new QLineEdit(core::PartData.PartNumber);
    Label1 = new QLabel(modMRD::DialogText("WKP05", "Operator"));
    txtOperator = new QLineEdit(core::PartData.Operator);
    Label3 = new QLabel(modMRD::DialogText("WKP06", "Note"));
    txtNote = new QLineEdit(core::PartData.Note);
    auto* partForm = new QFormLayout(Frame2);
    partForm->addRow(Label2, txtPartNumber);
    partForm->addRow(Label1, txtOperator);
    partForm->addRow(Label3, txtNote);

    Frame3 = new QGroupBox(modMRD::DialogText("MMRD03", "Execution Options"));
    labMeasMode = new QLabel(modMRD::DialogText("MMRD04", "Measuring Mode"));
    comboMeasMode = new QComboBox;
    comboMeasMode->setObjectName(QStringLiteral("comboMeasMode"));
    comboMeasMode->addItem(modMRD::DialogText("MMRD0101", "Points"));
    comboMeasMode->addItem(modMRD::DialogText("MMRD0102", "Scan"));
    comboMeasMode->setCurrentIndex(0);
    chkAutoPrint = new QCheckBox(modMRD::DialogText("MMRD05", "Print automatically"));
    chkAutoPrint->setObjectName(QStringLiteral("chkAutoPrint"));
    chkSaveToFile = new QCheckBox(modMRD::DialogText("MMRD06", "Save to file"));
    Check3 = new QCheckBox(modMRD::DialogText("MMRD07", "Execute PP before curve measurement"));
    labPPName = new QLabel(QString());
    Command1 = new QPushButton(QStringLiteral("..."));
    auto* options = new QGridLayout(Frame3);
    options->addWidget(labMeasMode, 0, 0);
    options->addWidget(comboMeasMode, 0, 1);
    options->addWidget(chkAutoPrint, 1, 0, 1, 2);
    options->addWidget(chkSaveToFile, 2, 0, 1, 2);
    options->addWidget(Check3, 3, 0, 1, 2);
    options->addWidget(labPPName, 4, 0);
    options->addWidget(Command1, 4, 1);

    CancelButton = new QPushButton(modMRD::DialogText("G05", "Cancel"));
    OKButton = new QPushButton(QStringLiteral("Measure!"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    auto* right = new QVBoxLayout;
    right->addWidget(Frame2);
    right->addWidget(Frame3);
    auto* top = new QHBoxLayout;
    top->addWidget(Frame1);
    top->addLayout(right);
    QHBoxLayout* buttons = modMRD::DialogButtonRow(CancelButton, OKButton);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(buttons);
    resize(490, 352);

    FillCurveList();
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

frmMeasureMRD::~frmMeasureMRD() = default;

void frmMeasureMRD::FillCurveList()
{
    List1->clear();
    core::MainWindowLink* main = core::mainWindow();
    if (!main)
        return;
    plotwerk::Draw2D& d = main->Draw2D1();
    for (int i = 1; i <= d.CountPSeq(); ++i) {
        const auto e = d.PeekPseq(i);
        if (e && e->EleType == QLatin1String("CRV") && e->Visible)
            List1->addItem(e->PSeqName);
    }
}

QStringList frmMeasureMRD::OKButton_Click()
{
    core::PartData.PartNumber = txtPartNumber->text();
    core::PartData.Operator = txtOperator->text();
    core::PartData.Note = txtNote->text();
    QStringList measured;
    core::MainWindowLink* main = core::mainWindow();
    try {
        modMRD::AttachActiveProgram();
    } catch (const meridel::MeridelError& e) {
        modMRD::ReportMeridelFailure(e);
        return measured;
    }
    hide();
    const bool scan = comboMeasMode->currentIndex() == 1;
    for (int i = 0; i < List1->count(); ++i) {
        if (!List1->item(i)->isSelected())
            continue;
        const QString name = List1->item(i)->text();
        if (!(scan ? modMRD::MeasureScan(name) : modMRD::MeasurePoints(name)))
            continue;
        measured << name;
        // The comparison page of the element just measured; a failed measurement prints
        // nothing, so an older comparison never goes out as this run's result.
        if (main && chkAutoPrint->isChecked())
            printing::PrintSingleCurvePage(*main, name + QStringLiteral("$COMP"));
    }
    if (main)
        main->DrawP(false);
    accept();
    return measured;
}
