#pragma once
// Fixture of the runout and pitch tests: the gear fixture (a stand-in main window whose drawing
// is the document, message boxes recorded) with curves made from coordinates and the macro lines
// recorded by the stand-in window.
#include "GearTest.h"

#include "core/clsMacro.h"
#include "drawcontrol/Draw2D.h"

#include <cmath>
#include <vector>

class PitchRunoutTest : public GearTest {
protected:
    void TearDown() override
    {
        core::MacroRecordingFlag = false;
        GearTest::TearDown();
    }
    // A "CRV" element of points (x, y, z); deviations, normals and tolerances 0.
    void addPitchCurve(const QString& name, const std::vector<plotwerk::Point>& points)
    {
        d.InitPSeq();
        for (const plotwerk::Point& p : points)
            d.LoadLine(p.x, p.y, p.z, p.U, p.V, p.w, p.d, p.UT, p.LT);
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SavePseq(name);
    }
    // Points on a circle of radius r about (cx, cy) at the given angles in degrees.
    static std::vector<plotwerk::Point> pitchCirclePoints(double cx, double cy, double r,
                                                          const std::vector<double>& degrees)
    {
        std::vector<plotwerk::Point> pts;
        for (double a : degrees) {
            plotwerk::Point p;
            p.x = cx + r * std::cos(a * M_PI / 180);
            p.y = cy + r * std::sin(a * M_PI / 180);
            pts.push_back(p);
        }
        return pts;
    }
    // Points along X at the given positions, at height y.
    static std::vector<plotwerk::Point> pitchRowPoints(const std::vector<double>& xs, double y = 0)
    {
        std::vector<plotwerk::Point> pts;
        for (double x : xs) {
            plotwerk::Point p;
            p.x = x;
            p.y = y;
            pts.push_back(p);
        }
        return pts;
    }
    // The points of a document element; empty when it is missing.
    std::vector<plotwerk::Point> pitchElementPoints(const QString& name) const
    {
        const auto e = main.draw.PeekPseqName(name);
        return e ? e->points() : std::vector<plotwerk::Point>{};
    }
    std::vector<clsCommand> pitchRecorded()
    {
        std::vector<clsCommand> out;
        if (main.MyMacro())
            for (int i = 1; i <= main.MyMacro()->CountCommands(); ++i)
                out.push_back(main.MyMacro()->Command(i));
        return out;
    }
};
