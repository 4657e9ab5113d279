#include "macro/frmExpressionBuilder.h"

#include "core/AppSettings.h"
#include "core/ExpressionBuilderEntry.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_text.h"
#include "drawcontrol/Draw2D.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString shown(double v)
{
    return modOthers::ShownNumber(v);
}

QString describe(const QString& variable)
{
    static const std::pair<const char*, const char*> texts[] = {
        {"X", "Value of the X co-ordinate of "}, {"Y", "Value of the Y co-ordinate of "},
        {"Z", "Value of the Z co-ordinate of "}, {"I", "Value of the cosine I of the  "},
        {"J", "Value of the cosine J of the  "}, {"K", "Value of the cosine K of the  "},
        {"PR", "Value of the polar radius to "},  {"PA", "Value of the polar angle to "}};
    for (const auto& [v, t] : texts)
        if (variable == QLatin1String(v))
            return QString::fromLatin1(t);
    return QString();
}


} // namespace

frmExpressionBuilder::frmExpressionBuilder(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmExpressionBuilder"));
    List1 = new QListWidget(this);
    List2 = new QListWidget(this);
    const char* ops[] = {"+", "-", "X", "/"};
    auto* opRow = new QHBoxLayout;
    for (int k = 0; k < 4; ++k) {
        Command1[static_cast<size_t>(k)] = new QPushButton(QString::fromLatin1(ops[k]), this);
        opRow->addWidget(Command1[static_cast<size_t>(k)]);
        connect(Command1[static_cast<size_t>(k)], &QPushButton::clicked, this, [this, k] { Command1_Click(k); });
    }
    Command2 = new QPushButton(QStringLiteral("Add"), this);
    Command3 = new QPushButton(QStringLiteral("Clear"), this);
    Command4 = new QPushButton(QStringLiteral("Show Variables"), this);
    auto* value = new QGroupBox(QStringLiteral("Value"), this);
    Label1 = new QLabel(value);
    Label2 = new QLabel(value);
    auto* valueLayout = new QVBoxLayout(value);
    valueLayout->addWidget(Label1);
    valueLayout->addWidget(Label2);
    Text1 = new QLineEdit(this);
    Text1->setStyleSheet(QStringLiteral("color: blue"));
    Label3 = new QLabel(QStringLiteral("Current Expression Value: "), this);
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(List1, 0, 0, 3, 1);
    grid->addWidget(List2, 0, 1, 3, 1);
    grid->addLayout(opRow, 0, 2);
    grid->addWidget(Command2, 1, 2);
    grid->addWidget(Command3, 2, 2);
    grid->addWidget(value, 3, 0, 1, 3);
    grid->addWidget(Text1, 4, 0, 1, 3);
    grid->addWidget(Label3, 5, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command4);
    buttons->addStretch();
    buttons->addWidget(CancelButton);
    buttons->addWidget(OKButton);
    grid->addLayout(buttons, 6, 0, 1, 3);

    // Form_Load: the points, lines and circles in store order; the current element stays.
    if (core::MainWindowLink* main = core::mainWindow()) {
        plotwerk::Draw2D& d = main->Draw2D1();
        const QString current = d.GetPSeqName();
        for (int i = 1; i <= d.CountPSeq(); ++i) {
            d.LoadPseq(i);
            const QString type = d.GetStringProp(QStringLiteral("EleType"));
            if (type == QLatin1String("LIN") || type == QLatin1String("PNT") || type == QLatin1String("CIR"))
                List1->addItem(d.GetPSeqName());
        }
        if (!current.isEmpty())
            d.LoadPseqName(current);
    }
    List2->addItems({"X", "Y", "Z", "A", "I", "J", "K", "PR", "PA"});

    connect(List1, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    connect(List2, &QListWidget::itemClicked, this, [this] { List2_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    Text1->setText(core::ExpressionText);
    Text1_Change();
}

void frmExpressionBuilder::List2_Click()
{
    const QListWidgetItem* element = List1->currentItem();
    const QListWidgetItem* variable = List2->currentItem();
    if (!element || !variable)
        return;
    const QString text = describe(variable->text());
    if (!text.isEmpty())
        Label1->setText(text + element->text());
    const modOthers::ExpressionValue v =
        modOthers::EvaluateExpression(element->text() + QLatin1Char('.') + variable->text());
    Label2->setText(v.isError() ? QStringLiteral("Error") : shown(v.toDouble()));
}

void frmExpressionBuilder::Command1_Click(int index)
{
    static const char ops[] = {'+', '-', '*', '/'};
    if (index >= 0 && index < 4)
        Text1->setText(Text1->text() + QLatin1Char(ops[index]));
}

void frmExpressionBuilder::Command2_Click()
{
    const QListWidgetItem* element = List1->currentItem();
    const QListWidgetItem* variable = List2->currentItem();
    if (element && variable)
        Text1->setText(Text1->text() + element->text() + QLatin1Char('.') + variable->text());
}

void frmExpressionBuilder::Command3_Click() { Text1->clear(); }

void frmExpressionBuilder::Command4_Click()
{
    QString text = QStringLiteral("List of the real variables:\r\n\r\n");
    core::MainWindowLink* main = core::mainWindow();
    for (int n = 1; n <= 5; ++n)
        text += QStringLiteral("MacroVar%1=%2\r\n").arg(n).arg(shown(main ? main->MacroVar(n) : 0.0));
    text += QStringLiteral("\r\n(You are allowed to use MacroVarN in the expressions)");
    platform::MsgBox(text, platform::vbOKOnly);
}

void frmExpressionBuilder::Text1_Change()
{
    const modOthers::ExpressionValue v = modOthers::EvaluateExpression(Text1->text());
    Label3->setText(v.isError() ? QStringLiteral("Error in expression!")
                                : QStringLiteral("Current value of the expression : ") + shown(v.toDouble()));
}

void frmExpressionBuilder::OKButton_Click()
{
    core::ExpressionText = Text1->text();
    accept();
}

namespace macro {

void InstallExpressionBuilder()
{
    core::ExpressionBuilderEntry() = [](QWidget* owner, QString& text) {
        core::ExpressionText = text;
        frmExpressionBuilder builder(owner);
        const bool ok = builder.exec() == QDialog::Accepted;
        text = core::ExpressionText;
        return ok;
    };
}

} // namespace macro
