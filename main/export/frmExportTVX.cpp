#include "export/frmExportTVX.h"

#include "core/MainWindowLink.h"
#include "document/CommonDialog.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "export/PointExports.h"
#include "export/ScopeList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using engine::KeyText;

namespace {
const QString kUseProbeConfigurationKey = QStringLiteral("UseProbeConfiguration");
}

frmExportTVX::frmExportTVX(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(KeyText(QStringLiteral("EXPT"), QStringLiteral("Export Travex Points")));
    Frame1 = new QGroupBox(KeyText(QStringLiteral("EXPT01"), QStringLiteral("Export Options")), this);
    labExport = new QLabel(KeyText(QStringLiteral("EXPT0100"), QStringLiteral("Export")), Frame1);
    Combo1 = new QComboBox(Frame1);
    exports::FillScopeList(Combo1, QStringLiteral("EXPT01"));
    chkAPT = new QCheckBox(KeyText(QStringLiteral("EXPT02"), QStringLiteral("Export as APT")), Frame1);
    chkNPT = new QCheckBox(KeyText(QStringLiteral("EXPT03"), QStringLiteral("Export as NPT")), Frame1);
    chkScanNPT = new QCheckBox(KeyText(QStringLiteral("EXPT04"), QStringLiteral("Export as NPT for scanning")), Frame1);
    chkAPT->setChecked(true);
    chkScanNPT->setEnabled(false);
    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(labExport, 0, 0);
    grid->addWidget(Combo1, 0, 1);
    grid->addWidget(chkAPT, 1, 0, 1, 2);
    grid->addWidget(chkNPT, 2, 0, 1, 2);
    grid->addWidget(chkScanNPT, 3, 0, 1, 2);

    Frame2 = new QGroupBox(QStringLiteral("Probe configuration"), this);
    chkUsePrbCfg = new QCheckBox(QStringLiteral("Use Probe Configuration"), Frame2);
    cmdChangePrbCfg = new QPushButton(QStringLiteral("Change"), Frame2);
    auto* probe = new QVBoxLayout(Frame2);
    probe->addWidget(chkUsePrbCfg);
    probe->addWidget(cmdChangePrbCfg);
    Frame2->hide(); // below the dialog's client area as laid out: it never shows
    cmdChangePrbCfg->hide();

    CancelButton = new QPushButton(KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);
    OKButton = new QPushButton(KeyText(QStringLiteral("G07"), QStringLiteral("Save To...")), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(OKButton, &QPushButton::clicked, this, &frmExportTVX::OKButton_Click);
    connect(chkUsePrbCfg, &QCheckBox::clicked, this, &frmExportTVX::chkUsePrbCfg_Click);

    if (engine::DefaultsSetting(kUseProbeConfigurationKey) == QLatin1String("1")) {
        chkUsePrbCfg->setChecked(true);
        chkUsePrbCfg_Click();
    }
    engine::CentreOnScreen(*this);
}

void frmExportTVX::chkUsePrbCfg_Click()
{
    cmdChangePrbCfg->setVisible(false);
    engine::SaveDefaultsSetting(kUseProbeConfigurationKey,
                                chkUsePrbCfg->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

bool frmExportTVX::OKButton_Click()
{
    document::CommonDialog dialog;
    dialog.Filter = QStringLiteral("Travex DAT File (*.DAT)|*.dat|Tutti file (*.*)|*.*");
    if (!dialog.ShowSave(this))
        return false;
    bool written = false;
    QString why;
    if (!exports::ExportTravex(core::mainWindow()->Draw2D1(), dialog.FileName, Combo1->currentIndex(),
                               chkAPT->isChecked(), chkNPT->isChecked(), &written, &why)) {
        engine::ReportFailure(exports::PointExportFailure(why));
        return false;
    }
    accept();
    return true;
}
