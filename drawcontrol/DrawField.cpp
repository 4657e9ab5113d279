#include "DrawField.h"

#include "ColorValue.h"
#include "InputCodes.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>

namespace plotwerk {
namespace {

QPainter::CompositionMode rasterMode(int code)
{
    switch (code) {
    case 1: return QPainter::RasterOp_ClearDestination;
    case 2: return QPainter::RasterOp_NotSourceAndNotDestination;
    case 3: return QPainter::RasterOp_NotSourceAndDestination;
    case 4: return QPainter::RasterOp_NotSource;
    case 5: return QPainter::RasterOp_SourceAndNotDestination;
    case 6: return QPainter::RasterOp_NotDestination;
    case 7: return QPainter::RasterOp_SourceXorDestination;
    case 8: return QPainter::RasterOp_NotSourceOrNotDestination;
    case 9: return QPainter::RasterOp_SourceAndDestination;
    case 10: return QPainter::RasterOp_NotSourceXorDestination;
    case 11: return QPainter::CompositionMode_Destination;
    case 12: return QPainter::RasterOp_NotSourceOrDestination;
    case 14: return QPainter::RasterOp_SourceOrNotDestination;
    case 15: return QPainter::RasterOp_SourceOrDestination;
    case 16: return QPainter::RasterOp_SetDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

} // namespace

DrawField::DrawField(QWidget* parent)
    : QFrame(parent), backColor_(kSystemHighlightText)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    fitPicture(true);
}

DrawField::~DrawField() { finishPainting(); }

double DrawField::twipsPerPixelX() const { return tppX_; }
double DrawField::twipsPerPixelY() const { return tppY_; }
double DrawField::Width() const { return width() * tppX_; }
double DrawField::Height() const { return height() * tppY_; }
double DrawField::ScaleWidth() const { return drawableSize().width() * tppX_; }
double DrawField::ScaleHeight() const { return drawableSize().height() * tppY_; }

QPainter::CompositionMode DrawField::shapeMode() const { return rasterMode(drawMode_); }

QPainter* DrawField::painter()
{
    fitPicture();
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(&picture_)) {
            painter_.reset();
            return nullptr;
        }
        // Aliased figures, so an inverting pen drawn twice restores the picture exactly.
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
        painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painterBegun();
    }
    return painter_.get();
}

void DrawField::painted()
{
    if (!updatePending_) {
        updatePending_ = true;
        update();
    }
}

void DrawField::finishPainting()
{
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

const QImage& DrawField::picture()
{
    fitPicture();
    finishPainting();
    return picture_;
}

void DrawField::fitPicture(bool screenChecked)
{
    // Checked on every use: a hidden field gets its resize event only when it is shown, but
    // hosts draw into hidden controls as well.
    if (!screenChecked && size() == fittedSize_ && !picture_.isNull())
        return;
    tppX_ = 1440.0 / logicalDpiX();
    tppY_ = 1440.0 / logicalDpiY();
    dpr_ = devicePixelRatioF();
    fittedSize_ = size();
    const QSize logical = drawableSize().expandedTo(QSize(1, 1));
    if (!picture_.isNull() && picture_.size() == logical * dpr_ && picture_.devicePixelRatio() == dpr_)
        return;
    finishPainting();
    QImage next(logical * dpr_, QImage::Format_RGB32);
    next.setDevicePixelRatio(dpr_);
    next.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    next.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    next.fill(colorFromValue(backColor_));
    if (!picture_.isNull()) {
        QPainter p(&next);
        p.drawImage(QPointF(0, 0), picture_);
    }
    picture_ = std::move(next);
}

void DrawField::Cls()
{
    fitPicture();
    finishPainting();
    picture_.fill(colorFromValue(backColor_));
    CurrentX = 0.0;
    CurrentY = 0.0;
    painted();
}

void DrawField::setBackColor(qint32 color)
{
    backColor_ = color;
    Cls();
}

void DrawField::setDrawMode(int code) { drawMode_ = code; }

void DrawField::paintEvent(QPaintEvent*)
{
    updatePending_ = false;
    fitPicture(true);
    finishPainting();
    QPainter p(this);
    p.drawImage(QPoint(frameWidth(), frameWidth()), picture_);
    drawFrame(&p);
}

void DrawField::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    fitPicture(true);
}

void DrawField::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    fitPicture(true);
}

void DrawField::fieldPosition(const QMouseEvent* event, float& x, float& y) const
{
    const QPointF p = event->position() - QPointF(frameWidth(), frameWidth());
    x = static_cast<float>(p.x() * twipsPerPixelX());
    y = static_cast<float>(p.y() * twipsPerPixelY());
}

void DrawField::mousePressEvent(QMouseEvent* event)
{
    // The second press of a double click raises only the double click that follows it.
    if (event->flags() & Qt::MouseEventCreatedDoubleClick) {
        pressed_ = true;
        return;
    }
    pressed_ = true;
    afterDoubleClick_ = false;
    float x, y;
    fieldPosition(event, x, y);
    emit fieldPressed(buttonCode(event->button()), shiftMask(event->modifiers()), x, y);
}

void DrawField::mouseMoveEvent(QMouseEvent* event)
{
    float x, y;
    fieldPosition(event, x, y);
    emit fieldMoved(buttonMask(event->buttons()), shiftMask(event->modifiers()), x, y);
}

void DrawField::mouseReleaseEvent(QMouseEvent* event)
{
    float x, y;
    fieldPosition(event, x, y);
    emit fieldReleased(buttonCode(event->button()), shiftMask(event->modifiers()), x, y);
    // A click follows the release of a press made on the field, when it ends on the field;
    // the release that ends a double click raises no second click.
    const bool click = pressed_ && !afterDoubleClick_ && rect().contains(event->position().toPoint());
    if (event->buttons() == Qt::NoButton) {
        pressed_ = false;
        afterDoubleClick_ = false;
    }
    if (click)
        emit fieldClicked();
}

void DrawField::mouseDoubleClickEvent(QMouseEvent*)
{
    pressed_ = true;
    afterDoubleClick_ = true;
    emit fieldDoubleClicked();
}

void DrawField::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat())
        return;
    emit fieldKeyReleased(keyCode(event->key(), event->modifiers() & Qt::KeypadModifier), shiftMask(event->modifiers()));
}

} // namespace plotwerk
