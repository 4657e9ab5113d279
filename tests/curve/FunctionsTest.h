#pragma once
// Fixture of the tests that call the engine's functions directly on element lists, as the
// batch run does: output element 1 named after the result with the type of input element 1.
#include "CurveTest.h"

#include "curve/BatchRun.h"
#include "curve/functions/FunctionTable.h"
#include "curve/geometry/PlaneGeometry.h"
#include "curve/geometry/Vec2.h"

#include <cmath>
#include <memory>
#include <regex>
#include <string>

using namespace curve;

// R(angle) (p + (dx, dy)) for every point: a reference moved and turned by a known amount.
inline PointList MovedPoints(const PointList& pts, double dx, double dy, double angle)
{
    PointList out = pts;
    for (Point2D& p : out) {
        const double x = p.x + dx, y = p.y + dy;
        p.x = x * std::cos(angle) - y * std::sin(angle);
        p.y = x * std::sin(angle) + y * std::cos(angle);
    }
    return out;
}

// R(turn) (p + (dx, dy)): where a case puts its part.
struct Placing {
    double turn = 0, dx = 0, dy = 0;
    Vec2 operator()(double x, double y) const
    {
        x += dx;
        y += dy;
        return {x * std::cos(turn) - y * std::sin(turn), x * std::sin(turn) + y * std::cos(turn)};
    }
    Vec2 operator()(const Vec2& p) const { return (*this)(p.x, p.y); }
};
inline const Placing kAsDrawn {};
inline const Placing kTurnedAndMoved {0.61, 7.0, -4.0};

class FunctionsTest : public CurveTest {
protected:
    void SetUp() override
    {
        CurveTest::SetUp();
        par.plane = PlaneXY;
        par.external = true;
        par.material = 'L';
        par.result = "RES";
    }

    // Function 6 by the curve method, moving and turning the measured points to the least sum.
    void useCurveBestFit()
    {
        par.functionNumber = 6;
        par.xshift = par.yshift = par.rotation = true;
        par.minimize = true;
        par.method = "curve";
    }

    // An element from (x, y) pairs of the plane XY, with z 7, w 0.5 and r, a, d set by index.
    static Element element(const std::string& nam, const PointList& pts)
    {
        Element e {nam, "APT", "X,Y,Z", {}, 9};
        for (size_t i = 0; i < pts.size(); ++i)
            e.addRow(Row {pts[i].x, pts[i].y, 7, 100.0 + i, pts[i].u, pts[i].v, 0.5, 200.0 + i, 300.0 + i});
        return e;
    }
    // A row of the plane with in-plane coordinates (a, b) at `level` across it (z in XY, x in
    // YZ, y in ZX), by the engine's plane mapping; and back.
    static Row rowIn(int plane, double a, double b, double level)
    {
        if (plane == PlaneYZ)
            return Row {level, a, b, 0, 0, 0, 0, 0, 0};
        if (plane == PlaneZX)
            return Row {b, level, a, 0, 0, 0, 0, 0, 0};
        return Row {a, b, level, 0, 0, 0, 0, 0, 0};
    }
    static Vec2 inPlaneOf(const Row& r, int plane)
    {
        return plane == PlaneYZ ? Vec2 {r.y, r.z} : plane == PlaneZX ? Vec2 {r.z, r.x} : Vec2 {r.x, r.y};
    }
    static double levelOf(const Row& r, int plane) { return plane == PlaneYZ ? r.x : plane == PlaneZX ? r.y : r.z; }
    static Element elementIn(const std::string& nam, int plane, double level, const PointList& pts)
    {
        Element e {nam, "APT", "X,Y,Z", {}, 9};
        for (const Point2D& p : pts)
            e.addRow(rowIn(plane, p.x, p.y, level));
        return e;
    }
    void setInput(const PointList& pts) { setInputs({pts}); }
    // Input elements "IN1", "IN2", ... in order.
    void setInputs(std::initializer_list<PointList> lists)
    {
        inputs.clear();
        for (const PointList& l : lists)
            inputs.push_back(element("IN" + std::to_string(inputs.size() + 1), l));
        outputs.assign(1, Element {par.result, "APT", "X,Y,Z", {}, 9});
    }

    // A fresh output element 1, as the batch run makes it, then the function.
    bool run(int number)
    {
        if (!inputs.empty())
            outputs.assign(1, Element {par.result, inputs[0].typ, inputs[0].fld, {}, 9});
        std::unique_ptr<Function> f = createFunction(number);
        EXPECT_TRUE(f);
        return f && runFunction(outputs, inputs, *f, par);
    }

    const std::vector<Row>& rows(size_t k = 0) const { return outputs.at(k).rows; }
    // The kept rows of output 1 by the number of the point each is of (element() numbers them
    // from 100), `count` points listed; null where the point was dropped.
    std::vector<const Row*> byPoint(size_t count) const
    {
        std::vector<const Row*> kept(count, nullptr);
        for (const Row& r : rows())
            kept.at(static_cast<size_t>(std::lround(r.r - 100))) = &r;
        return kept;
    }

    Dat2dPar par;
    ElementList inputs, outputs;
};

// Function 4 comparing along the normals of the measured points (place 1, direction 1).
class CompareAlongNormalsTest : public FunctionsTest {
protected:
    void SetUp() override
    {
        FunctionsTest::SetUp();
        par.functionNumber = 4;
        par.evaluationPlace = 1;
        par.evaluationDirection = 1;
    }

    // The drop note of the last comparison, read back: its total and its count by reason.
    struct DropNote {
        int total = 0, missed = 0, farBeyond = 0, beyondEnds = 0, facing = 0, gap = 0, undecided = 0;
    };
    DropNote dropNote() const
    {
        DropNote note;
        const std::string log = logText();
        const size_t at = log.rfind("NOTE: ");
        if (at == std::string::npos)
            return note;
        const std::string line = log.substr(at, log.find('\n', at) - at);
        auto count = [&line](const char* pattern) {
            std::smatch m;
            return std::regex_search(line, m, std::regex(pattern)) ? std::stoi(m[1]) : 0;
        };
        note.total = count(R"(NOTE: (\d+) of \d+ points were dropped: no counterpart)");
        note.missed = count(R"((\d+) of them missed it along their normals)");
        note.farBeyond = count(R"((\d+) of them crossed it only far beyond their distance from it)");
        note.beyondEnds = count(R"((\d+) of them lie beyond its ends)");
        note.facing = count(R"((\d+) of them meet it only on another wall of the part)");
        note.gap = count(R"((\d+) of them face a gap in it)");
        note.undecided = count(R"((\d+) of them cannot tell their own wall)");
        return note;
    }
};
