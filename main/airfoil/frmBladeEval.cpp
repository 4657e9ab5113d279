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
    buildPreProcessing();
    buildPages();
    buildParameters();
    buildPrint();

    Frame1 = new QGroupBox(QStringLiteral("Progress"), this);
    List1 = new QListWidget(Frame1);
    (new QVBoxLayout(Frame1))->addWidget(List1);
    chkRecordOnly = new QCheckBox(AirfoilText(QStringLiteral("REC"), QStringLiteral("Record ONLY (do not execute)")), this);
    OKButton = new QPushButton(engine::KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    CancelButton = new QPushButton(engine::KeyText(QStringLiteral("G06"), QStringLiteral("Close")), this);

    auto* right = new QVBoxLayout;
    right->addWidget(TabStrip1);
    right->addWidget(pages);
    right->addWidget(frameAirfoilParams);
    right->addWidget(framePrint);
    right->addWidget(Frame1);
    auto* left = new QVBoxLayout;
    left->addWidget(frameNomMea);
    left->addWidget(framePre);
    left->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->addWidget(chkRecordOnly, 1, 0);
    grid->addLayout(engine::ButtonRow(CancelButton, OKButton), 1, 1);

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
    frameNomMea = new QGroupBox(AirfoilText(QStringLiteral("A002"), QStringLiteral("Profili Nominale / Misurato")), this);
    labNom = new QLabel(AirfoilText(QStringLiteral("A003"), QStringLiteral("Nominale")), frameNomMea);
    lstNom = new QListWidget(frameNomMea);
    labMea = new QLabel(AirfoilText(QStringLiteral("A004"), QStringLiteral("Misurato")), frameNomMea);
    lstMea = new QListWidget(frameNomMea);
    Draw2D1 = new plotwerk::Draw2D(frameNomMea);
    Draw2D1->setFixedSize(220, 160);
    labLEDir = new QLabel(AirfoilText(QStringLiteral("A005"), QStringLiteral("Bordo di entrata (LE) in:")), frameNomMea);
    comboLEDir = new QComboBox(frameNomMea);
    labLETEDef = new QLabel(AirfoilText(QStringLiteral("A006"), QStringLiteral("Zona LE/TE")), frameNomMea);
    txtLELen = new QLineEdit(QStringLiteral("5"), frameNomMea);
    txtTELen = new QLineEdit(QStringLiteral("5"), frameNomMea);
    comboUnit = new QComboBox(frameNomMea);
    comboUnit->setEnabled(false);
    auto* g = new QGridLayout(frameNomMea);
    g->addWidget(labNom, 0, 0);
    g->addWidget(labMea, 0, 1);
    g->addWidget(lstNom, 1, 0);
    g->addWidget(lstMea, 1, 1);
    g->addWidget(Draw2D1, 2, 0, 1, 2);
    g->addWidget(labLEDir, 3, 0);
    g->addWidget(comboLEDir, 3, 1);
    auto* zone = new QHBoxLayout;
    zone->addWidget(labLETEDef);
    zone->addWidget(txtLELen);
    zone->addWidget(txtTELen);
    zone->addWidget(comboUnit);
    g->addLayout(zone, 4, 0, 1, 2);
}

void frmBladeEval::buildPreProcessing()
{
    framePre = new QGroupBox(AirfoilText(QStringLiteral("A007"), QStringLiteral("Preparazione dati misurati")), this);
    chkPre = new QCheckBox(AirfoilText(QStringLiteral("A008"), QStringLiteral("Pre-processo")), framePre);
    framePreDetails = new QGroupBox(framePre);
    chkReOrder = new QCheckBox(AirfoilText(QStringLiteral("A009"), QStringLiteral("Riordina punti")), framePreDetails);
    chkRemoveEqual = new QCheckBox(AirfoilText(QStringLiteral("A010"), QStringLiteral("Rimuovi punti uguali")),
                                   framePreDetails);
    txtRemoveEqual = new QLineEdit(framePreDetails);
    chkRadCor = new QCheckBox(AirfoilText(QStringLiteral("A011"), QStringLiteral("Esegui comp. raggio")), framePreDetails);
    txtRadCor = new QLineEdit(framePreDetails);
    auto* d = new QGridLayout(framePreDetails);
    d->addWidget(chkReOrder, 0, 0);
    d->addWidget(chkRemoveEqual, 1, 0);
    d->addWidget(txtRemoveEqual, 1, 1);
    d->addWidget(chkRadCor, 2, 0);
    d->addWidget(txtRadCor, 2, 1);
    auto* v = new QVBoxLayout(framePre);
    v->addWidget(chkPre);
    v->addWidget(framePreDetails);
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

void frmBladeEval::buildPrint()
{
    framePrint = new QGroupBox(AirfoilText(QStringLiteral("AP01"), QStringLiteral("Stampa")), this);
    chkPrint = new QCheckBox(AirfoilText(QStringLiteral("AP02"), QStringLiteral("Stampa con modello")), framePrint);
    File1 = new QListWidget(framePrint);
    auto* v = new QVBoxLayout(framePrint);
    v->addWidget(chkPrint);
    v->addWidget(File1);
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

    // List items are the texts of numbered keys: item n is key number n + 1.
    const auto fill = [this](QComboBox* combo, const char* base, int count, const char* const* fallbacks, int chosen) {
        for (int k = 1; k <= count; ++k)
            combo->addItem(AirfoilText(QStringLiteral("%1%2").arg(QLatin1String(base)).arg(k, 2, 10, QLatin1Char('0')),
                                       QString::fromLatin1(fallbacks[k - 1])));
        combo->setCurrentIndex(chosen);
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

    File1Path = core::ProgramFolder + QStringLiteral("Reports");
    File1->addItems(QDir(File1Path).entryList({QStringLiteral("AirfoilReport*.xml")}, QDir::Files, QDir::Name));
    for (int k = 0; k < File1->count(); ++k) {
        if (File1->item(k)->text().toLower() == QLatin1String("airfoilreport1.xml")) {
            File1->setCurrentRow(k);
            break;
        }
    }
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
    const QStringList choices = airfoil::AirfoilParameterTable::AlgorithmChoices(row);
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
    if (const QListWidgetItem* item = lstNom->currentItem())
        if (core::SectionPreview(*Draw2D1).CopyChosen(item->text(), kBladeNominalCopy))
            Draw2D1->SetBoolProp(QStringLiteral("ShowVectors"), false);
    RefreshPreview();
}

void frmBladeEval::lstMea_Click()
{
    if (const QListWidgetItem* item = lstMea->currentItem())
        if (core::SectionPreview(*Draw2D1).CopyChosen(item->text(), kBladeMeasuredCopy))
            Draw2D1->SetBoolProp(QStringLiteral("ShowVectors"), false);
    RefreshPreview();
}

void frmBladeEval::RefreshPreview()
{
    core::SectionPreview(*Draw2D1).RefreshPaired(lstNom->currentItem() || lstMea->currentItem(), kBladeNominalCopy,
                                                 kBladeMeasuredCopy, core::CurrentWorkPlane);
    Draw2D1->update();
}
