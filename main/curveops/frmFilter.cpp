#include "curveops/frmFilter.h"

#include "core/AppSettings.h"
#include "core/ExpressionBuilderEntry.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_text.h"
#include "curveops/CurveFilter.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace curveops {
namespace {

QString filterDecimalsText(double v)
{
    return modOthers::ShownNumber(v);
}

} // namespace

frmFilter::frmFilter(QWidget* parent) : EngineCurveDialog(engine::OptionPictures{}, parent)
{
    using engine::KeyText;
    const NamesFrame names = namesFrame({QStringLiteral("FILT01"), QStringLiteral("Names")},
                                        {QStringLiteral("FILT02"), QStringLiteral("Initial curve")},
                                        {QStringLiteral("FILT03"), QStringLiteral("Result curve")});
    Frame3 = names.frame;
    Command1 = names.equal;
    options->hide();  // the filter has no curve options

    Frame1 = new QGroupBox(KeyText(QStringLiteral("FILT04"), QStringLiteral("Filter")), this);
    auto* typeLabel = new QLabel(KeyText(QStringLiteral("FILT05"), QStringLiteral("Filter Type")), Frame1);
    Combo1 = new QComboBox(Frame1);
    Combo1->addItems({KeyText(QStringLiteral("FILT08"), QStringLiteral("Low pass")),
                      KeyText(QStringLiteral("FILT09"), QStringLiteral("High pass")),
                      KeyText(QStringLiteral("FILT10"), QStringLiteral("Band pass"))});
    labUpperLimit = new QLabel(KeyText(QStringLiteral("FILT06"), QStringLiteral("Upper Limit [Hz]")), Frame1);
    txtUpperLimit = new QLineEdit(QStringLiteral("50"), Frame1);
    cmdLUp = new QPushButton(QStringLiteral("L"), Frame1);
    labLowerLimit = new QLabel(KeyText(QStringLiteral("FILT07"), QStringLiteral("Lower Limit [Hz]")), Frame1);
    txtLowerLimit = new QLineEdit(Frame1);
    cmdLLo = new QPushButton(QStringLiteral("L"), Frame1);
    for (QLineEdit* box : {txtUpperLimit, txtLowerLimit}) {
        box->setAlignment(Qt::AlignRight);
        core::AttachExpressionBuilder(box);
    }
    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(typeLabel, 0, 0);
    grid->addWidget(Combo1, 0, 1, 1, 2);
    grid->addWidget(labUpperLimit, 1, 0);
    grid->addWidget(txtUpperLimit, 1, 1);
    grid->addWidget(cmdLUp, 1, 2);
    grid->addWidget(labLowerLimit, 2, 0);
    grid->addWidget(txtLowerLimit, 2, 1);
    grid->addWidget(cmdLLo, 2, 2);
    Command2 = new QPushButton(KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);
    for (QPushButton* b : {Command1, cmdLUp, cmdLLo, Command2})
        b->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame3);
    layout->addWidget(Frame1);
    layout->addLayout(engine::ButtonRow(Command2, OKButton));

    connect(Command1, &QPushButton::clicked, this, [this] { txtResCurve->setText(txtInitCurve->text()); });
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this] { Combo1_Click(); });
    connect(cmdLUp, &QPushButton::clicked, this, [this] { cmdL_Click(true); });
    connect(cmdLLo, &QPushButton::clicked, this, [this] { cmdL_Click(false); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    const QString current = core::mainWindow()->Draw2D1().GetPSeqName();
    loadCommon(QStringLiteral("FILT08"), current);
    txtResCurve->setText(current + QStringLiteral("-f"));
    Combo1->setCurrentIndex(0);
    Combo1_Click();
    engine::CentreOnScreen(*this);
}

void frmFilter::Combo1_Click()
{
    const int type = Combo1->currentIndex();
    for (QWidget* w : {static_cast<QWidget*>(labUpperLimit), static_cast<QWidget*>(txtUpperLimit),
                       static_cast<QWidget*>(cmdLUp)})
        w->setVisible(type != 1);
    for (QWidget* w : {static_cast<QWidget*>(labLowerLimit), static_cast<QWidget*>(txtLowerLimit),
                       static_cast<QWidget*>(cmdLLo)})
        w->setVisible(type != 0);
}

void frmFilter::cmdL_Click(bool upper)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    d.LoadPseqName(txtInitCurve->text());
    const double length = d.Perimeter(false);
    const QString prompt = QStringLiteral("Input filter length in linear units (L =") + filterDecimalsText(length) +
                           (upper ? QStringLiteral(") def for 50 Hz") : QStringLiteral(") def. for 50 Hz"));
    const QString answer = platform::InputBox(prompt, QString(), filterDecimalsText(length / 50));
    if (answer.trimmed().isEmpty())
        return;
    const modOthers::ExpressionValue wave = modOthers::EvaluateExpression(answer);
    if (wave.isError() || wave.toDouble() == 0)
        return;
    (upper ? txtUpperLimit : txtLowerLimit)->setText(filterDecimalsText(length / wave.toDouble()));
}

bool frmFilter::OKButton_Click()
{
    if (selectInitialCurve() < 3) {
        platform::MsgBox(QStringLiteral("Minimum 3 points are needed!"), platform::vbCritical);
        return false;
    }
    const QString type = QString::number(Combo1->currentIndex());
    const QString problem = FilterLimitProblem(type, txtUpperLimit->text(), txtLowerLimit->text());
    if (!problem.isEmpty()) {
        platform::MsgBox(problem, platform::vbCritical);
        return false;
    }
    if (!CurveFFilter(txtInitCurve->text(), txtResCurve->text(), QStringLiteral("Y"), QStringLiteral("polar"), type,
                      txtUpperLimit->text(), txtLowerLimit->text()))
        return false;
    engine::RecordMacro(QStringLiteral("FFilter"), QStringLiteral("Start"), txtInitCurve->text(), txtResCurve->text(),
                        QStringLiteral("Y"), QStringLiteral("polar"), type,
                        engine::WithDecimalPoint(txtUpperLimit->text()), engine::WithDecimalPoint(txtLowerLimit->text()));
    engine::RecordMacro(QStringLiteral("FFilter"), QStringLiteral("End"));
    core::mainWindow()->List_UpDate();
    accept();
    return true;
}

} // namespace curveops
