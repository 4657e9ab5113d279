#include "measuring/frmLoadMRD.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "measuring/MeridelDialogSupport.h"
#include "measuring/modMRD_features.h"
#include "platform/meridel/MeridelError.h"
#include "platform/msgbox/MsgBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>


frmLoadMRD::frmLoadMRD(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLoadMRD"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(modMRD::DialogText("MRDI", "Get from Meridel"));
    Frame1 = new QGroupBox(modMRD::DialogText("MRDI01", "Parameters"));
    labType = new QLabel(modMRD::DialogText("MRDI02", "Element Type"));
    Combo1 = new QComboBox;
    List1 = new QListWidget;
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Label1 = new QLabel(modMRD::DialogText("MRDI03", "Point Type"));
    Combo2 = new QComboBox;
    labAlignName = new QLabel(QStringLiteral("Alignment"));
    Combo3 = new QComboBox;
    OKButton = new QPushButton(modMRD::DialogText("MRDI05", "Get!"));
    CancelButton = new QPushButton(modMRD::DialogText("MRDI04", "Close"));
    for (auto [w, name] : {std::pair<QWidget*, const char*>{Combo1, "Combo1"}, {List1, "List1"}, {Combo2, "Combo2"},
                           {Combo3, "Combo3"}, {OKButton, "OKButton"}, {CancelButton, "CancelButton"}})
        w->setObjectName(QString::fromLatin1(name));

    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(labType, 0, 0);
    grid->addWidget(Combo1, 0, 1);
    grid->addWidget(List1, 1, 0, 1, 2);
    grid->addWidget(Label1, 2, 0);
    grid->addWidget(Combo2, 2, 1);
    grid->addWidget(labAlignName, 3, 0);
    grid->addWidget(Combo3, 3, 1);
    QHBoxLayout* buttons = modMRD::DialogButtonRow(CancelButton, OKButton);
    auto* all = new QVBoxLayout(this);
    all->addWidget(Frame1);
    all->addLayout(buttons);
    resize(402, 270);

    for (const char* key : {"MRDI0101", "MRDI0102", "MRDI0103", "MRDI0104"})
        Combo1->addItem(modMRD::DialogText(key, key));
    Combo2->addItem(modMRD::DialogText("MRDI0201", "Measured"));
    Combo2->addItem(modMRD::DialogText("MRDI0202", "Nominal"));
    Combo2->setCurrentIndex(0);
    if (!core::MacroRunningFlag) {
        Combo1->setCurrentIndex(0);
        Combo1_Click();
        try {
            modMRD::ComboFeatures alignments(*Combo3);
            modMRD::FillFeatureCombo(alignments, 10);
        } catch (const meridel::MeridelError& e) {
            modMRD::ReportMeridelFailure(e);
        }
        Combo3->setCurrentIndex(-1);
    }
    OKButton->setEnabled(false);

    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this] { Combo1_Click(); });
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { OKButton->setEnabled(true); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

frmLoadMRD::~frmLoadMRD() = default;

void frmLoadMRD::Combo1_Click()
{
    const int kind = Combo1->currentIndex();
    try {
        modMRD::ListWidgetFeatures list(*List1);
        modMRD::FillFeatureList(list, kind);
    } catch (const meridel::MeridelError& e) {
        modMRD::ReportMeridelFailure(e);
    }
    OKButton->setEnabled(false);
    Combo3->setVisible(kind == 0);
    labAlignName->setVisible(kind == 0);
}

bool frmLoadMRD::ImportSelected(int kind, int pointType, const QString& alignment)
{
    modMRD::ListWidgetFeatures list(*List1);
    core::MainWindowLink* main = core::mainWindow();
    // The buttons stay off while the import runs: it lets window events through.
    OKButton->setEnabled(false);
    CancelButton->setEnabled(false);
    const QString caption = modMRD::DialogText("MRDI", "Get from Meridel");
    setWindowTitle(modMRD::DialogText("MRDI06", "Importing..."));
    bool ok = true;
    try {
        switch (kind) {
        case 0:
            modMRD::ImportSelectedScans(list, pointType, alignment, core::AppSettings.MRDImportMode,
                                        [this](const QString& text) { setWindowTitle(text); });
            break;
        case 1: modMRD::ImportSelectedPoints(list, pointType); break;
        case 2: modMRD::ImportSelectedLines(list, pointType); break;
        case 3: modMRD::ImportSelectedCircles(list, pointType); break;
        default: break;
        }
    } catch (const meridel::MeridelError& e) {
        modMRD::ReportMeridelFailure(e);
        ok = false;
    }
    setWindowTitle(caption);
    CancelButton->setEnabled(true);
    OKButton->setEnabled(true);
    if (ok && (kind == 0 || kind == 1) && main)
        main->AutoWorkPlane();
    return ok;
}

void frmLoadMRD::OKButton_Click()
{
    const int kind = Combo1->currentIndex();
    if (core::MacroRecordingFlag) {
        const QString block = QStringLiteral("LoadFromMRD"), line = QStringLiteral("  LoadFromMRD");
        engine::RecordMacro(block, QStringLiteral("Start"));
        engine::RecordMacro(line, QStringLiteral("EleType"), QString::number(kind));
        engine::RecordMacro(line, QStringLiteral("DataType"), QString::number(Combo2->currentIndex()), Combo3->currentText());
        modMRD::ListWidgetFeatures list(*List1);
        for (const QString& name : modMRD::SelectedTexts(list))
            engine::RecordMacro(line, QStringLiteral("Load"), name);
        engine::RecordMacro(line, QStringLiteral("Created"));
        engine::RecordMacro(block, QStringLiteral("End"));
    }
    ImportSelected(kind, Combo2->currentIndex(), Combo3->currentText());
}
