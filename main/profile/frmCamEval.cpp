#include "profile/frmCamEval.h"

#include "core/ExpressionBuilderEntry.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/SectionPreview.h"
#include "drawcontrol/ColorCodes.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "profile/CamRun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

const QString kCamNominalCopy = QStringLiteral("Nominal");
const QString kCamMeasuredCopy = QStringLiteral("Measured");

QLineEdit* camCentredField(const QString& text, QWidget* parent)
{
    auto* box = new QLineEdit(text, parent);
    box->setAlignment(Qt::AlignHCenter);
    core::AttachExpressionBuilder(box);
    return box;
}

QString camChosen(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentRow() >= 0 ? list->currentItem() : nullptr;
    return item ? item->text() : QString();
}

} // namespace

frmCamEval::frmCamEval(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Cam evaluations"));

    auto* nominal = new QGroupBox(QStringLiteral("Nominal"), this);
    lstNom = new QListWidget(nominal);
    labNomType = new QLabel(QStringLiteral("Nominal Type"), nominal);
    comboNomType = new QComboBox(nominal);
    labCamType = new QLabel(QStringLiteral("Cam type"), nominal);
    comboCamType = new QComboBox(nominal);
    labD = new QLabel(QStringLiteral("D"), nominal);
    txtD = camCentredField(QStringLiteral("0"), nominal);
    Draw2D1 = new plotwerk::Draw2D(nominal);
    auto* measured = new QGroupBox(QStringLiteral("Measured"), this);
    lstMea = new QListWidget(measured);
    Label1 = new QLabel(QStringLiteral("Actual Type"), measured);
    comboActType = new QComboBox(measured);
    comboActType->setEnabled(false);
    labNomAng = new QLabel(QStringLiteral("Nominal angular pos."), measured);
    txtNomAng = camCentredField(QStringLiteral("0"), measured);
    Draw2D2 = new plotwerk::Draw2D(measured);
    for (plotwerk::Draw2D* preview : {Draw2D1, Draw2D2})
        preview->setFixedSize(260, 200);
    const auto curveFrame = [](QGroupBox* frame, QListWidget* list, QLabel* l1, QComboBox* c1, QLabel* l2, QWidget* w2,
                               QLabel* l3, QWidget* w3, plotwerk::Draw2D* preview) {
        auto* g = new QGridLayout(frame);
        g->addWidget(list, 0, 0, 4, 1);
        g->addWidget(l1, 0, 1);
        g->addWidget(c1, 0, 2);
        g->addWidget(l2, 1, 1);
        g->addWidget(w2, 1, 2);
        if (l3) {
            g->addWidget(l3, 2, 1);
            g->addWidget(w3, 2, 2);
        }
        g->addWidget(preview, 4, 0, 1, 3);
    };
    curveFrame(nominal, lstNom, labNomType, comboNomType, labCamType, comboCamType, labD, txtD, Draw2D1);
    curveFrame(measured, lstMea, Label1, comboActType, labNomAng, txtNomAng, nullptr, nullptr, Draw2D2);

    auto* fits = new QGroupBox(QStringLiteral("Best-fit options"), this);
    labCentreZero = new QLabel(QStringLiteral("Centre FIT"), fits);
    comboCentreZero = new QComboBox(fits);
    comboCentreZeroCir = new QComboBox(fits);
    labLiftZero = new QLabel(QStringLiteral("Lift FIT"), fits);
    comboLiftZero = new QComboBox(fits);
    txtLiftZeroVal = camCentredField(QStringLiteral("0"), fits);
    labAngleZero = new QLabel(QStringLiteral("Angle FIT"), fits);
    comboAngleZero = new QComboBox(fits);
    auto* f = new QGridLayout(fits);
    f->addWidget(labCentreZero, 0, 0);
    f->addWidget(comboCentreZero, 0, 1);
    f->addWidget(comboCentreZeroCir, 0, 2);
    f->addWidget(labLiftZero, 1, 0);
    f->addWidget(comboLiftZero, 1, 1);
    f->addWidget(txtLiftZeroVal, 1, 2);
    f->addWidget(labAngleZero, 2, 0);
    f->addWidget(comboAngleZero, 2, 1);

    auto* evaluation = new QGroupBox(QStringLiteral("Evaluation options"), this);
    labAmp = new QLabel(QStringLiteral("Error amplification"), evaluation);
    txtAmp = camCentredField(QStringLiteral("1000"), evaluation);
    chkFilter = new QCheckBox(QStringLiteral("Filter"), evaluation);
    txtFilter = new QLineEdit(QStringLiteral("50"), evaluation);
    txtFilter->setAlignment(Qt::AlignHCenter);
    auto* e = new QGridLayout(evaluation);
    e->addWidget(labAmp, 0, 0);
    e->addWidget(txtAmp, 0, 1);
    e->addWidget(chkFilter, 1, 0);
    e->addWidget(txtFilter, 1, 1);

    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    for (QLabel*& panel : statusPanel) {
        panel = new QLabel(StatusBar1);
        StatusBar1->addWidget(panel, 1);
    }

    auto* grid = new QGridLayout(this);
    grid->addWidget(nominal, 0, 0);
    grid->addWidget(measured, 0, 1);
    grid->addWidget(fits, 1, 0);
    grid->addWidget(evaluation, 1, 1);
    grid->addLayout(engine::ButtonRow(CancelButton, OKButton), 2, 0, 1, 2);
    grid->addWidget(StatusBar1, 3, 0, 1, 2);

    // Load: the lists in store order (the current element kept), the previews, the choices.
    plotwerk::Draw2D& store = core::mainWindow()->Draw2D1();
    const QString current = store.GetPSeqName();
    for (int i = 1; i <= store.CountPSeq(); ++i) {
        const auto element = store.PeekPseq(i);
        if (element->EleType == QLatin1String("CRV")) {
            lstNom->addItem(element->PSeqName);
            lstMea->addItem(element->PSeqName);
        } else if (element->EleType == QLatin1String("CIR"))
            comboCentreZeroCir->addItem(element->PSeqName);
    }
    if (!current.isEmpty())
        store.LoadPseqName(current);
    for (plotwerk::Draw2D* preview : {Draw2D1, Draw2D2}) {
        core::SectionPreview(*preview).SetUp();
        core::SectionPreview(*preview).RefreshWithOrigin(false, QString(), 0, core::CurrentWorkPlane);
    }
    const auto fill = [](QComboBox* combo, const QStringList& items, int chosen) {
        combo->addItems(items);
        combo->setCurrentIndex(chosen);
    };
    const QStringList types{QStringLiteral("Law (Angle vs. Lift)"), QStringLiteral("Profile (X,Y coord.)")};
    fill(comboCamType, {QStringLiteral("Flat"), QStringLiteral("Roller")}, 0);
    fill(comboNomType, types, 0);
    fill(comboActType, types, 1);
    fill(comboCentreZero, {QStringLiteral("No"), QStringLiteral("On circle")}, 0);
    fill(comboLiftZero,
         {QStringLiteral("No (Law contains it)"), QStringLiteral("On value"), QStringLiteral("On basic circle"),
          QStringLiteral("On lowest point"), QStringLiteral("On highest point"), QStringLiteral("Best-fit")},
         5);
    fill(comboAngleZero, {QStringLiteral("No"), QStringLiteral("On highest point"), QStringLiteral("Best-fit")}, 0);
    comboCamType_Click();
    comboCentreZero_Click();
    comboLiftZero_Click();
    chkFilter_Click();

    connect(lstNom, &QListWidget::itemClicked, this, &frmCamEval::lstNom_Click);
    connect(lstMea, &QListWidget::itemClicked, this, &frmCamEval::lstMea_Click);
    connect(comboCamType, &QComboBox::currentIndexChanged, this, &frmCamEval::comboCamType_Click);
    connect(comboCentreZero, &QComboBox::currentIndexChanged, this, &frmCamEval::comboCentreZero_Click);
    connect(comboLiftZero, &QComboBox::currentIndexChanged, this, &frmCamEval::comboLiftZero_Click);
    connect(chkFilter, &QCheckBox::toggled, this, &frmCamEval::chkFilter_Click);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    engine::CentreOnScreen(*this);
}

void frmCamEval::comboCamType_Click()
{
    const bool roller = comboCamType->currentIndex() != 0;
    txtD->setVisible(roller);
    labD->setVisible(roller);
}

void frmCamEval::comboCentreZero_Click() { comboCentreZeroCir->setVisible(comboCentreZero->currentIndex() == 1); }

void frmCamEval::comboLiftZero_Click() { txtLiftZeroVal->setVisible(comboLiftZero->currentIndex() == 1); }

void frmCamEval::chkFilter_Click() { txtFilter->setVisible(chkFilter->isChecked()); }

void frmCamEval::lstNom_Click()
{
    const QString chosen = camChosen(lstNom);
    if (!chosen.isEmpty() && core::SectionPreview(*Draw2D1).CopyChosen(chosen, kCamNominalCopy)) {
        Draw2D1->SetBoolProp(QStringLiteral("ShowVectors"), false);
        core::mainWindow()->Draw2D1().LoadPseqName(chosen);
    }
    RefreshNominalPreview();
}

void frmCamEval::lstMea_Click()
{
    const QString chosen = camChosen(lstMea);
    if (!chosen.isEmpty() && core::SectionPreview(*Draw2D2).CopyChosen(chosen, kCamMeasuredCopy)) {
        Draw2D2->SetBoolProp(QStringLiteral("ShowVectors"), false);
        core::mainWindow()->Draw2D1().LoadPseqName(chosen);
    }
    RefreshMeasuredPreview();
}

void frmCamEval::RefreshNominalPreview()
{
    core::SectionPreview(*Draw2D1).RefreshWithOrigin(lstNom->currentRow() >= 0, kCamNominalCopy,
                                                     plotwerk::colorcode::kGreen, core::CurrentWorkPlane);
    Draw2D1->update();
}

void frmCamEval::RefreshMeasuredPreview()
{
    core::SectionPreview(*Draw2D2).RefreshWithOrigin(lstMea->currentRow() >= 0, kCamMeasuredCopy,
                                                     plotwerk::colorcode::kBlue, core::CurrentWorkPlane);
    Draw2D2->update();
}

cam::CamRunSettings frmCamEval::GatherRunSettings() const
{
    cam::CamRunSettings s;
    s.N = camChosen(lstNom);
    s.M = camChosen(lstMea);
    s.wpl = core::CurrentWorkPlane;
    s.camType = comboCamType->currentIndex();
    s.D = txtD->text();
    s.nomType = comboNomType->currentIndex();
    s.nomAng = txtNomAng->text();
    s.centreZero = comboCentreZero->currentIndex();
    s.centreCircle = comboCentreZeroCir->currentIndex() >= 0 ? comboCentreZeroCir->currentText() : QString();
    s.liftZero = comboLiftZero->currentIndex();
    s.liftZeroVal = txtLiftZeroVal->text();
    s.angleZero = comboAngleZero->currentIndex();
    s.filter = chkFilter->isChecked();
    s.filterCutOff = txtFilter->text();
    s.amp = txtAmp->text();
    return s;
}

bool frmCamEval::OKButton_Click()
{
    const cam::CamRunResult r = cam::CamEval(GatherRunSettings());
    if (!r.angleStatus.isEmpty())
        statusPanel[1]->setText(r.angleStatus);
    statusPanel[0]->setText(r.notes.join(QStringLiteral("; ")));
    core::mainWindow()->List_UpDate();
    core::mainWindow()->DrawP(false);
    return r.completed;
}
