#include "measuring/probe/frmPRBMain.h"

#include "common/savefile/SaveFileWrite.h"
#include "core/SectionPreview.h"
#include "core/modMath.h"
#include "core/modOthers_ui.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "measuring/probe/ProbeFolder.h"
#include "measuring/probe/frmPRBNew.h"
#include "platform/msgbox/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

frmPRBMain::frmPRBMain(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Probe Configuration"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    File1 = new QListWidget(this);
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
    File1->setFixedSize(153, 240);
    Frame1 = new QGroupBox(QStringLiteral("Management"), this);
    cmdNew = new QPushButton(QStringLiteral("New"), Frame1);
    cmdEdit = new QPushButton(QStringLiteral("Edit"), Frame1);
    cmdDelete = new QPushButton(QStringLiteral("Delete"), Frame1);
    cmdCopy = new QPushButton(QStringLiteral("Make Copy"), Frame1);
    auto* buttons = new QVBoxLayout(Frame1);
    for (QPushButton* b : {cmdNew, cmdEdit, cmdDelete, cmdCopy}) {
        b->setMinimumHeight(41);
        buttons->addWidget(b);
    }
    Draw2D1 = new plotwerk::Draw2D(this);
    Draw2D1->setFixedSize(257, 249);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    OKButton = new QPushButton(QStringLiteral("OK"), this);

    auto* row = new QHBoxLayout;
    row->addWidget(File1);
    row->addWidget(Frame1);
    row->addWidget(Draw2D1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(File1, &QListWidget::currentRowChanged, this, [this] { File1_Click(); });
    connect(cmdNew, &QPushButton::clicked, this, &frmPRBMain::cmdNew_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmPRBMain::cmdEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmPRBMain::cmdDelete_Click);
    connect(cmdCopy, &QPushButton::clicked, this, &frmPRBMain::cmdCopy_Click);
    connect(OKButton, &QPushButton::clicked, this, &frmPRBMain::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    engine::CentreOnScreen(*this);
    core::SectionPreview(*Draw2D1).SetUp();
    modMath::MakeNestedDirs(probe::ConfigurationFolder());
    refreshList();
    modOthers::SelectFileInListBox(*File1, probe::CurrentConfiguration());
}

QString frmPRBMain::SelectedName() const
{
    const QListWidgetItem* item = File1->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void frmPRBMain::refreshList()
{
    const QString was = SelectedName();
    const QSignalBlocker quiet(File1);
    File1->clear();
    File1->addItems(probe::ConfigurationNames());
    if (!was.isEmpty())
        modOthers::SelectFileInListBox(*File1, was);
}

void frmPRBMain::File1_Click()
{
    const QString name = SelectedName();
    if (name.isEmpty())
        return;
    QString reason;
    if (!cfg_.Load(probe::ConfigurationPath(name), &reason))
        engine::ReportFailure(reason, platform::vbExclamation);
    cfg_.DrawCFG(*Draw2D1, name);
}

void frmPRBMain::cmdNew_Click()
{
    EditName.clear();
    frmPRBNew editor(EditName, this);
    editor.exec();
    refreshList();
}

void frmPRBMain::cmdEdit_Click()
{
    const QString name = SelectedName();
    if (name.isEmpty())
        return;
    EditName = name;
    {
        frmPRBNew editor(EditName, this);
        if (!editor.Loaded())
            return;
        editor.exec();
    }
    refreshList();
    cfg_.Load(probe::ConfigurationPath(EditName));
    cfg_.DrawCFG(*Draw2D1, EditName);
    modOthers::SelectFileInListBox(*File1, EditName);
}

void frmPRBMain::cmdDelete_Click()
{
    const QString name = SelectedName();
    if (name.isEmpty())
        return;
    if (platform::MsgBox(QStringLiteral("Delete ") + name + QStringLiteral(" ?"), platform::vbYesNo) != platform::vbYes)
        return;
    if (!QFile::remove(probe::ConfigurationPath(name)))
        engine::ReportFailure(QStringLiteral("The file \"%1\" cannot be deleted.").arg(name), platform::vbExclamation);
    refreshList();
}

void frmPRBMain::cmdCopy_Click()
{
    const QString name = SelectedName();
    if (name.isEmpty())
        return;
    bool cancelled = false;
    const QString answer = platform::InputBox(QStringLiteral("New Name:"), QString(), QString(), &cancelled);
    if (cancelled || answer.isEmpty())
        return;
    QString why;
    if (!probe::AcceptConfigurationName(answer, &why)) {
        engine::ReportFailure(why, platform::vbExclamation);
        return;
    }
    const QString from = probe::ConfigurationPath(name);
    const QString to = probe::ConfigurationFolder() + answer + probe::kProbeExtension;
    if (QFileInfo(from) == QFileInfo(to)) {
        engine::ReportFailure(QStringLiteral("A configuration cannot be copied onto itself."), platform::vbExclamation);
        return;
    }
    if (QFile::exists(to)) {
        if (platform::MsgBox(QStringLiteral("Replace ") + answer + probe::kProbeExtension + QStringLiteral(" ?"),
                             platform::vbYesNo | platform::vbQuestion) != platform::vbYes)
            return;
    }
    // Through a temporary file: a failed copy leaves an old file of that name whole.
    QFile source(from);
    QSaveFile target(to);
    const bool read = source.open(QIODevice::ReadOnly);
    const QByteArray content = read ? source.readAll() : QByteArray();
    if (!read || source.error() != QFileDevice::NoError)
        engine::ReportFailure(QStringLiteral("The configuration \"%1\" cannot be read: %2").arg(from, source.errorString()),
                              platform::vbExclamation);
    else if (!savefile::Open(target) || !savefile::WriteAll(target, content) || !target.commit())
        engine::ReportFailure(
            QStringLiteral("The configuration cannot be copied to \"%1\": %2").arg(to, target.errorString()),
            platform::vbExclamation);
    refreshList();
}

void frmPRBMain::OKButton_Click()
{
    const QString name = SelectedName();
    if (!name.isEmpty())
        probe::SetCurrentConfiguration(name);
    accept();
}

namespace probe {

bool ChangeProbeConfiguration(QWidget* owner, clsPRBCFG& cfg, plotwerk::Draw2D& preview)
{
    {
        frmPRBMain manager(owner);
        manager.exec();
    }
    clsPRBCFG loaded;
    if (!LoadCurrentConfiguration(loaded))
        return false;
    cfg = loaded;
    cfg.DrawCFG(preview, cfg.CfgName);
    return true;
}

} // namespace probe
