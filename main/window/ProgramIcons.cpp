#include "window/ProgramIcons.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <iterator>

namespace mainwindow {
namespace {

QPixmap canvas(int size)
{
    QPixmap p(size, size);
    p.fill(Qt::transparent);
    return p;
}

// A rounded tile in the group's colour with a short label; the glyphs below draw over it.
void tile(QPainter& g, const QColor& color, const QString& label, int size = 24)
{
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(color.darker(150), 1));
    g.setBrush(color);
    g.drawRoundedRect(QRectF(1.5, 1.5, size - 3, size - 3), 4, 4);
    if (label.isEmpty())
        return;
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(label.size() > 2 ? 8 : 10);
    f.setBold(true);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, label);
}

void magnifier(QPainter& g, const QString& sign)
{
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 2));
    g.setBrush(QColor(220, 235, 255));
    g.drawEllipse(QRectF(3, 3, 13, 13));
    g.drawLine(QPointF(14, 14), QPointF(21, 21));
    g.setPen(QPen(Qt::black, 1.5));
    if (!sign.isEmpty()) {
        g.drawLine(QPointF(6.5, 9.5), QPointF(12.5, 9.5));
        if (sign == QLatin1String("+"))
            g.drawLine(QPointF(9.5, 6.5), QPointF(9.5, 12.5));
    }
}

struct Glyph {
    int resource;
    const char* label;
    QRgb color;
};

constexpr QRgb kFile = 0x4a78b0, kView = 0x3c8c64, kPlane = 0x6a5aa8, kBuild = 0xb0663a, kDim = 0xa0405a,
               kCurve = 0x2f8a9a, kMove = 0x7a7a2a, kTool = 0x5a5a5a;

// Labelled tiles; the glyph drawing below handles the rest.
constexpr Glyph kGlyphs[] = {
    {104, "Prt", kFile},  {110, "XY", kPlane},  {111, "YZ", kPlane},  {112, "ZX", kPlane},  {113, "Vw", kView},
    {115, "DM", kTool},   {117, "P", kBuild},   {118, "iP", kBuild},  {119, "pP", kBuild},  {120, "mP", kBuild},
    {122, "L", kBuild},   {123, "tL", kBuild},  {124, "sL", kBuild},  {126, "C", kBuild},   {127, "tC", kBuild},
    {128, "sC", kBuild},  {130, "Ab", kBuild},  {132, "Pre", kTool},  {133, "PD", kTool},   {135, "Ed", kTool},
    {136, "Del", kDim},   {201, "ASC", kFile},  {202, "DXF", kFile},  {203, "MRD", kFile},  {205, "Pos", kDim},
    {206, "Dis", kDim},   {207, "R", kDim},     {208, "D", kDim},     {209, "Ang", kDim},   {210, "2L", kDim},
    {211, "Frm", kDim},   {213, "Cal", kCurve}, {214, "Rc", kCurve},  {215, "Cmp", kCurve}, {216, "BF", kCurve},
    {217, "Flt", kCurve}, {219, "Col", kCurve}, {220, "Sel", kCurve}, {221, "iV", kCurve},  {222, "iS", kCurve},
    {224, "Aln", kMove},  {226, "Mir", kMove},  {227, "Sh", kMove},   {228, "Rot", kMove},  {229, "S+R", kMove},
    {230, "Scl", kMove},  {232, "Mac", kTool},
};

void drawToolbarGlyph(QPainter& g, int resource)
{
    switch (resource) {
    case 101: { // new: a blank page
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(Qt::black, 1));
        g.setBrush(Qt::white);
        QPainterPath page;
        page.moveTo(5.5, 2.5), page.lineTo(14.5, 2.5), page.lineTo(19.5, 7.5), page.lineTo(19.5, 21.5),
            page.lineTo(5.5, 21.5), page.closeSubpath();
        g.drawPath(page);
        g.drawLine(QPointF(14.5, 2.5), QPointF(14.5, 7.5));
        g.drawLine(QPointF(14.5, 7.5), QPointF(19.5, 7.5));
        return;
    }
    case 102: // open: a folder
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(QColor(0x80, 0x60, 0x10), 1));
        g.setBrush(QColor(0xf0, 0xc8, 0x50));
        g.drawRect(QRectF(2.5, 7.5, 19, 13));
        g.drawRect(QRectF(2.5, 4.5, 8, 3));
        return;
    case 103: // save: a disk
        g.setPen(QPen(Qt::black, 1));
        g.setBrush(QColor(0x30, 0x50, 0x90));
        g.drawRect(QRectF(3.5, 3.5, 17, 17));
        g.setBrush(Qt::white);
        g.drawRect(QRectF(7.5, 3.5, 9, 6));
        g.drawRect(QRectF(6.5, 13.5, 11, 7));
        return;
    case 106:
        magnifier(g, QString());
        g.setPen(QPen(Qt::black, 1, Qt::DotLine));
        g.drawRect(QRectF(6, 6, 7, 7));
        return;
    case 107:
        magnifier(g, QStringLiteral("+"));
        return;
    case 108:
        magnifier(g, QStringLiteral("-"));
        return;
    default:
        break;
    }
    for (const Glyph& gl : kGlyphs) {
        if (gl.resource == resource) {
            tile(g, QColor(gl.color), QString::fromLatin1(gl.label));
            return;
        }
    }
    tile(g, QColor(kTool), QString());
}

} // namespace

QIcon ToolbarIcon(int resource)
{
    QPixmap p = canvas(24);
    QPainter g(&p);
    drawToolbarGlyph(g, resource);
    g.end();
    return QIcon(p);
}

QIcon TreeIcon(int index)
{
    // 1 curve, 2 point, 3 line, 4 circle, 5 dimension, 6 selected element, 7 element, 8 text
    QPixmap p = canvas(16);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x20, 0x40, 0x80), 1.5));
    g.setBrush(Qt::NoBrush);
    switch (index) {
    case 1: {
        QPainterPath c;
        c.moveTo(1, 12);
        c.cubicTo(5, 0, 10, 16, 15, 4);
        g.drawPath(c);
        break;
    }
    case 2:
        g.setBrush(QColor(0x20, 0x40, 0x80));
        g.drawEllipse(QRectF(5, 5, 6, 6));
        break;
    case 3:
        g.drawLine(QPointF(1, 14), QPointF(15, 2));
        break;
    case 4:
        g.drawEllipse(QRectF(2, 2, 12, 12));
        break;
    case 5:
        g.drawLine(QPointF(1, 8), QPointF(15, 8));
        g.drawLine(QPointF(1, 4), QPointF(1, 12));
        g.drawLine(QPointF(15, 4), QPointF(15, 12));
        break;
    case 6:
        g.setBrush(QColor(0xf0, 0x90, 0x20));
        g.drawRect(QRectF(3, 3, 10, 10));
        break;
    case 7:
        g.setBrush(QColor(0xd8, 0xe4, 0xf4));
        g.drawRect(QRectF(3, 3, 10, 10));
        break;
    case 8: {
        QFont f(QStringLiteral("Liberation Serif"));
        f.setPixelSize(13);
        f.setBold(true);
        g.setFont(f);
        g.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("T"));
        break;
    }
    default:
        break;
    }
    g.end();
    return QIcon(p);
}

QCursor ProgramCursor(int resource)
{
    QPixmap p = canvas(32);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QPen white(Qt::white, 3), black(Qt::black, 1);
    switch (resource) {
    case 1003: // target: a cross-hair in a circle
        for (const QPen& pen : {white, black}) {
            g.setPen(pen);
            g.drawEllipse(QRectF(8, 8, 16, 16));
            g.drawLine(QPointF(16, 2), QPointF(16, 30));
            g.drawLine(QPointF(2, 16), QPointF(30, 16));
        }
        g.end();
        return QCursor(p, 16, 16);
    case 1004: // element: a pointing arrow with a small box
        for (const QPen& pen : {white, black}) {
            g.setPen(pen);
            g.drawLine(QPointF(2, 2), QPointF(2, 20));
            g.drawLine(QPointF(2, 2), QPointF(15, 15));
            g.drawLine(QPointF(2, 20), QPointF(15, 15));
            g.drawRect(QRectF(18, 18, 10, 10));
        }
        g.end();
        return QCursor(p, 2, 2);
    case 1005: // zoom window: a magnifier with a dotted frame
        for (const QPen& pen : {white, black}) {
            g.setPen(pen);
            g.drawEllipse(QRectF(2, 2, 16, 16));
            g.drawLine(QPointF(16, 16), QPointF(28, 28));
        }
        g.setPen(QPen(Qt::black, 1, Qt::DotLine));
        g.drawRect(QRectF(6, 6, 8, 8));
        g.end();
        return QCursor(p, 10, 10);
    case 1006: { // text placement
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(12);
        g.setFont(f);
        g.setPen(black);
        g.drawText(QRectF(8, 0, 24, 14), Qt::AlignLeft, QStringLiteral("ab"));
        g.drawLine(QPointF(4, 4), QPointF(4, 28));
        g.end();
        return QCursor(p, 4, 16);
    }
    default:
        g.end();
        return QCursor(Qt::CrossCursor);
    }
}

QPixmap SplashPicture(int width, int height)
{
    QPixmap p(qMax(1, width), qMax(1, height));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(0x1c, 0x3a, 0x6a));
    sky.setColorAt(1, QColor(0x3f, 0x7c, 0xb8));
    g.fillRect(p.rect(), sky);
    // a measured profile with its deviations, the program's daily work
    QPainterPath nominal;
    for (int i = 0; i <= 100; ++i) {
        const double t = i / 100.0;
        const QPointF q(width * (0.08 + 0.84 * t), height * (0.72 - 0.25 * std::sin(t * 3.14159)));
        i == 0 ? nominal.moveTo(q) : nominal.lineTo(q);
    }
    g.setPen(QPen(QColor(255, 255, 255, 160), 2));
    g.drawPath(nominal);
    for (int i = 0; i <= 20; ++i) {
        const double t = i / 20.0;
        const QPointF q(width * (0.08 + 0.84 * t), height * (0.72 - 0.25 * std::sin(t * 3.14159)));
        const double dev = 6 * std::sin(i * 1.7);
        g.setPen(QPen(dev > 3 ? QColor(0xff, 0x60, 0x40) : QColor(0x80, 0xff, 0x90), 2));
        g.drawLine(q, q + QPointF(0, -dev));
    }
    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(qMax(12, height / 6));
    title.setBold(true);
    g.setFont(title);
    g.setPen(Qt::white);
    g.drawText(QRectF(0, height * 0.08, width, height * 0.3), Qt::AlignCenter, QStringLiteral("Zolvane"));
    g.end();
    return p;
}

} // namespace mainwindow
