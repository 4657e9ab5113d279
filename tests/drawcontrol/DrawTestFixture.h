#pragma once
// A drawing control whose screen field and printer are recorders, with a frame "A" that maps
// the window 0..100 x 0..50 onto 1000 x 500 device units at the top-left of a 2000 x 1000 field.
#include "ZolvaneTest.h"

#include "drawcontrol/Draw2D.h"
#include "drawcontrol/RecordingDevice.h"

#include <cmath>
#include <vector>

class DrawTest : public ZolvaneTest {
protected:
    using Kind = plotwerk::DeviceRecord::Kind;

    void SetUp() override
    {
        ZolvaneTest::SetUp();
        screen.setExtent(2060, 1060, 2000, 1000);
        printer.setExtent(2000, 1000, 2000, 1000);
        printer.setTwipsPerPixel(2, 2);
        d.setDeviceOverride(plotwerk::Draw2D::DeviceRole::Screen, &screen);
        d.setDeviceOverride(plotwerk::Draw2D::DeviceRole::Printer, &printer);
        d.SetDev("TT");
        d.DFNPDF("A", 0, 500, 1000, 500);
        d.USEPDF("A");
        d.SETPSC(0, 100, 0, 50);
    }

    std::vector<plotwerk::DeviceRecord> lines(const plotwerk::RecordingDevice& dev) const
    {
        std::vector<plotwerk::DeviceRecord> out;
        for (const auto& r : dev.records())
            if (r.kind == Kind::Line)
                out.push_back(r);
        return out;
    }

    // Device point of a user point in frame "A" (10 device units per user unit, y down from 500).
    static double devX(double x) { return x * 10; }
    static double devY(double y) { return 500 - y * 10; }

    plotwerk::Draw2D d;
    plotwerk::RecordingDevice screen, printer;
};
