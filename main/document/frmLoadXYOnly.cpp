#include "document/frmLoadXYOnly.h"

#include "core/ProgramValues.h"
#include "document/XyOnlyReader.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace document {

frmLoadXYOnly::frmLoadXYOnly(QWidget* parent) : QDialog(parent)
{
    using engine::KeyText;
    setWindowTitle(KeyText(QStringLiteral("XYONLY00"), QStringLiteral("Import of XY Points Only")));
    labFileName = new QLabel(this);
    labFileName->setFrameShape(QFrame::Panel);
    labFileName->setFrameShadow(QFrame::Sunken);
    labFileName->setMinimumWidth(320);
    Command1 = new QPushButton(this);
    Command1->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    Command1->setToolTip(KeyText(QStringLiteral("G39"), QStringLiteral("Choose the file")));
    Label2 = new QLabel(KeyText(QStringLiteral("XYONLY01"), QStringLiteral("Number of initial lines to discard")), this);
    Text2 = new QLineEdit(QStringLiteral("1"), this);
    Text2->setAlignment(Qt::AlignRight);
    Check1 = new QCheckBox(KeyText(QStringLiteral("G38"), QStringLiteral("Ask for file name")), this);
    Check1->setVisible(core::MacroRecordingFlag);
    OKButton = new QPushButton(KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    OKButton->setEnabled(false);
    CancelButton = new QPushButton(KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);
    CD1.Filter = QStringLiteral("File TXT (*.TXT)|*.txt|File CSV (*.CSV)|*.csv|Tutti file (*.*)|*.*");

    auto* grid = new QGridLayout(this);
    grid->addWidget(labFileName, 0, 0, 1, 2);
    grid->addWidget(Command1, 0, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Text2, 1, 1, 1, 2);
    grid->addWidget(Check1, 2, 0, 1, 3);
    grid->addLayout(engine::ButtonRow(CancelButton, OKButton), 3, 0, 1, 3);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    engine::CentreOnScreen(*this);
}

bool frmLoadXYOnly::ChooseFile()
{
    if (!CD1.ShowOpen(this)) {
        labFileName->clear();
        if (core::MacroRunningFlag)
            core::MacroAbortFlag = true;
        return false;
    }
    labFileName->setText(CD1.FileName);
    return true;
}

void frmLoadXYOnly::Command1_Click() { OKButton->setEnabled(ChooseFile()); }

void frmLoadXYOnly::OKButton_Click()
{
    if (labFileName->text().isEmpty())
        return;
    bool ok = false;
    const double lines = numtext::ParseUserNumber(Text2->text(), &ok);
    qint32 discard = 0;
    if (!ok || !numtext::RoundToInt32(numtext::RoundHalfEven(lines), &discard)) {
        platform::MsgBox(engine::KeyText(QStringLiteral("G35"), QStringLiteral("Please enter a number!")),
                         platform::vbExclamation);
        Text2->setFocus();
        return;
    }
    LoadXYOnly(labFileName->text(), discard);
    engine::RecordMacro(QStringLiteral("LoadXYOnly"), QStringLiteral("Start"), labFileName->text(),
                        QString::number(discard), Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    engine::RecordMacro(QStringLiteral("LoadXYOnly"), QStringLiteral("End"));
    accept();
}

} // namespace document
