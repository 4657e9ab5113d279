#pragma once
// Function 5's display pass: the input curves of the run flattened into its plane for the
// viewer window. Display list 1 is the working list (input element 1); display list 2 holds
// input element 2 when the input holds exactly two elements.
#include "curve/geometry/Function.h"

#include <functional>

namespace curve {

class F5Display : public Function {
public:
    bool calculate() override;

    const PointList& list1() const { return points_; }
    const PointList& list2() const { return list2_; }
    double scale() const { return scale_; }
    double magnification() const { return magnification_; }
    bool closed() const { return closed_; }
    bool loaded() const { return loaded_; }

    // Called after every display pass, so the windows showing the lists draw them again.
    void setRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }

private:
    PointList list2_;
    double scale_ = 0;
    double magnification_ = 0;
    bool closed_ = false;
    bool loaded_ = false;
    std::function<void()> redraw_;
};

} // namespace curve
