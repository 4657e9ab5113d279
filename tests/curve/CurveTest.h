#pragma once
// Fixture of the engine tests: the engine log goes to this test's own folder.
#include "ZolvaneTest.h"

#include <QDir>

#include "curve/Element.h"
#include "curve/Logger.h"
#include "curve/geometry/Point2D.h"

#include <string>

class CurveTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        logPath_ = (workDir() + QStringLiteral("/Log.log")).toStdString();
        curve::Logger::instance().setPath(logPath_);
    }

    std::string logText() const { return readFile(QString::fromStdString(logPath_)).toStdString(); }
    int logCount(const std::string& needle) const
    {
        const std::string text = logText();
        int n = 0;
        for (size_t p = text.find(needle); p != std::string::npos; p = text.find(needle, p + 1))
            ++n;
        return n;
    }

    static curve::Point2D pt(double x, double y, double u = 0, double v = 0)
    {
        curve::Point2D p;
        p.x = x;
        p.y = y;
        p.u = u;
        p.v = v;
        return p;
    }

    static curve::PointList line(std::initializer_list<std::pair<double, double>> xy)
    {
        curve::PointList l;
        for (const auto& [x, y] : xy)
            l.push_back(pt(x, y));
        return l;
    }

    // n points counter-clockwise on a circle, starting on the first axis.
    static curve::PointList circle(int n, double radius, double cx = 0, double cy = 0)
    {
        curve::PointList l;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * 3.141592653589793 * i / n;
            l.push_back(pt(cx + radius * std::cos(a), cy + radius * std::sin(a)));
        }
        return l;
    }

private:
    std::string logPath_;
};
