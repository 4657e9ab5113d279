#pragma once
// The viewer's scrolling view: the spline through each display list in black, the value
// needles in the list's colour (blue for list 1, red for list 2) and the coordinates of the
// first, middle and last point of list 1. The y axis points up; the drawing has a 60 pixel margin.
#include "curve/viewer/CcurveDoc.h"

#include <QAbstractScrollArea>
#include <QPen>

class QPainter;
class QPrinter;

namespace curve {

class CcurveView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CcurveView(CcurveDoc* doc, QWidget* parent = nullptr);

    CcurveDoc* document() const { return doc_; }

    void OnInitialUpdate();
    // Draws the document at its scale, or 8 times larger on a printer.
    void OnDraw(QPainter& painter, bool printing);
    void drawCurves(QPainter& painter);
    void drawCurve(QPainter& painter, const PointList& list, const QPen& pen);
    void drawLabels(QPainter& painter);

    // Printing: the print dialog, then the drawing on the chosen printer.
    bool OnPreparePrinting(QPrinter& printer);
    void OnBeginPrinting();
    void OnEndPrinting();
    // False with the reason when nothing was printed; a PDF file is written whole or not at all.
    bool print(QPrinter& printer, QString* error = nullptr);

    // Window position of a point of the drawing at the current bounds and scale.
    QPoint toWindow(double x, double y) const;
    // Every k-th point of a list of n points carries a needle.
    static size_t needleStride(size_t n);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setScrollSizes(const QSize& size);

    CcurveDoc* doc_;
    BoundingBox bounds_;
    double scale_ = 1;
    QSize scrollSize_;
};

} // namespace curve
