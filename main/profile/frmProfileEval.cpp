#include "profile/frmProfileEval.h"

#include "core/AppSettings.h"
#include "core/ExpressionBuilderEntry.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/SectionPreview.h"
#include "drawcontrol/Draw2D.h"
#include "engine/CurveOptionsPanel.h"
#include "engine/DialogSupport.h"
#include "platform/lexlang/LexLang.h"

#include <QButtonGroup>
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
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kProfileNominalCopy = QStringLiteral("Nominal");
const QString kProfileMeasuredCopy = QStringLiteral("Measured");

// True when the document's current element is an open curve.
bool profileCurrentCurveOpen()
{
    core::MainWindowLink* main = core::mainWindow();
    if (!main)
        return false;
    plotwerk::Draw2D& d = main->Draw2D1();
    return d.CountPSeq() > 0 && d.GetStringProp(QStringLiteral("EleType")) == QLatin1String("CRV") &&
           !d.GetBoolProp(QStringLiteral("Closed"));
}

} // namespace

frmProfileEval::frmProfileEval(QWidget* parent) : QDialog(parent), DLA(std::make_unique<platform::LexLang>())
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    DLA->LoadTable(core::ProgramFolder + QStringLiteral("c4.csv"), core::AppSettings.Language);
    setWindowTitle(ProfileText(QStringLiteral("A001"), QStringLiteral("Dialog Caption")));
    buildCurves();
    BuildPreProcessing(this, *DLA, {"A005", "A006", "A007", "A008", "A009"});
    for (QLineEdit* box : {txtRemoveEqual, txtRadCor})
        core::AttachExpressionBuilder(box);
    buildEvaluation();
    buildTolerances();
    BuildPrintFrame(this, *DLA, "PR01", "PR02");
    BuildControls(this, QStringLiteral("Record ONLY (do not execute)"));
    LayOutWindow(*this, {frmForm, frmTols, framePrint, Frame1});

    load();

    connect(lstNom, &QListWidget::itemClicked, this, &frmProfileEval::lstNom_Click);
    connect(lstMea, &QListWidget::itemClicked, this, &frmProfileEval::lstMea_Click);
    connect(chkPre, &QCheckBox::clicked, this, &frmProfileEval::chkPre_Click);
    connect(chkShowDevs, &QCheckBox::clicked, this, &frmProfileEval::chkShowDevs_Click);
    connect(chkShowMinMax, &QCheckBox::clicked, this, &frmProfileEval::chkShowMinMax_Click);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    engine::CentreOnScreen(*this);
}

frmProfileEval::~frmProfileEval() = default;

QString frmProfileEval::ProfileText(const QString& key, const QString& fallback) const
{
    return DLA->GetText(key, fallback);
}

void frmProfileEval::buildCurves()
{
    QGridLayout* g = BuildSectionPair(this, *DLA);
    options = new engine::CurveOptionsPanel(engine::OptionPictures{}, frameNomMea);
    g->addWidget(options, 3, 0, 1, 2);
}

void frmProfileEval::buildEvaluation()
{
    frmForm = new QGroupBox(QStringLiteral("Profile evaluations"), this);
    labG2 = new QLabel(ProfileText(QStringLiteral("F001"), QStringLiteral("Best fit da fare su")), frmForm);
    comboWholeProfileBF = new QComboBox(frmForm);
    labG2T = new QLabel(ProfileText(QStringLiteral("F002"), QStringLiteral("Tipo best fit")), frmForm);
    comboWholeProfileBFType = new QComboBox(frmForm);
    labAmpG = new QLabel(ProfileText(QStringLiteral("F003"), QStringLiteral("Amp")), frmForm);
    txtAmpG = new QLineEdit(frmForm);
    core::AttachExpressionBuilder(txtAmpG);
    comboWholeProfileA = new QComboBox(frmForm);
    Frame5 = engine::NominalMeasuredFrame(engine::KeyText(QStringLiteral("ACNO14"), QStringLiteral("Evaluation place")),
                                          optEvaPlace, frmForm);
    Frame6 = engine::NominalMeasuredFrame(
        engine::KeyText(QStringLiteral("ACNO15"), QStringLiteral("Evaluation direction")), optEvaDir, frmForm);
    chkShowPoints = new QCheckBox(ProfileText(QStringLiteral("F004"), QStringLiteral("Show points")), frmForm);
    chkShowTols = new QCheckBox(ProfileText(QStringLiteral("F005"), QStringLiteral("Show tolerances")), frmForm);
    chkShowDevs = new QCheckBox(ProfileText(QStringLiteral("F006"), QStringLiteral("Show deviations value")), frmForm);
    txtShowDevs = new QLineEdit(frmForm);
    chkShowMinMax = new QCheckBox(ProfileText(QStringLiteral("F007"), QStringLiteral("Show min-max value")), frmForm);
    auto* g = new QGridLayout(frmForm);
    g->addWidget(labG2, 0, 0);
    g->addWidget(comboWholeProfileBF, 0, 1, 1, 2);
    g->addWidget(labG2T, 1, 0);
    g->addWidget(comboWholeProfileBFType, 1, 1, 1, 2);
    g->addWidget(labAmpG, 2, 0);
    g->addWidget(txtAmpG, 2, 1);
    g->addWidget(comboWholeProfileA, 2, 2);
    g->addWidget(Frame5, 3, 0);
    g->addWidget(Frame6, 3, 1);
    g->addWidget(chkShowPoints, 4, 0);
    g->addWidget(chkShowTols, 4, 1);
    g->addWidget(chkShowDevs, 5, 0);
    g->addWidget(txtShowDevs, 5, 1);
    g->addWidget(chkShowMinMax, 6, 0);
}

void frmProfileEval::buildTolerances()
{
    frmTols = new QGroupBox(ProfileText(QStringLiteral("TOL01"), QStringLiteral("Tolerances")), this);
    chkShowFit = new QCheckBox(ProfileText(QStringLiteral("TOL05"), QStringLiteral("Show fit data")), frmTols);
    chkUseTolsFromNom =
        new QCheckBox(ProfileText(QStringLiteral("TOL02"), QStringLiteral("Use form tolerances from nominal")), frmTols);
    chkShowMinMaxVal = new QCheckBox(ProfileText(QStringLiteral("TOL03"), QStringLiteral("Show min/max")), frmTols);
    chkShowISOVal = new QCheckBox(ProfileText(QStringLiteral("TOL04"), QStringLiteral("Show ISO measured value")), frmTols);
    frmFormTol = new QGroupBox(ProfileText(QStringLiteral("TOL06"), QStringLiteral("UT/LT Form Tolerances")), frmTols);
    txtUT = new QLineEdit(QStringLiteral("0.01"), frmFormTol);
    txtLT = new QLineEdit(QStringLiteral("-0.01"), frmFormTol);
    auto* f = new QHBoxLayout(frmFormTol);
    f->addWidget(new QLabel(QStringLiteral("Form"), frmFormTol));
    f->addWidget(txtUT);
    f->addWidget(txtLT);
    frmFitTol = new QGroupBox(ProfileText(QStringLiteral("TOL07"), QStringLiteral("UT/LT Fit Tolerances")), frmTols);
    auto* t = new QGridLayout(frmFitTol);
    const char* const columns[] = {"X shift", "Y shift", "Rotation"};
    for (int c = 0; c < 3; ++c) {
        t->addWidget(new QLabel(QLatin1String(columns[c]), frmFitTol), 0, c);
        for (int r = 0; r < 2; ++r) {
            fitTolerance[2 * c + r] = new QLineEdit(QStringLiteral("0"), frmFitTol);
            t->addWidget(fitTolerance[2 * c + r], r + 1, c);
        }
    }
    auto* g = new QGridLayout(frmTols);
    g->addWidget(chkShowFit, 0, 0);
    g->addWidget(chkUseTolsFromNom, 0, 1);
    g->addWidget(chkShowMinMaxVal, 1, 0);
    g->addWidget(chkShowISOVal, 1, 1);
    g->addWidget(frmFormTol, 2, 0);
    g->addWidget(frmFitTol, 2, 1);
}

void frmProfileEval::load()
{
    Frame1->setVisible(false);
    core::SectionPreview(*Draw2D1).SetUp();
    const QStringList curves = engine::CurveNames();
    lstNom->addItems(curves);
    lstMea->addItems(curves);
    RefreshPreview();

    // A profile type is chosen from the start, so one material frame shows, not both over each
    // other: that of the document's current curve, else closed. Picking a nominal chooses again
    // by its own flag.
    options->selectDefaults(!profileCurrentCurveOpen());

    chkPre->setChecked(false);
    chkPre_Click();
    txtRemoveEqual->setText(QStringLiteral("0.02"));
    txtRadCor->setText(QStringLiteral("0"));

    const auto fill = [this](QComboBox* combo, const char* base, int count, const char* const* fallbacks, int chosen) {
        FillKeyedCombo(*DLA, combo, base, count, fallbacks, chosen);
    };
    static const char* const bestFit[] = {"None", "Whole profile"};
    static const char* const bestFitType[] = {"Shift and rotation", "Shift", "Rotation"};
    static const char* const axes[] = {"Automatic axes", "Axes at the origin", "No axes"};
    fill(comboWholeProfileBF, "BF", 2, bestFit, 1);
    fill(comboWholeProfileBFType, "BFT", 3, bestFitType, 0);
    fill(comboWholeProfileA, "AL", 3, axes, 2);
    txtAmpG->setText(QStringLiteral("5"));
    chkShowPoints->setChecked(true);
    chkShowTols->setChecked(true);
    txtShowDevs->setText(QStringLiteral("5"));

    FillTemplateList(QStringLiteral("ProfileReport*.xml"), QStringLiteral("profilereport1.xml"));
    chkPrint->setChecked(true);
}

void frmProfileEval::lstNom_Click()
{
    const bool copied = CopyChosenSection(lstNom, kProfileNominalCopy);
    RefreshPreview();
    if (copied) {
        Draw2D1->LoadPseqName(kProfileNominalCopy);
        options->optClosed_Click(Draw2D1->GetBoolProp(QStringLiteral("Closed")) ? 0 : 1);
    }
}

void frmProfileEval::lstMea_Click()
{
    CopyChosenSection(lstMea, kProfileMeasuredCopy);
    RefreshPreview();
}

void frmProfileEval::RefreshPreview() { RefreshSectionPreview(kProfileNominalCopy, kProfileMeasuredCopy); }

void frmProfileEval::chkPre_Click() { framePreDetails->setVisible(chkPre->isChecked()); }

void frmProfileEval::chkShowDevs_Click()
{
    if (chkShowDevs->isChecked())
        chkShowMinMax->setChecked(false);
}

void frmProfileEval::chkShowMinMax_Click()
{
    if (chkShowMinMax->isChecked())
        chkShowDevs->setChecked(false);
}

