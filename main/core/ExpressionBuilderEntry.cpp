#include "core/ExpressionBuilderEntry.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

namespace core {
namespace {

class CtrlEFilter : public QObject {
public:
    explicit CtrlEFilter(QLineEdit* field) : QObject(field), field_(field) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != field_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_E || !(key->modifiers() & Qt::ControlModifier))
            return false;
        if (const ExpressionBuilderFn& open = ExpressionBuilderEntry()) {
            QString text = field_->text();
            if (open(field_->window(), text))
                field_->setText(text);
        }
        return true;
    }

private:
    QLineEdit* field_;
};

} // namespace

ExpressionBuilderFn& ExpressionBuilderEntry()
{
    static ExpressionBuilderFn entry;
    return entry;
}

void AttachExpressionBuilder(QLineEdit* field)
{
    if (field)
        field->installEventFilter(new CtrlEFilter(field));
}

} // namespace core
