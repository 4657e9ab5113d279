#include "macro/frmShell.h"

#include "core/ProgramValues.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "macro/ShellCommand.h"
#include "platform/msgbox/MsgBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmShell::frmShell(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmShell"));
    setWindowTitle(QStringLiteral("Execute Shell command"));
    auto* frame = new QGroupBox(QStringLiteral("Shell command"), this);
    Text1 = new QLineEdit(frame);
    Text1->setMinimumWidth(360);
    Command1 = new QPushButton(QStringLiteral("..."), frame);
    Check1 = new QCheckBox(QStringLiteral("Wait"), frame);
    Check2 = new QCheckBox(QStringLiteral("Hide"), frame);
    Check3 = new QCheckBox(QStringLiteral("Execute now!"), frame);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(Text1, 0, 0, 1, 3);
    grid->addWidget(Command1, 0, 3);
    grid->addWidget(Check1, 1, 0);
    grid->addWidget(Check2, 1, 1);
    grid->addWidget(Check3, 1, 2);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));

    CommonDialog1.Filter = QStringLiteral("Executable files (*.EXE)|*.exe|All files (*.*)|*.*");
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void frmShell::Check1_Click()
{
    if (Check1->isChecked())
        Check2->setChecked(false);
    Check2->setEnabled(!Check1->isChecked());
}

void frmShell::Command1_Click()
{
    if (CommonDialog1.ShowOpen(this))
        Text1->setText(CommonDialog1.FileName);
}

void frmShell::OKButton_Click()
{
    const QString line = Text1->text();
    if (line.trimmed().isEmpty()) {
        platform::MsgBox(QStringLiteral("No Shell command inserted!"), platform::vbInformation);
        return;
    }
    // The macro line has no quoting: a comma would cut the command short at replay.
    if (core::MacroRecordingFlag && line.contains(QLatin1Char(','))) {
        platform::MsgBox(QStringLiteral("A shell command in a macro cannot contain a comma."), platform::vbExclamation);
        return;
    }
    const QString wait = Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    const QString hide = Check2->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    engine::RecordMacro(QStringLiteral("ExecuteShellCommand"), QStringLiteral("Start"), line, wait, hide);
    engine::RecordMacro(QStringLiteral("ExecuteShellCommand"), QStringLiteral("End"));
    if (Check3->isChecked()) {
        const macro::ShellResult r = macro::RunShellLine(line, Check1->isChecked());
        if (!r.started)
            engine::ReportFailure(QStringLiteral("The command \"%1\" could not be run: %2").arg(line, r.error));
    }
    accept();
}
