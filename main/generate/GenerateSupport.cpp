#include "generate/GenerateSupport.h"

#include "core/AppSettings.h"
#include "core/ExpressionBuilderEntry.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "core/modOthers_pick.h"
#include "core/modOthers_text.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace generate {

bool FieldValue(const QString& text, double& value)
{
    bool ok = false;
    const double plain = numtext::ParseUserNumber(text.trimmed(), &ok);
    if (ok) {
        value = plain;
        return true;
    }
    const modOthers::ExpressionValue v = modOthers::EvaluateExpression(text);
    if (v.isError())
        return false;
    value = v.toDouble();
    return true;
}

bool ArgumentValues(std::initializer_list<QString> texts, std::initializer_list<double*> values)
{
    auto out = values.begin();
    for (const QString& t : texts) {
        if (!FieldValue(t, **out)) {
            QString why = QStringLiteral("The value \"%1\" cannot be evaluated.").arg(t);
            const QString reason = modOthers::EvaluateExpression(t).reason();
            if (!reason.isEmpty())
                why += QStringLiteral(" (") + reason + QLatin1Char(')');
            engine::ReportFailure(why);
            return false;
        }
        ++out;
    }
    return true;
}

QString ShownValue(double value)
{
    return numtext::Format(value, modOthers::DecimalsFormat(core::AppSettings.Decimals));
}

QString GeneratedShownValue(double value)
{
    return numtext::FileToUser(numtext::Format(value, u"###0.0000"));
}

bool ScaleNumberText(QString& text, double factor)
{
    bool ok = false;
    const double v = numtext::ParseUserNumber(text.trimmed(), &ok);
    if (!ok)
        return false;
    text = numtext::FileToUser(numtext::NumberText(v * factor));
    return true;
}

bool SourcePoint(plotwerk::ElementStore& store, const QString& name, const QString& plane, bool firstRow, double& a,
                 double& b)
{
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(plane);
    if (!ax || !store.LoadPseqName(name))
        return false;
    const QString type = store.GetStringProp(QStringLiteral("EleType"));
    plotwerk::Point p;
    if (type == QLatin1String("CRV")) {
        const int n = store.CountLines();
        if (n < 1)
            return false;
        store.GetLine(firstRow ? 1 : n, p.x, p.y, p.z, p.U, p.V, p.w, p.d, p.UT, p.LT);
    } else if (type == QLatin1String("PNT") || type == QLatin1String("CIR") || type == QLatin1String("LIN")) {
        p.x = store.GetDoubleProp(QStringLiteral("X"));
        p.y = store.GetDoubleProp(QStringLiteral("Y"));
        p.z = store.GetDoubleProp(QStringLiteral("Z"));
    } else {
        return false;
    }
    a = p.*(ax->p);
    b = p.*(ax->q);
    return true;
}

QStringList ElementNames(plotwerk::ElementStore& store, const std::function<bool(const QString& type)>& take)
{
    QStringList names;
    for (int i = 1; i <= store.CountPSeq(); ++i) {
        store.LoadPseq(i);
        if (take(store.GetStringProp(QStringLiteral("EleType"))))
            names << store.GetPSeqName();
    }
    return names;
}

void SetGeneratedCurveDefaults(plotwerk::ElementStore& store)
{
    modOthers::SetNewElementDefaults(store);
    store.SetBoolProp(QStringLiteral("ShowPoints"), false);
    store.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    store.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
}

void PlaneToModel(const QString& plane, double a, double b, double& x, double& y, double& z)
{
    plotwerk::Point p;
    if (const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(plane)) {
        p.*(ax->p) = a;
        p.*(ax->q) = b;
    }
    x = p.x;
    y = p.y;
    z = p.z;
}

bool ModelToPlane(const QString& plane, double x, double y, double z, double& a, double& b)
{
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(plane);
    if (!ax)
        return false;
    const plotwerk::Point p{x, y, z};
    a = p.*(ax->p);
    b = p.*(ax->q);
    return true;
}

CanvasBusy::CanvasBusy() : before_(core::PickDialogOpenFlag) { core::PickDialogOpenFlag = true; }

CanvasBusy::~CanvasBusy() { release(); }

void CanvasBusy::release()
{
    if (!held_)
        return;
    held_ = false;
    core::PickDialogOpenFlag = before_;
}

QLineEdit* NumberField(const QString& text, QWidget* parent)
{
    auto* field = new QLineEdit(text, parent);
    field->setAlignment(Qt::AlignRight);
    QPalette p = field->palette();
    p.setColor(QPalette::Text, QColor(0, 0, 192));
    field->setPalette(p);
    core::AttachExpressionBuilder(field);
    return field;
}

bool PickOnDrawing(QWidget* dialog, const QString& prompt, const core::PickResult* anchor, core::PickResult& picked)
{
    core::PickRequest request;
    request.prompt = prompt;
    request.cursor = anchor ? core::PickCursor::Cross : core::PickCursor::Target;
    request.dialog = dialog;
    if (anchor) {
        request.feedback = core::PickFeedback::RubberLine;
        request.anchorX = anchor->planeX;
        request.anchorY = anchor->planeY;
    }
    picked = core::mainWindow()->PickService().PickPosition(request);
    return picked.picked;
}

QString PickPrompt(const QString& key)
{
    if (key == QLatin1String("G15"))
        return engine::KeyText(QStringLiteral("G15"),
                               QStringLiteral("Click the first point on the drawing (Esc cancels)"));
    if (key == QLatin1String("G16"))
        return engine::KeyText(QStringLiteral("G16"),
                               QStringLiteral("Click the second point on the drawing (Esc cancels)"));
    return engine::KeyText(QStringLiteral("G14"), QStringLiteral("Click a position on the drawing (Esc cancels)"));
}

QPushButton* PickButton(QWidget* parent)
{
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1.5));
        painter.drawEllipse(QPointF(12, 12), 7, 7);
        painter.drawLine(QPointF(12, 1), QPointF(12, 23));
        painter.drawLine(QPointF(1, 12), QPointF(23, 12));
    }
    auto* button = new QPushButton(parent);
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    return button;
}

void FillElementList(QListWidget* list, const std::function<bool(const QString& type)>& take)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const QString current = d.GetPSeqName();
    list->clear();
    list->addItems(ElementNames(d, take));
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == current)
            list->item(i)->setSelected(true);
    d.LoadPseqName(current);
}

void ShowEntryAsActive(QListWidget* list)
{
    if (const QListWidgetItem* item = list->currentItem()) {
        engine::ShowAsActive(item->text());
        modOthers::DrawElementHighlight(255);
    }
}

bool ForEachSelected(QListWidget* list, const std::function<bool(const QString& name)>& act)
{
    bool any = false;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected() && act(list->item(i)->text()))
            any = true;
    return any;
}

bool CheckNumberFields(std::initializer_list<QLineEdit*> fields)
{
    for (QLineEdit* field : fields) {
        double v = 0;
        if (!FieldValue(field->text(), v)) {
            engine::ReportFailure(
                engine::KeyText(QStringLiteral("G35"), QStringLiteral("The value is not a valid number!")),
                platform::vbExclamation);
            field->selectAll();
            field->setFocus();
            return false;
        }
    }
    return true;
}

} // namespace generate
