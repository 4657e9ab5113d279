#include "macro/frmInputVar.h"

#include "core/MainWindowLink.h"
#include "core/modOthers_text.h"
#include "core/AppSettings.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The value as the dialog shows it: the "Decimals" pattern with the user's decimal sign;
// "0" for the "no value" marker.
QString shownValue(double v)
{
    if (v == -99999.9999)
        return QStringLiteral("0");
    return modOthers::ShownNumber(v);
}

} // namespace

frmInputVar::frmInputVar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInputVar"));
    setWindowTitle(QStringLiteral("Insert real variable request"));
    auto* frame = new QGroupBox(QStringLiteral("Variable number (MacroVarN)"), this);
    auto* row = new QHBoxLayout(frame);
    for (int k = 0; k < 5; ++k) {
        optVarNum[static_cast<size_t>(k)] = new QRadioButton(QString::number(k + 1), frame);
        row->addWidget(optVarNum[static_cast<size_t>(k)]);
        connect(optVarNum[static_cast<size_t>(k)], &QRadioButton::clicked, this, [this, k] { optVarNum_Click(k); });
    }
    optVarNum[0]->setChecked(true);
    txtVal = new QLineEdit(this);
    txtDef = new QLineEdit(this);
    txtMessage = new QLineEdit(this);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Value"), txtVal);
    form->addRow(QStringLiteral("Default"), txtDef);
    form->addRow(QStringLiteral("Message to show:"), txtMessage);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(form);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));

    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    optVarNum_Click(0);
    txtMessage->setText(QStringLiteral("Please input a number!"));
}

int frmInputVar::chosen() const
{
    for (int k = 0; k < 5; ++k)
        if (optVarNum[static_cast<size_t>(k)]->isChecked())
            return k + 1;
    return 1;
}

void frmInputVar::optVarNum_Click(int k)
{
    core::MainWindowLink* main = core::mainWindow();
    const QString text = shownValue(main ? main->MacroVar(k + 1) : 0.0);
    txtVal->setText(text);
    txtDef->setText(text);
}

void frmInputVar::OKButton_Click()
{
    double value = 0;
    if (!engine::IsNumericText(txtVal->text(), &value)) {
        platform::MsgBox(engine::KeyText(QStringLiteral("G35"), QStringLiteral("Please insert a valid number!")),
                         platform::vbOKOnly);
        txtVal->selectAll();
        txtVal->setFocus();
        return;
    }
    if (!engine::IsNumericText(txtDef->text()))
        txtDef->clear();
    const int n = chosen();
    if (core::MainWindowLink* main = core::mainWindow())
        main->MacroVar(n) = value;
    const QString message = QString(txtMessage->text()).replace(QLatin1Char(','), QLatin1Char(' '));
    engine::RecordMacro(QStringLiteral("AssignMacroVar"), QStringLiteral("Start"), QString::number(n), message,
                        engine::WithDecimalPoint(txtDef->text().trimmed()));
    engine::RecordMacro(QStringLiteral("AssignMacroVar"), QStringLiteral("End"));
    accept();
}
