#pragma once
// Fixture of the curve-operation tests: a stand-in main window whose drawing is the document,
// message boxes answered and kept, the program-wide values reset around each test.
#include "ZolvaneTest.h"

#include "../core/MainWindowStub.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "platform/msgbox/MsgBox.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

class CurveOpsTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        core::ResetProgramValues();
    }
    void TearDown() override
    {
        core::ResetProgramValues();
        ZolvaneTest::TearDown();
    }

    // A curve whose point k (from 1) is at (x, y, z) of the list; its deviation is k / 100 so
    // that each copied point can be told apart. The curve is current afterwards.
    void addCurveOps(const QString& name, const std::vector<std::array<double, 3>>& xyz)
    {
        d.InitPSeq();
        int k = 0;
        for (const auto& p : xyz) {
            ++k;
            d.LoadLine(p[0], p[1], p[2], 0.1 * k, 0.2 * k, 0.3 * k, k / 100.0, 0.05, -0.05);
        }
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SetBoolProp(QStringLiteral("Visible"), true);
        d.SavePseq(name);
        d.LoadPseqName(name);
    }
    // The point numbers of an element's points, read back from their deviations (k / 100).
    std::vector<int> pointNumbersOf(const QString& name)
    {
        std::vector<int> numbers;
        if (!d.LoadPseqName(name))
            return {-1};
        for (const plotwerk::Point& p : d.GetPSeq()->points())
            numbers.push_back(static_cast<int>(std::lround(p.d * 100)));
        return numbers;
    }
    std::vector<std::pair<double, double>> xyOf(const QString& name)
    {
        std::vector<std::pair<double, double>> out;
        if (d.LoadPseqName(name))
            for (const plotwerk::Point& p : d.GetPSeq()->points())
                out.emplace_back(p.x, p.y);
        return out;
    }

    MainWindowStub main;
    plotwerk::Draw2D& d = main.draw;
    platform::MsgBoxRecorder boxes;
};
