#include "macro/frmWaitMacro.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

frmWaitMacro::frmWaitMacro(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmWaitMacro"));
    QString caption;
    if (core::MainWindowLink* main = core::mainWindow())
        caption = main->GetText(QStringLiteral("WAI01"));
    setWindowTitle(caption.isEmpty() ? QStringLiteral("Macro") : caption);

    Label1 = new QLabel(this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setMinimumWidth(360);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setVisible(false);
    ProgressBar1->setTextVisible(false);
    Command1 = new QPushButton(QStringLiteral("Stop"), this);
    Command2 = new QPushButton(QStringLiteral("Next Step"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1);
    layout->addLayout(buttons);
    setLayout(layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().right() - width(), screen->availableGeometry().top());
}

void frmWaitMacro::Command1_Click()
{
    core::MacroAbortFlag = true;
    if (core::MacroSingleStepFlag)
        core::MacroNextStepFlag = true;
}

void frmWaitMacro::Command2_Click() { core::MacroNextStepFlag = true; }
