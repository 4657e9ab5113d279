#pragma once
// The screen field of the drawing control: a bordered field that keeps a persistent picture
// (what is drawn stays until it is cleared) and paints itself from it. Device units are
// twips, 1440 per inch at the screen's logical resolution, from the top-left corner of the
// drawable area inside the border.
#include "PainterDevice.h"

#include <QFrame>
#include <QImage>

#include <memory>

namespace plotwerk {

class PLOTWERK_EXPORT DrawField : public QFrame, public PainterDevice {
    Q_OBJECT
public:
    explicit DrawField(QWidget* parent = nullptr);
    ~DrawField() override;

    double Width() const override;
    double Height() const override;
    double ScaleWidth() const override;
    double ScaleHeight() const override;
    double twipsPerPixelX() const override;
    double twipsPerPixelY() const override;

    // Clears the picture to the background colour; the text position goes to the top left.
    void Cls() override;
    // A new background colour also erases the picture.
    void setBackColor(qint32 color) override;
    qint32 backColor() const { return backColor_; }
    // Pen mix mode of lines and shapes by raster-operation code (6 invert, 7 xor, 13 copy ...).
    void setDrawMode(int code) override;
    int drawMode() const { return drawMode_; }

    // The picture with every figure drawn so far.
    const QImage& picture();

signals:
    // Positions in twips from the top-left corner of the drawable area.
    void fieldPressed(int button, int shift, float x, float y);
    void fieldMoved(int button, int shift, float x, float y);
    void fieldReleased(int button, int shift, float x, float y);
    void fieldClicked();
    void fieldDoubleClicked();
    void fieldKeyReleased(int keyCode, int shift);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    QPainter* painter() override;
    const QPaintDevice* metricsDevice() const override { return &picture_; }
    double unitsPerPixelX() const override { return twipsPerPixelX(); }
    double unitsPerPixelY() const override { return twipsPerPixelY(); }
    QRectF visiblePixels() const override { return QRectF(QPointF(0, 0), QSizeF(drawableSize())); }
    QPainter::CompositionMode shapeMode() const override;
    void painted() override;

    void showEvent(QShowEvent* event) override;

private:
    void finishPainting();
    // Makes the picture match the drawable area; `screenChecked` also follows a new screen
    // resolution (looked up only then, since that lookup is slow).
    void fitPicture(bool screenChecked = false);
    QSize drawableSize() const { return QSize(width() - 2 * frameWidth(), height() - 2 * frameWidth()); }
    void fieldPosition(const QMouseEvent* event, float& x, float& y) const;

    QImage picture_;
    QSize fittedSize_;
    double tppX_ = 15.0, tppY_ = 15.0;
    qreal dpr_ = 1.0;
    std::unique_ptr<QPainter> painter_;
    qint32 backColor_;
    int drawMode_ = 13;
    bool updatePending_ = false;
    bool pressed_ = false;
    bool afterDoubleClick_ = false;
};

} // namespace plotwerk
