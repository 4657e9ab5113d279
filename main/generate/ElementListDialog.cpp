#include "generate/ElementListDialog.h"

#include "engine/DialogSupport.h"
#include "generate/GenerateSupport.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using engine::KeyText;

namespace generate {

ElementListDialog::ElementListDialog(const QString& title, const QString& frameTitle,
                                     const std::function<bool(const QString&)>& take, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ObjList = new QListWidget(this);
    ObjList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Frame1 = new QGroupBox(frameTitle, this);
    Command1 = PickButton(Frame1);
    cmdApply = new QPushButton(KeyText(QStringLiteral("G08"), QStringLiteral("Apply")), this);
    cmdCancel = new QPushButton(KeyText(QStringLiteral("G06"), QStringLiteral("Close")), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ObjList);
    layout->addWidget(Frame1);
    layout->addLayout(engine::ButtonRow(cmdCancel, cmdApply));
    FillElementList(ObjList, take);
    connect(ObjList, &QListWidget::itemClicked, this, &ElementListDialog::ObjList_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ElementListDialog::ObjList_Click()
{
    cmdApply->setEnabled(true);
    ShowEntryAsActive(ObjList);
}

} // namespace generate
