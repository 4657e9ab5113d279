#include "measuring/frmMRDUtils.h"

#include "core/ProgramValues.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "measuring/MeridelDialogSupport.h"
#include "measuring/RecallCommands.h"
#include "measuring/modMRD_features.h"
#include "platform/meridel/MeridelError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/paths/UserFolders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>


frmMRDUtils1::frmMRDUtils1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMRDUtils1"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Insert ZL recall"));
    Option1[0] = new QRadioButton(QStringLiteral("Ext. command"));
    Option1[1] = new QRadioButton(QStringLiteral("Script"));
    Frame1 = new QGroupBox;
    Check1 = new QCheckBox(QStringLiteral("Recall macro"));
    File1 = new QListWidget;
    File1->setObjectName(QStringLiteral("File1"));
    File1->addItems(platform::UserFolders(core::ProgramFolder).names(QStringLiteral("Macro"), {QStringLiteral("*.crm")}));
    File1->setVisible(false);
    auto* f1 = new QVBoxLayout(Frame1);
    f1->addWidget(Check1);
    f1->addWidget(File1);

    Frame2 = new QGroupBox;
    labPartName = new QLabel(modMRD::DialogText("WKP01", "Part Name"));
    labDrawing = new QLabel(modMRD::DialogText("WKP02", "Drawing"));
    labOrder = new QLabel(modMRD::DialogText("WKP03", "Order Number"));
    labPartNumber = new QLabel(modMRD::DialogText("WKP04", "Part Number"));
    labOperator = new QLabel(modMRD::DialogText("WKP05", "Operator"));
    labNote = new QLabel(modMRD::DialogText("WKP06", "Note"));
    Label1 = new QLabel(QStringLiteral("Name"));
    QComboBox** combos[] = {&comboPartName, &comboDrawing, &comboOrder, &comboPartNumber,
                            &comboOperator, &comboNote,    &comboName};
    QLabel* labels[] = {labPartName, labDrawing, labOrder, labPartNumber, labOperator, labNote, Label1};
    auto* f2 = new QFormLayout(Frame2);
    for (int i = 0; i < 7; ++i) {
        *combos[i] = new QComboBox;
        f2->addRow(labels[i], *combos[i]);
    }
    CancelButton = new QPushButton(modMRD::DialogText("G05", "Cancel"));
    OKButton = new QPushButton(modMRD::DialogText("G04", "OK"));
    auto* all = new QVBoxLayout(this);
    all->addWidget(Option1[0]);
    all->addWidget(Option1[1]);
    all->addWidget(Frame1);
    all->addWidget(Frame2);
    all->addLayout(modMRD::DialogButtonRow(CancelButton, OKButton));

    Option1[0]->setChecked(true);
    Option1_Click();
    try {
        modMRD::ComboFeatures names(*comboPartName);
        modMRD::FillFeatureList(names, 195);
    } catch (const meridel::MeridelError& e) {
        modMRD::ReportMeridelFailure(e);
    }
    for (int i = 1; i < 7; ++i) {
        (*combos[i])->clear();
        for (int k = 0; k < comboPartName->count(); ++k)
            (*combos[i])->addItem(comboPartName->itemText(k));
    }

    connect(Check1, &QCheckBox::toggled, File1, &QWidget::setVisible);
    for (QRadioButton* o : Option1)
        connect(o, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(OKButton, &QPushButton::clicked, this, [this] {
        if (OKButton_Click())
            accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

frmMRDUtils1::~frmMRDUtils1() = default;

void frmMRDUtils1::Option1_Click()
{
    Frame2->setVisible(Option1[1]->isChecked());
    adjustSize();
}

bool frmMRDUtils1::OKButton_Click()
{
    const QListWidgetItem* chosen = File1->currentItem();
    const QString name = chosen && chosen->isSelected() ? chosen->text() : QString();
    // The macro where it lies: the user's folder or the program folder.
    const QString macro = name.isEmpty() ? name : platform::UserFolders(core::ProgramFolder).find(QStringLiteral("Macro"), name);
    try {
        if (Option1[0]->isChecked()) {
            modMRD::AddExternalCommand(modMRD::RecallCommandLine(core::ProgramFolder, Check1->isChecked() ? macro : QString()));
        } else {
            const QStringList values{comboPartName->currentText(), comboDrawing->currentText(),
                                     comboOrder->currentText(),    comboPartNumber->currentText(),
                                     comboOperator->currentText(), comboNote->currentText(),
                                     comboName->currentText()};
            modMRD::AddMeridelScriptCommand(core::ProgramFolder + QStringLiteral("RecallZL.bas"),
                                            modMRD::RecallScriptArguments(core::ProgramFolder, macro, values), false);
        }
    } catch (const meridel::MeridelError& e) {
        modMRD::ReportMeridelFailure(e);
        return false;
    }
    return true;
}

frmMRDUtils2::frmMRDUtils2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMRDUtils2"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Insert ScanToCSV recall"));
    List1 = new QListWidget;
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Frame2 = new QGroupBox(QStringLiteral("Mode"));
    Option1[0] = new QRadioButton(QStringLiteral("CSV"));
    Option1[1] = new QRadioButton(QStringLiteral("Travex"));
    auto* modes = new QHBoxLayout(Frame2);
    modes->addWidget(Option1[0]);
    modes->addWidget(Option1[1]);
    Label2 = new QLabel(QStringLiteral("File number"));
    Text1 = new QLineEdit(QStringLiteral("1"));
    Text1->setAlignment(Qt::AlignRight);
    Label1 = new QLabel(QStringLiteral("Format"));
    Combo1 = new QComboBox;
    CancelButton = new QPushButton(modMRD::DialogText("G06", "Cancel"));
    OKButton = new QPushButton(modMRD::DialogText("G04", "OK"));
    auto* form = new QFormLayout;
    form->addRow(Label2, Text1);
    form->addRow(Label1, Combo1);
    auto* all = new QVBoxLayout(this);
    all->addWidget(List1);
    all->addWidget(Frame2);
    all->addLayout(form);
    all->addLayout(modMRD::DialogButtonRow(CancelButton, OKButton));

    try {
        modMRD::ListWidgetFeatures scans(*List1);
        modMRD::FillFeatureList(scans, 0);
    } catch (const meridel::MeridelError& e) {
        modMRD::ReportMeridelFailure(e);
    }
    Combo1->addItems(modMRD::ScanScriptFormats());
    Combo1->setCurrentIndex(0);
    Option1[1]->setChecked(true);
    Option1_Click();
    if (List1->count() > 0)
        List1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    else
        platform::MsgBox(QStringLiteral("No scans found..."), platform::vbExclamation);

    for (QRadioButton* o : Option1)
        connect(o, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

frmMRDUtils2::~frmMRDUtils2() = default;

void frmMRDUtils2::Option1_Click()
{
    const bool csv = Option1[0]->isChecked();
    Label1->setVisible(csv);
    Combo1->setVisible(csv);
    if (!csv)
        Combo1->setCurrentIndex(0);
}

bool frmMRDUtils2::OKButton_Click()
{
    Text1->setText(modMRD::CleanFileNumber(Text1->text()));
    modMRD::ListWidgetFeatures scans(*List1);
    const bool csv = Option1[0]->isChecked();
    const modMRD::ScanScriptCall call =
        modMRD::ScanScript(core::ProgramFolder, modMRD::SelectedTexts(scans), Text1->text(), csv, Combo1->currentText());
    try {
        modMRD::AddMeridelScriptCommand(call.script, call.arguments, true);
    } catch (const meridel::MeridelError& e) {
        modMRD::ReportMeridelFailure(e);
        return false;
    }
    platform::MsgBox(QStringLiteral("Command inserted!"), platform::vbOKOnly);
    return true;
}
