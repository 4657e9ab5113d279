#include "macro/frmLoadVars.h"

#include "core/ProgramValues.h"
#include "document/XyOnlyReader.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

frmLoadVars::frmLoadVars(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLoadVars"));
    setWindowTitle(QStringLiteral("Loading Variables from file"));
    labFileName = new QLabel(this);
    labFileName->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    labFileName->setMinimumWidth(320);
    Command1 = new QPushButton(QStringLiteral("..."), this);
    Command1->setToolTip(engine::KeyText(QStringLiteral("G39"), QStringLiteral("Choose the file")));
    Check1 = new QCheckBox(engine::KeyText(QStringLiteral("G38"), QStringLiteral("Ask for file name")), this);
    Check1->setVisible(core::MacroRecordingFlag);
    Label1 = new QLabel(QStringLiteral("Max 10 values in 1 line (Example for format : 123.432,12.875,10,7 ) ; After "
                                       "reading the file, use MacroVar1, MacroVar2 ... in the blue fields!"),
                        this);
    Label1->setWordWrap(true);
    OKButton = new QPushButton(engine::KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    CancelButton = new QPushButton(engine::KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);
    OKButton->setEnabled(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(labFileName, 0, 0);
    grid->addWidget(Command1, 0, 1);
    grid->addWidget(Check1, 1, 0, 1, 2);
    grid->addWidget(Label1, 2, 0, 1, 2);
    grid->addLayout(engine::ButtonRow(CancelButton, OKButton), 3, 0, 1, 2);

    CD1.Filter = QStringLiteral("File TXT (*.TXT)|*.txt|File CSV (*.CSV)|*.csv|Tutti file (*.*)|*.*");
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmLoadVars::ChooseFile()
{
    if (CD1.ShowOpen(this)) {
        labFileName->setText(CD1.FileName);
        return true;
    }
    if (core::MacroRunningFlag)
        core::MacroAbortFlag = true;
    labFileName->clear();
    return false;
}

void frmLoadVars::Command1_Click() { OKButton->setEnabled(ChooseFile()); }

void frmLoadVars::OKButton_Click()
{
    const QString path = labFileName->text();
    if (path.isEmpty())
        return;
    QString why;
    if (!document::LoadVars(path, &why)) {
        engine::ReportFailure(why, platform::vbExclamation); // nothing read, nothing recorded
        return;
    }
    engine::RecordMacro(QStringLiteral("LoadVars"), QStringLiteral("Start"), path,
                        Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    engine::RecordMacro(QStringLiteral("LoadVars"), QStringLiteral("End"));
    accept();
}
