#include "measuring/probe/frmSeparateOnTip.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/SectionPreview.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "measuring/probe/ProbeFolder.h"
#include "measuring/probe/frmPRBMain.h"
#include "measuring/probe/modTipManagment.h"
#include "platform/msgbox/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmSeparateOnTip::frmSeparateOnTip(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Separate on Tip"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    Frame1 = new QGroupBox(QStringLiteral("Parameters"), this);
    Combo1 = new QComboBox(Frame1);
    Option1[0] = new QRadioButton(QStringLiteral("Internal"), Frame1);
    Option1[1] = new QRadioButton(QStringLiteral("External"), Frame1);
    Check1 = new QCheckBox(QStringLiteral("Overlap begin/end"), Frame1);
    labDelay = new QLabel(QStringLiteral("Dealy for tip  change"), Frame1);
    txtDelay = new QLineEdit(Frame1);
    txtDelay->setAlignment(Qt::AlignRight);
    labDelayDeg = new QLabel(QStringLiteral("deg"), Frame1);
    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(Combo1, 0, 0, 1, 3);
    grid->addWidget(Option1[0], 1, 0, 1, 3);
    grid->addWidget(Option1[1], 2, 0, 1, 3);
    grid->addWidget(Check1, 3, 0, 1, 3);
    grid->addWidget(labDelay, 4, 0);
    grid->addWidget(txtDelay, 4, 1);
    grid->addWidget(labDelayDeg, 4, 2);

    Frame2 = new QGroupBox(QStringLiteral("Probe configuration"), this);
    Draw2D1 = new plotwerk::Draw2D(Frame2);
    Draw2D1->setFixedSize(200, 200);
    cmdChangePrbCfg = new QPushButton(QStringLiteral("Change"), Frame2);
    auto* probeBox = new QVBoxLayout(Frame2);
    probeBox->addWidget(Draw2D1);
    probeBox->addWidget(cmdChangePrbCfg);

    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    auto* row = new QHBoxLayout;
    row->addWidget(Frame1);
    row->addWidget(Frame2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(cmdChangePrbCfg, &QPushButton::clicked, this, &frmSeparateOnTip::cmdChangePrbCfg_Click);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    engine::CentreOnScreen(*this);
    core::SectionPreview(*Draw2D1).SetUp();
    if (probe::LoadCurrentConfiguration(cfg_))
        cfg_.DrawCFG(*Draw2D1, cfg_.CfgName);
    Option1[1]->setChecked(true);
    Combo1->addItems({QStringLiteral("Polar selection"), QStringLiteral("Vector selection")});
    Combo1->setCurrentIndex(0);
    Combo1_Click();
    txtDelay->setText(QStringLiteral("0"));
}

void frmSeparateOnTip::Run(QWidget* owner)
{
    if (core::CurrentWorkPlane != QLatin1String("XY")) {
        engine::ReportFailure(QStringLiteral("Works only in XY plane!"), platform::vbExclamation);
        return;
    }
    frmSeparateOnTip dialog(owner);
    dialog.exec();
}

void frmSeparateOnTip::Combo1_Click()
{
    const bool polar = Combo1->currentIndex() == 0;
    Option1[0]->setVisible(polar);
    Option1[1]->setVisible(polar);
}

void frmSeparateOnTip::cmdChangePrbCfg_Click() { probe::ChangeProbeConfiguration(this, cfg_, *Draw2D1); }

int frmSeparateOnTip::OKButton_Click()
{
    core::MainWindowLink* link = core::mainWindow();
    const QString curve = link ? link->Draw2D1().GetPSeqName() : QString();
    QString why;
    const int count = modTipManagment::SeparateCurveOnTips(curve, cfg_.CfgName, Option1[0]->isChecked() ? 1 : -1,
                                                           txtDelay->text(), Check1->isChecked() ? 1 : 0,
                                                           Combo1->currentIndex(), &why);
    if (count == 0)
        engine::ReportFailure(why, platform::vbExclamation);
    accept();
    return count;
}
