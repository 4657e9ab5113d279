#include "window/MainSurface.h"

#include <QMouseEvent>
#include <QPainter>

namespace mainwindow {

MainSurface::MainSurface(QWidget* parent) : QWidget(parent) {}

void MainSurface::setHighlight(const QRect& r)
{
    highlight_ = r;
    update();
}

void MainSurface::paintEvent(QPaintEvent*)
{
    if (highlight_.isEmpty())
        return;
    QPainter p(this);
    p.fillRect(highlight_, palette().color(QPalette::Highlight));
}

void MainSurface::mousePressEvent(QMouseEvent* event)
{
    if (pressed)
        pressed(event->position().x() * twipsPerPixel);
}

void MainSurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (released)
        released(event->position().x() * twipsPerPixel);
}

} // namespace mainwindow
