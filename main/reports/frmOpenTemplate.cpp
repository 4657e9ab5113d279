#include "reports/frmOpenTemplate.h"

#include "core/ProgramValues.h"
#include "document/CommonDialog.h"
#include "engine/DialogSupport.h"
#include "platform/paths/UserFolders.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmOpenTemplate::frmOpenTemplate(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(engine::KeyText(QStringLiteral("RTO01"), QStringLiteral("Open template")));
    const QString shippedMark = engine::KeyText(QStringLiteral("RTO04"), QStringLiteral("shipped"));
    List1 = new QListWidget(this);
    const platform::UserFolders files(core::ProgramFolder);
    for (const platform::UserFile& f : files.list(QStringLiteral("Reports"), {QStringLiteral("*.xml")})) {
        auto* item = new QListWidgetItem(f.shipped ? QStringLiteral("%1  (%2)").arg(f.name, shippedMark) : f.name, List1);
        item->setData(Qt::UserRole, f.path);
        item->setToolTip(f.path);
    }
    if (List1->count() > 0)
        List1->setCurrentRow(0);
    cmdOpen = new QPushButton(engine::KeyText(QStringLiteral("RTO02"), QStringLiteral("Open")), this);
    cmdOther = new QPushButton(engine::KeyText(QStringLiteral("RTO03"), QStringLiteral("Other file...")), this);
    CancelButton = new QPushButton(engine::KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);
    cmdOpen->setDefault(true);
    cmdOpen->setEnabled(List1->count() > 0);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOther);
    buttons->addStretch(1);
    buttons->addWidget(cmdOpen);
    buttons->addWidget(CancelButton);
    auto* all = new QVBoxLayout(this);
    all->addWidget(List1);
    all->addLayout(buttons);

    connect(cmdOpen, &QPushButton::clicked, this, &frmOpenTemplate::cmdOpen_Click);
    connect(cmdOther, &QPushButton::clicked, this, &frmOpenTemplate::cmdOther_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(List1, &QListWidget::itemDoubleClicked, this, &frmOpenTemplate::cmdOpen_Click);
    resize(420, 320);
}

void frmOpenTemplate::cmdOpen_Click()
{
    const QListWidgetItem* item = List1->currentItem();
    if (!item)
        return;
    chosen_ = item->data(Qt::UserRole).toString();
    accept();
}

void frmOpenTemplate::cmdOther_Click()
{
    const platform::UserFolders files(core::ProgramFolder);
    document::CommonDialog cd;
    cd.Filter = QStringLiteral("Report Template (*.XML)|*.xml|Tutti file (*.*)|*.*");
    cd.InitDir = files.userPath(QStringLiteral("Reports"));
    if (!cd.ShowOpen(this))
        return;
    chosen_ = cd.FileName;
    accept();
}
