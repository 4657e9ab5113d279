#include "Jorn_Special_menu.h"

#include <QAction>
#include <QBitmap>
#include <QChildEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace menorvix {
namespace {

constexpr int kColumnPadding = 4;   // around the picture column
constexpr int kTextGap = 8;         // picture column to text, text to shortcut
constexpr int kArrowWidth = 14;     // the submenu arrow at the right
constexpr int kSeparatorHeight = 7;

} // namespace

Jorn_Special_menu::Jorn_Special_menu(QObject* owner)
{
    setParent(owner);
}

Jorn_Special_menu::~Jorn_Special_menu() = default;

QString Jorn_Special_menu::PictureKey(const QAction* entry)
{
    return entry ? QLatin1Char('#') + entry->objectName() : QString();
}

void Jorn_Special_menu::setBitmapSize(int v)
{
    bitmapSize_ = std::clamp(v, 0, 256);
}

void Jorn_Special_menu::setFont(const QFont& f)
{
    font_ = f;
    if (!host_)
        return;
    for (QMenu* m : host_->findChildren<QMenu*>())
        if (m->style() == this)
            m->setFont(font_);
}

void Jorn_Special_menu::SetPicture(const QString& key, const QPixmap& picture, std::optional<QColor> transparent)
{
    if (picture.isNull()) {
        pictures_.remove(key);
        return;
    }
    QPixmap p = picture;
    if (transparent) {
        // Pixels of exactly that colour become see-through.
        QImage img = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        const QRgb key0 = transparent->rgb() & 0xffffff;
        for (int y = 0; y < img.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if ((row[x] & 0xffffff) == key0 && qAlpha(row[x]) == 255)
                    row[x] = 0;
        }
        p = QPixmap::fromImage(img);
    }
    pictures_.insert(key, p);
}

QPixmap Jorn_Special_menu::Picture(const QString& key) const
{
    return pictures_.value(key);
}

// --- attaching ---------------------------------------------------------------------------

void Jorn_Special_menu::Attach(QWidget* host)
{
    if (!host || host_)
        return;
    host_ = host;
    watchForMenus(host);
    for (QMenuBar* bar : host->findChildren<QMenuBar*>()) {
        bar->setStyle(this);
        watchForMenus(bar);
    }
    attachBelow(host);
}

void Jorn_Special_menu::attachBelow(QWidget* widget)
{
    for (QMenu* m : widget->findChildren<QMenu*>())
        attachMenu(m);
}

void Jorn_Special_menu::attachMenu(QMenu* menu)
{
    if (menu->style() == this)
        return;
    menu->setStyle(this);
    menu->setFont(font_);
    watchForMenus(menu);
}

void Jorn_Special_menu::watchForMenus(QObject* object)
{
    object->removeEventFilter(this);
    object->installEventFilter(this);
}

bool Jorn_Special_menu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded) {
        // The child is not built yet when it is announced: look at it once control returns.
        QPointer<QObject> child = static_cast<QChildEvent*>(event)->child();
        QMetaObject::invokeMethod(
            this,
            [this, child] {
                if (!child || !host_)
                    return;
                if (auto* menu = qobject_cast<QMenu*>(child.data())) {
                    attachMenu(menu);
                    attachBelow(menu);
                } else if (auto* bar = qobject_cast<QMenuBar*>(child.data())) {
                    bar->setStyle(this);
                    watchForMenus(bar);
                    attachBelow(bar);
                } else if (auto* w = qobject_cast<QWidget*>(child.data())) {
                    attachBelow(w);
                }
            },
            Qt::QueuedConnection);
    }
    return QProxyStyle::eventFilter(watched, event);
}

bool Jorn_Special_menu::isOurs(const QWidget* widget) const
{
    return qobject_cast<const QMenu*>(widget) != nullptr && widget->style() == this;
}

// --- colours -----------------------------------------------------------------------------

QColor Jorn_Special_menu::outlineColour(const QPalette& palette, bool enabled) const
{
    if (systemColours_)
        return enabled ? palette.color(QPalette::Active, QPalette::Highlight)
                       : palette.color(QPalette::Disabled, QPalette::Highlight);
    return enabled ? outline_ : outlineDisabled_;
}

QColor Jorn_Special_menu::secondBackground(const QPalette& palette) const
{
    return systemColours_ ? palette.color(QPalette::Window) : background2_;
}

QColor Jorn_Special_menu::separatorColour(const QPalette& palette, int which) const
{
    if (systemColours_)
        return which == 1 ? palette.color(QPalette::Mid) : palette.color(QPalette::Light);
    return which == 1 ? separator1_ : separator2_;
}

void Jorn_Special_menu::paintBackground(QPainter* painter, const QRect& area, const QWidget* menu,
                                        const QPalette& palette) const
{
    if (useBackgroundPicture_ && !backgroundPicture_.isNull()) {
        painter->drawTiledPixmap(area, backgroundPicture_, area.topLeft());
        return;
    }
    // The gradient runs over the whole menu, so the entries join into one surface.
    const QRect whole = menu ? menu->rect() : area;
    QLinearGradient g(whole.topLeft(), verticalGradient_ ? whole.bottomLeft() : whole.topRight());
    g.setColorAt(0, palette.color(QPalette::Base));
    g.setColorAt(1, secondBackground(palette));
    painter->fillRect(area, g);
}

// --- drawing -----------------------------------------------------------------------------

int Jorn_Special_menu::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (isOurs(widget)) {
        switch (metric) {
        case PM_MenuPanelWidth:
            return shadow_ ? 3 : 1;
        case PM_MenuHMargin:
        case PM_MenuVMargin:
            return 1;
        case PM_SmallIconSize:
            return bitmapSize_;
        default:
            break;
        }
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int Jorn_Special_menu::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                 QStyleHintReturn* returnData) const
{
    // A disabled entry under the mouse shows its own outline colour.
    if (hint == SH_Menu_AllowActiveAndDisabled && isOurs(widget))
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QSize Jorn_Special_menu::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                          const QWidget* widget) const
{
    if (type != CT_MenuItem || !isOurs(widget))
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (mi && mi->menuItemType == QStyleOptionMenuItem::Separator)
        return QSize(size.width(), kSeparatorHeight);
    const int column = bitmapSize_ + 2 * kColumnPadding;
    const int height = std::max(bitmapSize_ + 4, QFontMetrics(mi ? mi->font : font_).height() + 6);
    return QSize(column + kTextGap + size.width() + 2 * kTextGap + kArrowWidth, height);
}

void Jorn_Special_menu::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const
{
    if (!isOurs(widget) || (element != PE_PanelMenu && element != PE_FrameMenu)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    if (element == PE_PanelMenu) {
        paintBackground(painter, option->rect, widget, option->palette);
        return;
    }
    // The frame: a dark line, with a soft shadow band along the right and bottom edges.
    painter->save();
    const QRect r = option->rect;
    if (shadow_) {
        const QColor shade(0, 0, 0, 70);
        painter->fillRect(QRect(r.right() - 1, r.top() + 3, 2, r.height() - 3), shade);
        painter->fillRect(QRect(r.left() + 3, r.bottom() - 1, r.width() - 5, 2), shade);
        painter->setPen(option->palette.color(QPalette::Dark));
        painter->drawRect(r.adjusted(0, 0, -3, -3));
    } else {
        painter->setPen(option->palette.color(QPalette::Dark));
        painter->drawRect(r.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

void Jorn_Special_menu::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!mi || !isOurs(widget) || (element != CE_MenuItem && element != CE_MenuEmptyArea)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    painter->save();
    paintBackground(painter, mi->rect, widget, mi->palette);
    if (element == CE_MenuEmptyArea) {
        painter->restore();
        return;
    }
    const QRect r = mi->rect;
    const int column = bitmapSize_ + 2 * kColumnPadding;
    if (mi->menuItemType == QStyleOptionMenuItem::Separator) {
        const int y = r.top() + r.height() / 2 - 1;
        painter->setPen(separatorColour(mi->palette, 1));
        painter->drawLine(r.left() + column, y, r.right() - 2, y);
        painter->setPen(separatorColour(mi->palette, 2));
        painter->drawLine(r.left() + column, y + 1, r.right() - 2, y + 1);
        painter->restore();
        return;
    }

    const bool enabled = mi->state & State_Enabled;
    const bool selected = mi->state & State_Selected;
    painter->setRenderHint(QPainter::Antialiasing, false);
    if (selected) {
        const QColor edge = outlineColour(mi->palette, enabled);
        QColor fill = edge;
        fill.setAlpha(48);
        const QRect sel = r.adjusted(1, 0, -1, 0);
        painter->setPen(edge);
        painter->setBrush(fill);
        painter->drawRoundedRect(sel.adjusted(0, 0, -1, -1), rounding_, rounding_);
        painter->setBrush(Qt::NoBrush);
    }

    // The picture column: the entry's picture, framed when checked; a check mark otherwise.
    const QRect cell(r.left() + kColumnPadding, r.top() + (r.height() - bitmapSize_) / 2, bitmapSize_, bitmapSize_);
    const auto* menu = qobject_cast<const QMenu*>(widget);
    const QAction* action = menu ? menu->actionAt(r.center()) : nullptr;
    QPixmap picture = action ? pictures_.value(PictureKey(action)) : QPixmap();
    if (!picture.isNull()) {
        if (picture.size() != cell.size())
            picture = picture.scaled(cell.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!enabled) {
            QStyleOption o(*option);
            picture = QProxyStyle::generatedIconPixmap(QIcon::Disabled, picture, &o);
        }
        painter->drawPixmap(cell.topLeft(), picture);
        if (mi->checkType != QStyleOptionMenuItem::NotCheckable && mi->checked) {
            painter->setPen(outlineColour(mi->palette, enabled));
            painter->drawRect(cell.adjusted(-2, -2, 1, 1));
        }
    } else if (mi->checkType != QStyleOptionMenuItem::NotCheckable && mi->checked) {
        QStyleOptionMenuItem check(*mi);
        const int side = std::min(cell.width(), 14);
        check.rect = QRect(cell.center().x() - side / 2, cell.center().y() - side / 2, side, side);
        check.state = mi->state | State_On;
        baseStyle()->drawPrimitive(PE_IndicatorMenuCheckMark, &check, painter, widget);
    }

    // Caption and shortcut.
    QString text = mi->text;
    QString shortcut;
    if (const qsizetype tab = text.indexOf(QLatin1Char('\t')); tab >= 0) {
        shortcut = text.mid(tab + 1);
        text.truncate(tab);
    }
    painter->setFont(mi->font);
    painter->setPen(mi->palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    const QRect textArea(r.left() + column + kTextGap, r.top(), r.width() - column - 2 * kTextGap - kArrowWidth, r.height());
    const int flags = Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
    painter->drawText(textArea, flags | Qt::AlignLeft, text);
    if (!shortcut.isEmpty())
        painter->drawText(textArea, flags | Qt::AlignRight, shortcut);

    if (mi->menuItemType == QStyleOptionMenuItem::SubMenu) {
        QStyleOption arrow(*option);
        arrow.rect = QRect(r.right() - kArrowWidth, r.top() + (r.height() - 8) / 2, 8, 8);
        baseStyle()->drawPrimitive(PE_IndicatorArrowRight, &arrow, painter, widget);
    }
    painter->restore();
}

} // namespace menorvix
