#include "curve/viewer/CcurveView.h"

#include "curve/Logger.h"
#include "common/savefile/PdfFile.h"
#include "curve/geometry/ParamCurve.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>

#include <algorithm>

namespace curve {

namespace {

// Cut to an integer, held inside what a painter can take.
int cut(double v)
{
    constexpr double kLimit = 1e9;
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::clamp(v, -kLimit, kLimit));
}

} // namespace

CcurveView::CcurveView(CcurveDoc* doc, QWidget* parent) : QAbstractScrollArea(parent), doc_(doc)
{
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    connect(doc_, &CcurveDoc::changed, this, [this] {
        OnInitialUpdate();
        viewport()->update();
    });
}

void CcurveView::OnInitialUpdate()
{
    setScrollSizes(doc_->drawingSize());
}

void CcurveView::setScrollSizes(const QSize& size)
{
    scrollSize_ = size;
    const QSize page = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, size.width() - page.width()));
    horizontalScrollBar()->setPageStep(page.width());
    verticalScrollBar()->setRange(0, std::max(0, size.height() - page.height()));
    verticalScrollBar()->setPageStep(page.height());
}

void CcurveView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    setScrollSizes(scrollSize_);
}

void CcurveView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    OnDraw(painter, false);
}

void CcurveView::OnDraw(QPainter& painter, bool printing)
{
    const F5Display& display = doc_->display();
    if (!display.loaded())
        return;
    bounds_ = doc_->boundingBox();
    scale_ = display.scale() * (printing ? 8 : 1);
    if (!printing) {
        const QSize size = doc_->drawingSize() + QSize(100, 100);
        if (size != scrollSize_)
            setScrollSizes(size);
    }
    drawCurves(painter);
}

QPoint CcurveView::toWindow(double x, double y) const
{
    return {cut((x - bounds_.xmin) * scale_ + 60), cut((bounds_.ymax - y) * scale_ + 60)};
}

size_t CcurveView::needleStride(size_t n)
{
    if (n <= 1000)
        return 1;
    return std::max<size_t>(1, static_cast<size_t>(n * 0.001));
}

void CcurveView::drawCurves(QPainter& painter)
{
    const F5Display& display = doc_->display();
    drawCurve(painter, display.list1(), QPen(Qt::blue, 1, Qt::SolidLine));
    if (!display.list2().empty())
        drawCurve(painter, display.list2(), QPen(Qt::red, 1, Qt::SolidLine));
}

void CcurveView::drawCurve(QPainter& painter, const PointList& list, const QPen& pen)
{
    drawLabels(painter);
    if (list.empty())
        return;
    ParamCurve curve;
    if (!curve.init(list, doc_->display().closed())) {
        logError("Error during initializing of the Splane object");
        return;
    }
    const double n = static_cast<double>(list.size());
    const double end = doc_->display().closed() ? n : n - 1;
    const double step = n * 0.001;
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    Vec2 p;
    curve.evalPoint(0, p);
    QPoint previous = toWindow(p.x, p.y);
    for (double t = step; t < end; t += step) {
        curve.evalPoint(t, p);
        const QPoint next = toWindow(p.x, p.y);
        painter.drawLine(previous, next);
        previous = next;
    }

    // Value needles: a point with no value shows its normal instead.
    painter.setPen(pen);
    const double m = doc_->display().magnification();
    const Point2D& first = list.front();
    QPoint previousTip = toWindow(first.x + first.a * first.u * m, first.y + first.a * first.v * m);
    for (size_t i = 0; i < list.size(); i += needleStride(list.size())) {
        const Point2D& q = list[i];
        const double t = q.a == 0 ? 1 : q.a;
        const QPoint tip = toWindow(q.x + t * q.u * m, q.y + t * q.v * m);
        painter.drawLine(toWindow(q.x, q.y), tip);
        painter.drawLine(previousTip, tip);
        previousTip = tip;
    }
}

void CcurveView::drawLabels(QPainter& painter)
{
    const PointList& list = doc_->display().list1();
    if (list.empty())
        return;
    painter.save();
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(9);
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 1));
    const QFontMetrics metrics(font);
    const size_t marked[3] = {0, list.size() / 2, list.size() - 1};
    for (int k = 0; k < 3; ++k) {
        const Point2D& p = list[marked[k]];
        const QPoint w = toWindow(p.x, p.y);
        painter.drawEllipse(QRect(w.x() - 3, w.y() - 3, 6, 6));
        // The text hangs from its top left corner, 20 pixels above or below the point.
        const int top = k < 2 ? w.y() - 20 : w.y() + 20;
        painter.drawText(QPoint(w.x(), top + metrics.ascent()), QString::asprintf("(%f,%f)", p.x, p.y));
    }
    painter.restore();
}

bool CcurveView::OnPreparePrinting(QPrinter& printer)
{
    logDebug("OnPreparePrinting");
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
}

void CcurveView::OnBeginPrinting()
{
    logDebug("OnBeginPrinting");
}

void CcurveView::OnEndPrinting()
{
    logDebug("OnEndPrinting");
}

bool CcurveView::print(QPrinter& printer, QString* error)
{
    OnBeginPrinting();
    bool printed = true;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // A PDF file is written as documents are: whole, or the older file stays.
        savefile::PdfFile pdf(printer.outputFileName());
        QPainter* painter = pdf.begin(printer.pageLayout(), printer.resolution(), printer.docName(), error);
        if (painter)
            OnDraw(*painter, true);
        printed = painter && pdf.commit(error);
    } else {
        QPainter painter(&printer);
        OnDraw(painter, true);
        printed = painter.end();
        if (!printed && error)
            *error = QStringLiteral("The page could not be printed on %1.").arg(printer.printerName());
    }
    OnEndPrinting();
    return printed;
}

} // namespace curve
