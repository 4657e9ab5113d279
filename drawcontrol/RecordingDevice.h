#pragma once
// A drawing device that paints nothing and keeps a log of every figure and text with its
// coordinates, pen and font; for tests of the drawing members. Text metrics are simple and
// exact: at font size 10 every character is charWidth wide and every line lineHeight high,
// both growing in proportion to the size.
#include "DrawDevice.h"

#include <QPointF>

#include <vector>

namespace plotwerk {

struct DeviceRecord {
    enum class Kind { Line, Box, Circle, Dot, Text, RotatedText, Picture, Clear, Polyline };
    Kind kind = Kind::Line;
    // Line and Box: the two corners; Circle: centre in x1, y1 and radius in x2;
    // Dot, Text, RotatedText: the position in x1, y1; Picture: corner x1, y1 and size x2, y2
    // (x2 = y2 = -1 at the natural size).
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    qint32 color = 0;          // the figure's colour; for texts the device's ForeColor
    int style = 0, width = 1;  // the device's pen
    QString text;
    QString fontName;
    double fontSize = 0;
    bool fontBold = false, fontItalic = false;
    int escapement = 0;        // RotatedText
    std::vector<QPointF> points; // Polyline: its points in order (x1, y1 the first, x2, y2 the last)
};

class PLOTWERK_EXPORT RecordingDevice : public DrawDevice {
public:
    // Outer size in twips and drawable extent in device units.
    explicit RecordingDevice(double scaleWidth = 10000, double scaleHeight = 10000);
    void setExtent(double width, double height, double scaleWidth, double scaleHeight);
    void setTwipsPerPixel(double x, double y);
    void setTextMetrics(double charWidth, double lineHeight);

    const std::vector<DeviceRecord>& records() const { return records_; }
    int count(DeviceRecord::Kind kind) const;
    void clear() { records_.clear(); }
    int drawMode() const { return drawMode_; }
    qint32 backColor() const { return backColor_; }

    double Width() const override { return width_; }
    double Height() const override { return height_; }
    double ScaleWidth() const override { return scaleWidth_; }
    double ScaleHeight() const override { return scaleHeight_; }
    double twipsPerPixelX() const override { return tppX_; }
    double twipsPerPixelY() const override { return tppY_; }

    void Line(double x1, double y1, double x2, double y2, qint32 color) override;
    void Box(double x1, double y1, double x2, double y2, qint32 color) override;
    void Circle(double cx, double cy, double radius, qint32 color) override;
    void Dot(double x, double y, qint32 color) override;
    void Polyline(const QPointF* points, int count, qint32 color) override;
    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    void Print(const QString& text) override;
    void PrintRotated(double x, double y, const QString& text, const QString& face, double size,
                      int escapement) override;
    void PaintPicture(const QImage& picture, double x, double y, double width, double height) override;
    void Cls() override;
    void setBackColor(qint32 color) override;
    void setDrawMode(int code) override { drawMode_ = code; }

private:
    DeviceRecord record(DeviceRecord::Kind kind, double x1, double y1, double x2, double y2, qint32 color) const;

    std::vector<DeviceRecord> records_;
    double width_, height_, scaleWidth_, scaleHeight_;
    double tppX_ = 15.0, tppY_ = 15.0;
    double charWidth_ = 100.0, lineHeight_ = 200.0;
    int drawMode_ = 13;
    qint32 backColor_ = 0;
};

} // namespace plotwerk
