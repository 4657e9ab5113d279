#include "platform/textfields/WholeTextFields.h"

#include <QApplication>
#include <QChildEvent>
#include <QLineEdit>

namespace platform {
namespace {

// The toolkit's own default maximum of a line edit.
constexpr int kToolkitDefaultMaxLength = 32767;

// A line edit makes its text control as its child while it is being constructed, so the
// first ChildAdded it receives comes before any text can reach it.
class WholeTextFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded)
            if (auto* field = qobject_cast<QLineEdit*>(watched); field && field->maxLength() == kToolkitDefaultMaxLength)
                field->setMaxLength(kWholeTextMaxLength);
        return false;
    }
};

} // namespace

void TakeWholeTexts(QApplication& app)
{
    static constexpr const char* kInstalled = "zolvaneWholeTexts";
    if (app.property(kInstalled).toBool())
        return;
    app.setProperty(kInstalled, true);
    app.installEventFilter(new WholeTextFilter(&app));
}

} // namespace platform
