#include "airfoil/frmBladeEval.h"

#include "airfoil/AirfoilParameterTable.h"
#include "airfoil/MeanLine.h"
#include "core/AppSettings.h"
#include "core/ExpressionBuilderEntry.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/SectionPreview.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "platform/lexlang/LexLang.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kBladeNominalCopy = QStringLiteral("Nominal");
const QString kBladeMeasuredCopy = QStringLiteral("Measured");

} // namespace

frmBladeEval::frmBladeEval(QWidget* parent) : QDialog(parent), DLA(std::make_unique<platform::LexLang>())
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    DLA->LoadTable(core::ProgramFolder + QStringLiteral("c3.csv"), core::AppSettings.Language);
    setWindowTitle(AirfoilText(QStringLiteral("A001"), QStringLiteral("Dialog Caption")));
    buildSections();
    BuildPreProcessing(this, *DLA, {"A007", "A008", "A009", "A010", "A011"});
    buildPages();
    buildParameters();
    BuildPrintFrame(this, *DLA, "AP01", "AP02");
    BuildControls(this, AirfoilText(QStringLiteral("REC"), QStringLiteral("Record ONLY (do not execute)")));
    LayOutWindow(*this, {TabStrip1, pages, frameAirfoilParams, framePrint, Frame1});

    load();

    connect(chkPre, &QCheckBox::clicked, this, &frmBladeEval::chkPre_Click);
    connect(chkPrint, &QCheckBox::clicked, this, &frmBladeEval::chkPrint_Click);
    connect(comboWholeProfileBF, &QComboBox::currentIndexChanged, this, &frmBladeEval::comboWholeProfileBF_Click);
    connect(TabStrip1, &QTabBar::currentChanged, this, &frmBladeEval::TabStrip1_Click);
    connect(ListPar, &QListWidget::currentRowChanged, this, &frmBladeEval::ListPar_Click);
    connect(ListPar, &QListWidget::itemChanged, this, &frmBladeEval::ListPar_Click);
    connect(lstNom, &QListWidget::itemClicked, this, &frmBladeEval::lstNom_Click);
    connect(lstMea, &QListWidget::itemClicked, this, &frmBladeEval::lstMea_Click);
    connect(txtParNom, &QLineEdit::textChanged, this, &frmBladeEval::txtParNom_Change);
    connect(txtParUT, &QLineEdit::textChanged, this, &frmBladeEval::txtParUT_Change);
    connect(txtParLT, &QLineEdit::textChanged, this, &frmBladeEval::txtParLT_Change);
    connect(txtParPar, &QLineEdit::textChanged, this, &frmBladeEval::txtParPar_Change);
    connect(comboParAlgorithm, &QComboBox::currentIndexChanged, this, &frmBladeEval::comboParAlgorithm_Click);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(commandCalcNom, &QPushButton::clicked, this, &frmBladeEval::commandCalcNom_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // The last load step: item 0 chosen, unticked, so row 0 is disabled and the editor hidden.
    ListPar->setCurrentRow(0);
    ListPar_Click();
    engine::CentreOnScreen(*this);
}

frmBladeEval::~frmBladeEval() = default;

QString frmBladeEval::AirfoilText(const QString& key, const QString& fallback) const
{
    return DLA->GetText(key, fallback);
}

void frmBladeEval::buildSections()
{
    QGridLayout* g = BuildSectionPair(this, *DLA);
    labLEDir = new QLabel(AirfoilText(QStringLiteral("A005"), QStringLiteral("Bordo di entrata (LE) in:")), frameNomMea);
    comboLEDir = new QComboBox(frameNomMea);
    labLETEDef = new QLabel(AirfoilText(QStringLiteral("A006"), QStringLiteral("Zona LE/TE")), frameNomMea);
    txtLELen = new QLineEdit(QStringLiteral("5"), frameNomMea);
    txtTELen = new QLineEdit(QStringLiteral("5"), frameNomMea);
    comboUnit = new QComboBox(frameNomMea);
    comboUnit->setEnabled(false);
    g->addWidget(labLEDir, 3, 0);
    g->addWidget(comboLEDir, 3, 1);
    auto* zone = new QHBoxLayout;
    zone->addWidget(labLETEDef);
    zone->addWidget(txtLELen);
    zone->addWidget(txtTELen);
    zone->addWidget(comboUnit);
    g->addLayout(zone, 4, 0, 1, 2);
}

void frmBladeEval::buildPages()
{
    TabStrip1 = new QTabBar(this);
    TabStrip1->addTab(AirfoilText(QStringLiteral("GF01"), QStringLiteral("Forma Globale")));
    TabStrip1->addTab(AirfoilText(QStringLiteral("LF01"), QStringLiteral("Bordo di entrata")));
    TabStrip1->addTab(AirfoilText(QStringLiteral("TF01"), QStringLiteral("Bordo di uscita")));
    pages = new QStackedWidget(this);
    frmGlobal = new QGroupBox(pages);
    frmLE = new QGroupBox(pages);
    frmTE = new QGroupBox(QStringLiteral("    "), pages);
    pages->addWidget(frmGlobal);
    pages->addWidget(frmLE);
    pages->addWidget(frmTE);

    labG1 = new QLabel(AirfoilText(QStringLiteral("GF02"), QStringLiteral("Mostra")), frmGlobal);
    comboWholeProfileShow = new QComboBox(frmGlobal);
    labG2 = new QLabel(AirfoilText(QStringLiteral("GF03"), QStringLiteral("Best fit da fare su")), frmGlobal);
    comboWholeProfileBF = new QComboBox(frmGlobal);
    labWholeProfileBFType = new QLabel(AirfoilText(QStringLiteral("GF04"), QStringLiteral("Tipo best fit")), frmGlobal);
    comboWholeProfileBFType = new QComboBox(frmGlobal);
    labAmpG = new QLabel(AirfoilText(QStringLiteral("GF05"), QStringLiteral("Amp")), frmGlobal);
    txtAmpG = new QLineEdit(QStringLiteral("5"), frmGlobal);
    comboWholeProfileA = new QComboBox(frmGlobal);
    chkShowMCL = new QCheckBox(AirfoilText(QStringLiteral("GF06"), QStringLiteral("Mostra Linea Media")), frmGlobal);
    chkShowMaxDia = new QCheckBox(AirfoilText(QStringLiteral("GF07"), QStringLiteral("Mostra Spessore Massimo")), frmGlobal);
    chkShowContactLine = new QCheckBox(AirfoilText(QStringLiteral("GF08"), QStringLiteral("Mostra Bitangente")), frmGlobal);
    chkShowChord = new QCheckBox(AirfoilText(QStringLiteral("GF09"), QStringLiteral("Mostra Chorda")), frmGlobal);
    chkShowChord->setEnabled(false);
    auto* g = new QGridLayout(frmGlobal);
    g->addWidget(labG1, 0, 0);
    g->addWidget(comboWholeProfileShow, 0, 1);
    g->addWidget(labG2, 1, 0);
    g->addWidget(comboWholeProfileBF, 1, 1);
    g->addWidget(labWholeProfileBFType, 2, 0);
    g->addWidget(comboWholeProfileBFType, 2, 1);
    g->addWidget(labAmpG, 3, 0);
    g->addWidget(txtAmpG, 3, 1);
    g->addWidget(comboWholeProfileA, 3, 2);
    g->addWidget(chkShowMCL, 4, 0);
    g->addWidget(chkShowMaxDia, 4, 1);
    g->addWidget(chkShowContactLine, 5, 0);
    g->addWidget(chkShowChord, 5, 1);

    // The two edge pages are alike.
    const auto edgePage = [this](QGroupBox* page, const char* doKey, QCheckBox*& run, QLabel*& label, QComboBox*& fit,
                                 QLabel*& amp, QLineEdit*& ampText, QComboBox*& ampUnit) {
        run = new QCheckBox(AirfoilText(QString::fromLatin1(doKey), QStringLiteral("Eseguire")), page);
        label = new QLabel(AirfoilText(QStringLiteral("TF03"), QStringLiteral("Best fit")), page);
        fit = new QComboBox(page);
        amp = new QLabel(AirfoilText(QStringLiteral("TF04"), QStringLiteral("Amp")), page);
        ampText = new QLineEdit(QStringLiteral("1"), page);
        ampUnit = new QComboBox(page);
        auto* e = new QGridLayout(page);
        e->addWidget(run, 0, 0);
        e->addWidget(label, 1, 0);
        e->addWidget(fit, 1, 1);
        e->addWidget(amp, 2, 0);
        e->addWidget(ampText, 2, 1);
        e->addWidget(ampUnit, 2, 2);
    };
    edgePage(frmLE, "TE02", chkLeadingEdge, Label2, comboLeadingEdge, labAmpLE, txtAmpLE, comboLeadingEdgeA);
    edgePage(frmTE, "TF02", chkTrailingEdge, Label3, comboTrailingEdge, labAmpTE, txtAmpTE, comboTrailingEdgeA);
}

void frmBladeEval::buildParameters()
{
    frameAirfoilParams = new QGroupBox(AirfoilText(QStringLiteral("APAR01"), QStringLiteral("Parametri della foglia")), this);
    ListPar = new QListWidget(frameAirfoilParams);
    labParNom = new QLabel(AirfoilText(QStringLiteral("APAR02"), QStringLiteral("Nominale")), frameAirfoilParams);
    txtParNom = new QLineEdit(frameAirfoilParams);
    labParUT = new QLabel(AirfoilText(QStringLiteral("APAR03"), QStringLiteral("Tol. Sup.")), frameAirfoilParams);
    txtParUT = new QLineEdit(frameAirfoilParams);
    labParLT = new QLabel(AirfoilText(QStringLiteral("APAR04"), QStringLiteral("Tol. Inf.")), frameAirfoilParams);
    txtParLT = new QLineEdit(frameAirfoilParams);
    labParPar = new QLabel(AirfoilText(QStringLiteral("APAR05"), QStringLiteral("At")), frameAirfoilParams);
    txtParPar = new QLineEdit(frameAirfoilParams);
    labParAlgorithm = new QLabel(AirfoilText(QStringLiteral("APAR06"), QStringLiteral("Algorithm")), frameAirfoilParams);
    comboParAlgorithm = new QComboBox(frameAirfoilParams);
    commandCalcNom = new QPushButton(AirfoilText(QStringLiteral("APAR07"), QStringLiteral("Calcola nominali")),
                                     frameAirfoilParams);
    for (QLineEdit* box : {txtParNom, txtParUT, txtParLT, txtParPar})
        core::AttachExpressionBuilder(box);
    auto* g = new QGridLayout(frameAirfoilParams);
    g->addWidget(ListPar, 0, 0, 7, 1);
    g->addWidget(labParNom, 0, 1);
    g->addWidget(txtParNom, 0, 2);
    g->addWidget(labParUT, 1, 1);
    g->addWidget(txtParUT, 1, 2);
    g->addWidget(labParLT, 2, 1);
    g->addWidget(txtParLT, 2, 2);
    g->addWidget(labParPar, 3, 1);
    g->addWidget(txtParPar, 3, 2);
    g->addWidget(labParAlgorithm, 4, 1);
    g->addWidget(comboParAlgorithm, 4, 2);
    g->addWidget(commandCalcNom, 6, 1, 1, 2);
}

void frmBladeEval::load()
{
    Frame1->setVisible(false);
    chkRecordOnly->setVisible(core::MacroRecordingFlag);
    core::SectionPreview(*Draw2D1).SetUp();

    const QStringList curves = engine::CurveNames();
    lstNom->addItems(curves);
    lstMea->addItems(curves);
    RefreshPreview();

    comboUnit->addItems({QStringLiteral("%"), QStringLiteral("mm")});
    comboUnit->setCurrentIndex(0);
    comboLEDir->addItems(airfoil::LeadingEdgeDirections(core::CurrentWorkPlane));
    comboLEDir->setCurrentIndex(0);

    chkPre->setChecked(false);
    chkPre_Click();
    chkReOrder->setChecked(false);
    chkRemoveEqual->setChecked(false);
    txtRemoveEqual->setText(QStringLiteral("0.02"));
    chkRadCor->setChecked(false);
    txtRadCor->setText(QStringLiteral("0"));

    const auto fill = [this](QComboBox* combo, const char* base, int count, const char* const* fallbacks, int chosen) {
        FillKeyedCombo(*DLA, combo, base, count, fallbacks, chosen);
    };
    static const char* const show[] = {"Deviations", "Profile", "Deviations and profile"};
    static const char* const bestFit[] = {"None", "Whole profile", "Concave side", "Convex side", "Both sides"};
    static const char* const bestFitType[] = {"Translation and rotation", "Translation", "Rotation"};
    static const char* const edgeFit[] = {"None", "Best fit"};
    static const char* const amplification[] = {"Fixed", "Automatic", "Best"};
    fill(comboWholeProfileShow, "GSH", 3, show, 0);
    fill(comboWholeProfileBF, "GBF", 5, bestFit, 1);
    comboWholeProfileBF_Click();
    fill(comboWholeProfileBFType, "GBFT", 3, bestFitType, 0);
    fill(comboLeadingEdge, "TFBF", 2, edgeFit, 0);
    fill(comboTrailingEdge, "TFBF", 2, edgeFit, 0);
    chkLeadingEdge->setChecked(true);
    chkTrailingEdge->setChecked(true);

    FillTemplateList(QStringLiteral("AirfoilReport*.xml"), QStringLiteral("airfoilreport1.xml"));
    chkPrint->setChecked(true);
    chkPrint_Click();
    fill(comboWholeProfileA, "AL", 3, amplification, 2);
    fill(comboLeadingEdgeA, "AL", 3, amplification, 2);
    fill(comboTrailingEdgeA, "AL", 3, amplification, 2);

    airfoil::airfoilParameterTable().Reset([this](const QString& key) { return DLA->HasText(key) ? DLA->GetText(key) : QString(); });
    FillParameterList();
}

void frmBladeEval::FillParameterList()
{
    for (int row = 0; row < airfoil::AirfoilParameterTable::kRows; ++row) {
        auto* item = new QListWidgetItem(airfoil::airfoilParameterTable().Row(row).Caption, ListPar);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

bool frmBladeEval::ParameterTicked(int row) const
{
    const QListWidgetItem* item = ListPar->item(row);
    return item && item->checkState() == Qt::Checked;
}

void frmBladeEval::chkPre_Click() { framePreDetails->setVisible(chkPre->isChecked()); }

void frmBladeEval::chkPrint_Click() { File1->setVisible(chkPrint->isChecked()); }

void frmBladeEval::comboWholeProfileBF_Click()
{
    const bool fit = comboWholeProfileBF->currentIndex() != 0;
    comboWholeProfileBFType->setVisible(fit);
    labWholeProfileBFType->setVisible(fit);
}

void frmBladeEval::TabStrip1_Click() { pages->setCurrentIndex(std::max(0, TabStrip1->currentIndex())); }

void frmBladeEval::ListPar_Click()
{
    const int row = ListPar->currentRow();
    if (row < 0)
        return;
    airfoil::airfoilParameterTable().Row(row).Enabled = ParameterTicked(row);
    ShowParameterRow(row);
}

void frmBladeEval::ShowParameterRow(int row)
{
    airfoil::AirfoilParameterRow& r = airfoil::airfoilParameterTable().Row(row);
    const bool on = r.Enabled;
    for (QWidget* w : std::initializer_list<QWidget*>{txtParNom, labParNom, txtParUT, labParUT, txtParLT, labParLT})
        w->setVisible(on);
    if (on) {
        // Copies first: each new text writes its value back into the row.
        const double nominal = r.Nominal, ut = r.UT, lt = r.LT, position = r.PositionValue;
        const int algorithm = r.AlgorithmIndex;
        txtParNom->setText(engine::UserNumberText(nominal));
        txtParUT->setText(engine::UserNumberText(ut));
        txtParLT->setText(engine::UserNumberText(lt));
        if (r.HasPosition) {
            labParPar->setText(r.PositionCaption);
            txtParPar->setText(engine::UserNumberText(position));
        }
        if (r.HasAlgorithm) {
            FillAlgorithmCombo(row);
            comboParAlgorithm->setCurrentIndex(algorithm);
        }
    }
    txtParPar->setVisible(on && r.HasPosition);
    labParPar->setVisible(on && r.HasPosition);
    comboParAlgorithm->setVisible(on && r.HasAlgorithm);
    labParAlgorithm->setVisible(on && r.HasAlgorithm);
}

void frmBladeEval::FillAlgorithmCombo(int row)
{
    const QStringList choices = airfoil::AirfoilParameterTable::AlgorithmChoices(
        row, [this](const QString& key) { return DLA->HasText(key) ? DLA->GetText(key) : QString(); });
    if (choices.isEmpty())
        return;
    // Filling is no choice of the user's: the row keeps its algorithm.
    const QSignalBlocker quiet(comboParAlgorithm);
    comboParAlgorithm->clear();
    comboParAlgorithm->addItems(choices);
    comboParAlgorithm->setCurrentIndex(-1);
}

void frmBladeEval::writeParameterField(const QLineEdit* box, double airfoil::AirfoilParameterRow::*field)
{
    const int row = ListPar->currentRow();
    if (row < 0)
        return;
    const modOthers::ExpressionValue v = modOthers::EvaluateExpression(box->text());
    if (v.isError())
        return;
    airfoil::airfoilParameterTable().Row(row).*field = v.toDouble();
}

void frmBladeEval::txtParNom_Change() { writeParameterField(txtParNom, &airfoil::AirfoilParameterRow::Nominal); }
void frmBladeEval::txtParUT_Change() { writeParameterField(txtParUT, &airfoil::AirfoilParameterRow::UT); }
void frmBladeEval::txtParLT_Change() { writeParameterField(txtParLT, &airfoil::AirfoilParameterRow::LT); }
void frmBladeEval::txtParPar_Change() { writeParameterField(txtParPar, &airfoil::AirfoilParameterRow::PositionValue); }

void frmBladeEval::comboParAlgorithm_Click()
{
    const int row = ListPar->currentRow();
    if (row < 0 || comboParAlgorithm->currentIndex() < 0)
        return;
    airfoil::airfoilParameterTable().Row(row).AlgorithmIndex = comboParAlgorithm->currentIndex();
}

void frmBladeEval::lstNom_Click()
{
    CopyChosenSection(lstNom, kBladeNominalCopy);
    RefreshPreview();
}

void frmBladeEval::lstMea_Click()
{
    CopyChosenSection(lstMea, kBladeMeasuredCopy);
    RefreshPreview();
}

void frmBladeEval::RefreshPreview() { RefreshSectionPreview(kBladeNominalCopy, kBladeMeasuredCopy); }
