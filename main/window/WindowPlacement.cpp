#include "window/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace mainwindow {
namespace {

// Set on a window once it was placed, so a window hidden and shown again keeps where the user
// moved it.
constexpr char kPlacedProperty[] = "zolvanePlaced";

class WindowPlacementFilter : public QObject {
public:
    explicit WindowPlacementFilter(QWidget* mainWindow) : QObject(mainWindow), main_(mainWindow) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow() || w == main_ || !main_ || !main_->isVisible() || w->property(kPlacedProperty).toBool())
            return false;
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Dialog && type != Qt::Window && type != Qt::Sheet)
            return false;
        w->setProperty(kPlacedProperty, true);
        if (w->testAttribute(Qt::WA_Moved))
            return false;
        const QRect over = main_->frameGeometry();
        QRect place(QPoint(0, 0), w->frameGeometry().size());
        place.moveCenter(over.center());
        if (QScreen* screen = main_->screen()) {
            const QRect room = screen->availableGeometry();
            place.moveLeft(std::max(room.left(), std::min(place.left(), room.right() - place.width() + 1)));
            place.moveTop(std::max(room.top(), std::min(place.top(), room.bottom() - place.height() + 1)));
        }
        w->move(place.topLeft());
        return false;
    }

private:
    QPointer<QWidget> main_;
};

} // namespace

void CentreWindowsOn(QWidget* mainWindow)
{
    qApp->installEventFilter(new WindowPlacementFilter(mainWindow));
}

} // namespace mainwindow
