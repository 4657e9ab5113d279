#include "curveops/frmAlign.h"

#include "core/ExpressionBuilderEntry.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modMath.h"
#include "core/modOthers_pick.h"
#include "curveops/AlignmentMotion.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "platform/numtext/NumText.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace curveops {
namespace {

const QString kAlignCommand = QStringLiteral("Alignment");
const QString kAlignInner = QStringLiteral("  Alignment");

QLineEdit* alignNumberBox(QWidget* parent)
{
    auto* box = new QLineEdit(QStringLiteral("0"), parent);
    box->setAlignment(Qt::AlignRight);
    box->setStyleSheet(QStringLiteral("color: blue"));
    core::AttachExpressionBuilder(box);
    return box;
}

// The half axes of the plane, entry k at k * 90 degrees from the first axis.
QStringList alignHalfAxes(const QString& plane)
{
    const AlignmentPlaneNames p = AlignmentPlaneOf(plane);
    return {"+" + p.a, "+" + p.b, "-" + p.a, "-" + p.b};
}

QString alignOriginKey(const QString& axis)
{
    return axis == QLatin1String("Y") ? QStringLiteral("ALG07")
           : axis == QLatin1String("Z") ? QStringLiteral("ALG08") : QStringLiteral("ALG06");
}

// A box's value: a number with the user's decimal sign (as the picks write it), or an expression.
modOthers::ExpressionValue alignBoxValue(const QString& text)
{
    double value = 0;
    if (engine::IsNumericText(text.trimmed(), &value))
        return value;
    return modOthers::EvaluateExpression(text);
}

// Redraws the drawing and highlights the picked element in red, which becomes current; false
// (reported) when it was deleted or renamed since the lists were filled.
bool alignShowPicked(const QString& name)
{
    core::MainWindowLink& main = *core::mainWindow();
    main.DrawP(false);
    if (!main.Draw2D1().LoadPseqName(name)) {
        engine::ReportFailure(QStringLiteral("The element \"%1\" is not in the document.").arg(name));
        return false;
    }
    modOthers::DrawElementHighlight(255);
    return true;
}

} // namespace

frmAlign::frmAlign(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(engine::KeyText(QStringLiteral("ALG"), QStringLiteral("Alignment")));
    const QString plane = core::CurrentWorkPlane;
    const AlignmentPlaneNames axes = AlignmentPlaneOf(plane);

    Frame1 = new QGroupBox(engine::KeyText(QStringLiteral("ALG01"), QStringLiteral("Rotation")), this);
    Label1 = new QLabel(engine::KeyText(QStringLiteral("ALG02"), QStringLiteral("Rotate")), Frame1);
    Combo1 = new QComboBox(Frame1);
    Label2 = new QLabel(engine::KeyText(QStringLiteral("ALG03"), QStringLiteral("to")), Frame1);
    Combo2 = new QComboBox(Frame1);
    Label3 = new QLabel(engine::KeyText(QStringLiteral("ALG04"), QStringLiteral("Rotation")), Frame1);
    Text1 = alignNumberBox(Frame1);
    Frame2 = new QGroupBox(engine::KeyText(QStringLiteral("ALG05"), QStringLiteral("Origins")), this);
    Label4 = new QLabel(engine::KeyText(alignOriginKey(axes.a), QStringLiteral("Origin %1 in").arg(axes.a)), Frame2);
    Combo3 = new QComboBox(Frame2);
    Label6 = new QLabel(engine::KeyText(QStringLiteral("ALG09"), QStringLiteral("Offset")), Frame2);
    Text2 = alignNumberBox(Frame2);
    Label5 = new QLabel(engine::KeyText(alignOriginKey(axes.b), QStringLiteral("Origin %1 in").arg(axes.b)), Frame2);
    Combo4 = new QComboBox(Frame2);
    Label7 = new QLabel(engine::KeyText(QStringLiteral("ALG09"), QStringLiteral("Offset")), Frame2);
    Text3 = alignNumberBox(Frame2);
    Command2 = new QPushButton(engine::KeyText(QStringLiteral("G08"), QStringLiteral("Apply")), this);
    Command1 = new QPushButton(engine::KeyText(QStringLiteral("G06"), QStringLiteral("Close")), this);

    auto* g1 = new QGridLayout(Frame1);
    g1->addWidget(Label1, 0, 0);
    g1->addWidget(Combo1, 0, 1);
    g1->addWidget(Label2, 0, 2);
    g1->addWidget(Combo2, 0, 3);
    g1->addWidget(Label3, 1, 0);
    g1->addWidget(Text1, 1, 1);
    auto* g2 = new QGridLayout(Frame2);
    g2->addWidget(Label4, 0, 0);
    g2->addWidget(Combo3, 0, 1);
    g2->addWidget(Label6, 0, 2);
    g2->addWidget(Text2, 0, 3);
    g2->addWidget(Label5, 1, 0);
    g2->addWidget(Combo4, 1, 1);
    g2->addWidget(Label7, 1, 2);
    g2->addWidget(Text3, 1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    layout->addLayout(buttons);
    engine::PlaceTopLeft(*this);

    // Load: the lists in store order, filled once.
    const plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    for (qint32 i = 1; i <= d.CountPSeq(); ++i) {
        const auto e = d.PeekPseq(i);
        if (!e)
            continue;
        if (e->EleType == QLatin1String("LIN"))
            Combo1->addItem(e->PSeqName);
        if (e->EleType == QLatin1String("LIN") || e->EleType == QLatin1String("CIR") ||
            e->EleType == QLatin1String("PNT")) {
            Combo3->addItem(e->PSeqName);
            Combo4->addItem(e->PSeqName);
        }
    }
    Combo1->setCurrentIndex(-1);
    Combo3->setCurrentIndex(-1);
    Combo4->setCurrentIndex(-1);
    Combo2->addItems(alignHalfAxes(plane));
    Combo2->setCurrentIndex(0);  // no line chosen yet: nothing to compute
    block_.add(kAlignCommand, {QStringLiteral("Start")});

    for (QLineEdit* box : {Text1, Text2, Text3})
        box->installEventFilter(this);
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this] { RotationClick(); });
    connect(Combo2, qOverload<int>(&QComboBox::activated), this, [this] { RotationClick(); });
    connect(Combo3, qOverload<int>(&QComboBox::activated), this, [this] { OriginClick(0); });
    connect(Combo4, qOverload<int>(&QComboBox::activated), this, [this] { OriginClick(1); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_ClickMacro(); });
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
}

bool frmAlign::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            TextLostFocus(box);
    return QDialog::eventFilter(watched, event);
}

void frmAlign::TextLostFocus(QLineEdit* box)
{
    const QString key = box == Text1 ? QStringLiteral("Rotate")
                        : box == Text2 ? QStringLiteral("OriginX") : QStringLiteral("OriginY");
    block_.add(kAlignInner, {key, box->text()});  // the recorder writes numbers with "."
}

bool frmAlign::SelectRotation(const QString& line, const QString& axis)
{
    const int i = Combo1->findText(line, Qt::MatchExactly);
    const int k = Combo2->findText(axis, Qt::MatchExactly);
    if (i < 0 || k < 0)
        return false;
    Combo1->setCurrentIndex(i);
    RotationClick();
    Combo2->setCurrentIndex(k);
    RotationClick();
    return true;
}

bool frmAlign::SelectOrigin(int which, const QString& name)
{
    QComboBox* combo = which == 0 ? Combo3 : Combo4;
    const int i = combo->findText(name, Qt::MatchExactly);
    if (i < 0)
        return false;
    combo->setCurrentIndex(i);
    OriginClick(which);
    return true;
}

void frmAlign::RotationClick()
{
    if (Combo1->currentIndex() < 0)
        return;
    if (!alignShowPicked(Combo1->currentText()))
        return;
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const AlignmentPlaneNames p = AlignmentPlaneOf(core::CurrentWorkPlane);
    const double theta = AlignmentAngleFromLine(d.GetDoubleProp(p.na), d.GetDoubleProp(p.nb), Combo2->currentIndex());
    Text1->setText(numtext::FileToUser(numtext::Format(theta, u"####0.000000")));
    block_.add(kAlignInner, {QStringLiteral("RotateSource"), Combo1->currentText(), Combo2->currentText()});
}

void frmAlign::OriginClick(int which)
{
    QComboBox* combo = which == 0 ? Combo3 : Combo4;
    if (combo->currentIndex() < 0)
        return;
    if (!alignShowPicked(combo->currentText()))
        return;
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const AlignmentPlaneNames p = AlignmentPlaneOf(core::CurrentWorkPlane);
    const double value = -d.GetDoubleProp(which == 0 ? p.a : p.b);
    (which == 0 ? Text2 : Text3)->setText(numtext::FileToUser(numtext::Format(value, u"####0.000000")));
    block_.add(kAlignInner, {which == 0 ? QStringLiteral("OriginSourceX") : QStringLiteral("OriginSourceY"),
                             combo->currentText()});
}

bool frmAlign::Command2_ClickMacro()
{
    // The three texts are read once: an expression naming an element sees it before the move.
    const auto angle = alignBoxValue(Text1->text());
    if (angle.isError()) {
        engine::ReportFailure(engine::KeyText(QStringLiteral("ALGM01"),
                                              QStringLiteral("The value is not a valid number or expression!")), 0);
        return false;
    }
    const auto dA = alignBoxValue(Text2->text());
    const auto dB = dA.isError() ? dA : alignBoxValue(Text3->text());
    if (dA.isError() || dB.isError()) {
        engine::ReportFailure(engine::KeyText(QStringLiteral("ALGM02"),
                                              QStringLiteral("The offset is not a valid number or expression!")), 0);
        return false;
    }
    const AlignmentMotion motion{angle.toDouble(), dA.toDouble(), dB.toDouble()};
    core::MainWindowLink& main = *core::mainWindow();
    AlignAllElements(main.Draw2D1(), core::CurrentWorkPlane, motion);
    AlignViewOffsets(main.DMovX(), main.DMovY(), motion);
    main.DrawP(false);
    if (core::MacroRecordingFlag) {
        block_.add(kAlignInner, {QStringLiteral("Created")});
        block_.add(kAlignCommand, {QStringLiteral("End")});
        block_.record();
        block_.add(kAlignCommand, {QStringLiteral("Start")});
        Text1->setText(QStringLiteral("0"));
        Text2->setText(QStringLiteral("0"));
        Text3->setText(QStringLiteral("0"));
    }
    return true;
}

} // namespace curveops
