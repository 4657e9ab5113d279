#pragma once
// Fixture of the tests that call one engine function directly: the run's parameters (plane XY,
// result "RES") and its input and output element lists.
#include "CurveTest.h"

#include "curve/BatchRun.h"
#include "curve/geometry/Function.h"

#include <functional>

class CurveFunctionTest : public CurveTest {
protected:
    void SetUp() override
    {
        CurveTest::SetUp();
        par.plane = curve::PlaneXY;
        par.result = "RES";
    }

    // Input element 1 from the points, the other columns of point i filled by `row`; output
    // element 1 as the batch run names it.
    void setInput(const curve::PointList& pts, const std::function<curve::Row(const curve::Point2D&, size_t)>& row)
    {
        inputs.assign(1, curve::Element {"IN", "APT", "X,Y,Z", {}, 9});
        for (size_t i = 0; i < pts.size(); ++i)
            inputs[0].addRow(row(pts[i], i));
        outputs.assign(1, curve::Element {par.result, "APT", "X,Y,Z", {}, 9});
    }

    bool run(curve::Function& function) { return curve::runFunction(outputs, inputs, function, par); }

    curve::Dat2dPar par;
    curve::ElementList inputs, outputs;
};
