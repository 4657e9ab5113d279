#pragma once
// The main window's own surface below the toolbars, on which the tree, the panels and the
// drawing sit. Presses and releases on its bare parts (the strip between tree and drawing)
// are reported in twips; while a divider move is shown it paints the highlighted strip.
#include <QRect>
#include <QWidget>

#include <functional>

namespace mainwindow {

class MainSurface : public QWidget {
    Q_OBJECT
public:
    explicit MainSurface(QWidget* parent = nullptr);

    std::function<void(double xTwips)> pressed;
    std::function<void(double xTwips)> released;
    double twipsPerPixel = 15.0;

    // The highlighted strip in pixels; an empty rectangle clears it.
    void setHighlight(const QRect& r);
    QRect highlight() const { return highlight_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect highlight_;
};

} // namespace mainwindow
