#include "curve/viewer/CcurveDoc.h"

#include "curve/Logger.h"

#include <QPointer>

#include <algorithm>

namespace curve {

CcurveDoc::CcurveDoc(QObject* parent) : QObject(parent), display_(std::make_shared<F5Display>())
{
    logDebug("in constructor CcurveDoc::CcurveDoc()");
    QPointer<CcurveDoc> self(this);
    display_->setRedraw([self] {
        if (self)
            emit self->changed();
    });
}

CcurveDoc::~CcurveDoc()
{
    logDebug("In ~CcurveDoc()");
}

bool CcurveDoc::OnNewDocument()
{
    logDebug("in CcurveDoc::OnNewDocument()");
    return true;
}

BoundingBox CcurveDoc::boundingBox() const
{
    BoundingBox box;
    if (!display_->loaded() || (display_->list1().empty() && display_->list2().empty()))
        return box;
    box = {10000000, 10000000, -10000000, -10000000};
    for (const PointList* list : {&display_->list1(), &display_->list2()}) {
        for (const Point2D& p : *list) {
            box.xmin = std::min(box.xmin, p.x);
            box.ymin = std::min(box.ymin, p.y);
            box.xmax = std::max(box.xmax, p.x);
            box.ymax = std::max(box.ymax, p.y);
        }
    }
    return box;
}

// Pixels cut to an integer; a scale that would overflow the window system's sizes is held there.
static int toPixels(double v)
{
    constexpr double kLargest = 16000000;
    if (!(v > 0))
        return 0;
    return static_cast<int>(std::min(v, kLargest));
}

QSize CcurveDoc::drawingSize() const
{
    const BoundingBox box = boundingBox();
    const double s = display_->scale();
    return {toPixels((box.xmax - box.xmin) * s), toPixels((box.ymax - box.ymin) * s)};
}

} // namespace curve
