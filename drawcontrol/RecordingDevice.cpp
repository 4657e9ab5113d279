#include "RecordingDevice.h"

#include <algorithm>

namespace plotwerk {

RecordingDevice::RecordingDevice(double scaleWidth, double scaleHeight)
    : width_(scaleWidth), height_(scaleHeight), scaleWidth_(scaleWidth), scaleHeight_(scaleHeight)
{
}

void RecordingDevice::setExtent(double width, double height, double scaleWidth, double scaleHeight)
{
    width_ = width;
    height_ = height;
    scaleWidth_ = scaleWidth;
    scaleHeight_ = scaleHeight;
}

void RecordingDevice::setTwipsPerPixel(double x, double y)
{
    tppX_ = x;
    tppY_ = y;
}

void RecordingDevice::setTextMetrics(double charWidth, double lineHeight)
{
    charWidth_ = charWidth;
    lineHeight_ = lineHeight;
}

int RecordingDevice::count(DeviceRecord::Kind kind) const
{
    return static_cast<int>(std::count_if(records_.begin(), records_.end(),
                                          [kind](const DeviceRecord& r) { return r.kind == kind; }));
}

DeviceRecord RecordingDevice::record(DeviceRecord::Kind kind, double x1, double y1, double x2, double y2,
                                     qint32 color) const
{
    DeviceRecord r;
    r.kind = kind;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.color = color;
    r.style = DrawStyle;
    r.width = DrawWidth;
    r.fontName = FontName;
    r.fontSize = FontSize;
    r.fontBold = FontBold;
    r.fontItalic = FontItalic;
    return r;
}

void RecordingDevice::Line(double x1, double y1, double x2, double y2, qint32 color)
{
    records_.push_back(record(DeviceRecord::Kind::Line, x1, y1, x2, y2, color));
}

void RecordingDevice::Box(double x1, double y1, double x2, double y2, qint32 color)
{
    records_.push_back(record(DeviceRecord::Kind::Box, x1, y1, x2, y2, color));
}

void RecordingDevice::Circle(double cx, double cy, double radius, qint32 color)
{
    records_.push_back(record(DeviceRecord::Kind::Circle, cx, cy, radius, 0, color));
}

void RecordingDevice::Dot(double x, double y, qint32 color)
{
    records_.push_back(record(DeviceRecord::Kind::Dot, x, y, 0, 0, color));
}

void RecordingDevice::Polyline(const QPointF* points, int count, qint32 color)
{
    if (count < 1)
        return;
    DeviceRecord r = record(DeviceRecord::Kind::Polyline, points[0].x(), points[0].y(), points[count - 1].x(),
                            points[count - 1].y(), color);
    r.points.assign(points, points + count);
    records_.push_back(std::move(r));
}

double RecordingDevice::TextWidth(const QString& text) const
{
    return text.size() * charWidth_ * FontSize / 10.0;
}

double RecordingDevice::TextHeight(const QString&) const { return lineHeight_ * FontSize / 10.0; }

void RecordingDevice::Print(const QString& text)
{
    DeviceRecord r = record(DeviceRecord::Kind::Text, CurrentX, CurrentY, 0, 0, ForeColor);
    r.text = text;
    records_.push_back(r);
    CurrentY += TextHeight(text);
    CurrentX = 0.0;
}

void RecordingDevice::PrintRotated(double x, double y, const QString& text, const QString& face, double size,
                                   int escapement)
{
    DeviceRecord r = record(DeviceRecord::Kind::RotatedText, x, y, 0, 0, ForeColor);
    r.text = text;
    r.fontName = face;
    r.fontSize = size;
    r.fontBold = false;
    r.fontItalic = false;
    r.escapement = escapement;
    records_.push_back(r);
}

void RecordingDevice::PaintPicture(const QImage&, double x, double y, double width, double height)
{
    if (width <= 0.0)
        width = height = -1.0;
    records_.push_back(record(DeviceRecord::Kind::Picture, x, y, width, height, 0));
}

void RecordingDevice::Cls()
{
    records_.push_back(record(DeviceRecord::Kind::Clear, 0, 0, 0, 0, backColor_));
    CurrentX = 0.0;
    CurrentY = 0.0;
}

void RecordingDevice::setBackColor(qint32 color)
{
    backColor_ = color;
    Cls();
}

} // namespace plotwerk
