#include "measuring/probe/frmSeparateOnTip.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "measuring/probe/ProbeFolder.h"
#include "measuring/probe/frmPRBMain.h"
#include "measuring/probe/modTipManagment.h"
#include "platform/msgbox/MsgBox.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmSeparateOnTip::frmSeparateOnTip(QWidget* parent)
    : QDialog(parent), frames_(this, QStringLiteral("Parameters"), QStringLiteral("Probe configuration"))
{
    setWindowTitle(QStringLiteral("Separate on Tip"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    Frame1 = frames_.parameters;
    Combo1 = frames_.selection;
    Option1[0] = frames_.side[0];
    Option1[1] = frames_.side[1];
    Check1 = frames_.overlap;
    labDelay = frames_.labDelay;
    txtDelay = frames_.txtDelay;
    labDelayDeg = frames_.labDelayDeg;
    Frame2 = frames_.probeFrame;
    Draw2D1 = frames_.preview;
    cmdChangePrbCfg = frames_.change;

    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    auto* row = new QHBoxLayout;
    row->addWidget(Frame1);
    row->addWidget(Frame2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdChangePrbCfg, &QPushButton::clicked, this, &frmSeparateOnTip::cmdChangePrbCfg_Click);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    engine::CentreOnScreen(*this);
    if (probe::LoadCurrentConfiguration(cfg_))
        cfg_.DrawCFG(*Draw2D1, cfg_.CfgName);
}

void frmSeparateOnTip::Run(QWidget* owner)
{
    frmSeparateOnTip dialog(owner);
    dialog.exec();
}

void frmSeparateOnTip::Combo1_Click() { frames_.SelectionChanged(); }

void frmSeparateOnTip::cmdChangePrbCfg_Click() { probe::ChangeProbeConfiguration(this, cfg_, *Draw2D1); }

int frmSeparateOnTip::OKButton_Click()
{
    core::MainWindowLink* link = core::mainWindow();
    const QString curve = link ? link->Draw2D1().GetPSeqName() : QString();
    QString why;
    const int count = modTipManagment::SeparateCurveOnTips(curve, cfg_.CfgName, frames_.SideSign(),
                                                           txtDelay->text(), frames_.OverlapFlag(),
                                                           Combo1->currentIndex(), &why, core::CurrentWorkPlane);
    if (count == 0)
        engine::ReportFailure(why, platform::vbExclamation);
    accept();
    return count;
}
