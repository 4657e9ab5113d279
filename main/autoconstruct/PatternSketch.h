#pragma once
// The small red sketch beside a pattern dialog's frames: what the chosen pattern looks like.
#include <QWidget>

namespace autoconstruct {

class PatternSketch : public QWidget {
public:
    enum class Shape {
        ParallelLines,   // four parallel vertical lines
        PencilOfLines,   // four lines through one point
        Grid,            // four vertical and two horizontal lines
    };

    PatternSketch(Shape shape, QWidget* parent = nullptr);
    Shape shape() const { return shape_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape shape_;
};

} // namespace autoconstruct
