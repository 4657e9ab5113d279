#pragma once
// Dimension elements on the recording screen of RenderTest: referenced elements and dimensions
// saved by name, the dimension current, and lookups of what was drawn in user units of frame
// "A" (window 0..100 x 0..50, 10 device units per user unit). Texts are measured so that the
// label height at the dimensions' font size 8 is 2 user units and a character 1 wide.
#include "RenderTestFixture.h"

#include "drawcontrol/DimStatus.h"

#include <QString>

#include <cmath>
#include <optional>
#include <vector>

class DimTest : public RenderTest {
protected:
    static constexpr double h = 2;     // label height in user units
    static constexpr qint32 kRed = 255;

    void SetUp() override
    {
        RenderTest::SetUp();
        // Height 53 at size 10 is 42.4 at size 8, which is 2 user units of a 1060 high field
        // showing 50; 12.5 wide at size 10 is 10 device units, one user unit, at size 8.
        screen.setTextMetrics(12.5, 53);
    }

    struct Row {
        double show, nominal, actual, ut, lt;
    };

    // A saved element of that type at (x, y, z) with direction or normal (u, v, w) and a.
    plotwerk::PSeq& element(const QString& name, const char* type, double x, double y, double z, double u,
                            double v, double w, double a = 0)
    {
        d.InitPSeq();
        plotwerk::PSeq& e = *d.GetPSeq();
        e.EleType = type;
        e.Visible = true;
        e.x = x, e.y = y, e.z = z, e.U = u, e.V = v, e.w = w, e.a = a;
        d.SavePseq(name);
        d.LoadPseqName(name);
        return *d.GetPSeq();
    }
    plotwerk::PSeq& circle(const QString& name, double x, double y, double diameter)
    {
        return element(name, "CIR", x, y, 0, 0, 0, 1, diameter);
    }
    plotwerk::PSeq& line(const QString& name, double x, double y, double u, double v)
    {
        return element(name, "LIN", x, y, 0, u, v, 0);
    }
    plotwerk::PSeq& curve(const QString& name, const std::vector<plotwerk::Point>& pts)
    {
        return makeCurve(pts, name);
    }
    // A saved dimension with its label point at (lx, ly), made current.
    plotwerk::PSeq& dim(const QString& name, double kind, const QString& rif, const QString& rif1, double lx,
                        double ly, const std::vector<Row>& rows)
    {
        d.InitPSeq();
        for (const Row& r : rows)
            d.LoadLine(r.show, r.nominal, 0, 0, 0, r.actual, 0, r.ut, r.lt);
        plotwerk::PSeq& e = *d.GetPSeq();
        e.EleType = "DIM";
        e.Visible = true;
        e.a = kind;
        e.Rif = rif;
        e.Rif1 = rif1;
        e.x = lx;
        e.y = ly;
        d.SavePseq(name);
        d.LoadPseqName(name);
        return *d.GetPSeq();
    }
    // The tolerance style (ShowPoints off, ConnectPoints on) or the name style.
    static void toleranceStyle(plotwerk::PSeq& e) { e.ConnectPoints = true; }
    static void nameStyle(plotwerk::PSeq& e, bool judged) { e.ShowPoints = true, e.ConnectPoints = judged; }

    plotwerk::DimStatus draw(bool autoAdj = false, bool drawValue = true, const QString& plane = "XY")
    {
        screen.clear();
        printer.clear();
        return d.DrawPSEQ_DIM(plane, autoAdj, "Arial", 8, false, true, drawValue);
    }

    double actual(int row) { return d.GetPSeq()->Item(row).w; }

    // ---- What was drawn, in user units
    static double userX(double x) { return x / 10; }
    static double userY(double y) { return (500 - y) / 10; }

    // The device the lookups below read.
    const plotwerk::RecordingDevice* drawnOn = &screen;

    bool hasSegment(double x1, double y1, double x2, double y2, double tol = 1e-6) const
    {
        for (const Segment& s : segments(*drawnOn))
            if (joins(s, devX(x1), devY(y1), devX(x2), devY(y2), tol * 10))
                return true;
        return false;
    }
    // Arrow heads whose tip is at (x, y): barbs one user unit long (a hundredth of the window).
    int headsAt(double x, double y, double tol = 1e-6) const
    {
        int n = 0;
        for (const Segment& s : segments(*drawnOn)) {
            const bool fromTip = std::abs(s.x1 - devX(x)) <= tol * 10 && std::abs(s.y1 - devY(y)) <= tol * 10;
            if (fromTip && std::abs(std::hypot(s.x2 - s.x1, s.y2 - s.y1) - 10) < 1e-6)
                ++n;
        }
        return n / 2;
    }

    struct Text {
        QString text;
        double x, y;     // top-left corner in user units
        qint32 color;
        double fontSize;
    };
    std::vector<Text> textsDrawn() const
    {
        std::vector<Text> out;
        for (const auto& r : records(*drawnOn, Kind::Text))
            out.push_back({r.text, userX(r.x1), userY(r.y1), r.color, r.fontSize});
        return out;
    }
    std::optional<Text> textOf(const QString& s) const
    {
        for (const Text& t : textsDrawn())
            if (t.text == s)
                return t;
        return std::nullopt;
    }
};
