#include "ColorValue.h"

#include <QGuiApplication>
#include <QPalette>

namespace plotwerk {
namespace {

// Desktop colour index -> palette role, for the indexes a host may name.
QColor systemColor(int index)
{
    const QPalette pal = QGuiApplication::palette();
    switch (index) {
    case 2: case 13: return pal.color(QPalette::Highlight);
    case 3: return pal.color(QPalette::Mid);
    case 5: return pal.color(QPalette::Base);
    case 6: case 7: case 8: case 19: return pal.color(QPalette::Text);
    case 9: case 14: return pal.color(QPalette::HighlightedText);
    case 15: return pal.color(QPalette::Button);
    case 16: return pal.color(QPalette::Dark);
    case 17: return pal.color(QPalette::Disabled, QPalette::Text);
    case 18: return pal.color(QPalette::ButtonText);
    case 20: return pal.color(QPalette::Light);
    case 21: return pal.color(QPalette::Shadow);
    case 22: return pal.color(QPalette::Midlight);
    case 23: return pal.color(QPalette::ToolTipText);
    case 24: return pal.color(QPalette::ToolTipBase);
    default: return pal.color(QPalette::Window);
    }
}

} // namespace

QColor colorFromValue(qint32 value)
{
    const quint32 v = static_cast<quint32>(value);
    if (v & 0x80000000u)
        return systemColor(static_cast<int>(v & 0xFFu));
    return QColor(static_cast<int>(v & 0xFFu), static_cast<int>((v >> 8) & 0xFFu), static_cast<int>((v >> 16) & 0xFFu));
}

} // namespace plotwerk
