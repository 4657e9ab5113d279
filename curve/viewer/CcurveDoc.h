#pragma once
// The viewer's document: its display function and the extent of what it shows.
#include "curve/functions/F5Display.h"

#include <QObject>
#include <QSize>

#include <memory>

namespace curve {

struct BoundingBox {
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};

class CcurveDoc : public QObject {
    Q_OBJECT
public:
    explicit CcurveDoc(QObject* parent = nullptr);
    ~CcurveDoc() override;

    F5Display& display() { return *display_; }
    // Shared so that an automation object bound to it stays valid when the window closes.
    std::shared_ptr<F5Display> sharedDisplay() const { return display_; }

    // Smallest and largest x and y over both display lists; zeros before the display pass.
    BoundingBox boundingBox() const;
    // Width and height of the drawing in pixels at the document's scale.
    QSize drawingSize() const;

    bool OnNewDocument();

signals:
    // The display pass has run: every view draws again.
    void changed();

private:
    std::shared_ptr<F5Display> display_;
};

} // namespace curve
