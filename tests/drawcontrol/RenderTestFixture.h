#pragma once
// The recording control of DrawTest with helpers for element rendering: a curve element made
// current from points, and the recorded lines and polylines as single segments.
#include "DrawTestFixture.h"

#include "drawcontrol/PSeq.h"

#include <QString>

#include <vector>

class RenderTest : public DrawTest {
protected:
    struct Segment {
        double x1, y1, x2, y2;
        qint32 color;
    };

    // A visible "CRV" element of these points, current and saved under the name, with nothing
    // switched on.
    plotwerk::PSeq& makeCurve(const std::vector<plotwerk::Point>& pts, const QString& name = QStringLiteral("C"))
    {
        d.InitPSeq();
        for (const plotwerk::Point& p : pts)
            d.LoadLine(p.x, p.y, p.z, p.U, p.V, p.w, p.d, p.UT, p.LT);
        plotwerk::PSeq& c = *d.GetPSeq();
        c.EleType = "CRV";
        c.Visible = true;
        c.Amp = 1;
        d.SavePseq(name);
        d.LoadPseqName(name);
        return *d.GetPSeq();
    }

    // A point at (x, y, 0) with normal (u, v, 0), deviation dev and the band -0.02..0.02.
    static plotwerk::Point pt(double x, double y, double u, double v, double dev, double ut = 0.02, double lt = -0.02)
    {
        return plotwerk::Point{x, y, 0, u, v, 0, dev, ut, lt, 0};
    }

    // Lines and polylines of a device as single segments, in drawing order.
    static std::vector<Segment> segments(const plotwerk::RecordingDevice& dev)
    {
        std::vector<Segment> out;
        for (const auto& r : dev.records()) {
            if (r.kind == Kind::Line)
                out.push_back({r.x1, r.y1, r.x2, r.y2, r.color});
            if (r.kind == Kind::Polyline)
                for (size_t i = 1; i < r.points.size(); ++i)
                    out.push_back({r.points[i - 1].x(), r.points[i - 1].y(), r.points[i].x(), r.points[i].y(), r.color});
        }
        return out;
    }

    static std::vector<Segment> segmentsOfColor(const plotwerk::RecordingDevice& dev, qint32 color)
    {
        std::vector<Segment> out;
        for (const Segment& s : segments(dev))
            if (s.color == color)
                out.push_back(s);
        return out;
    }

    static std::vector<plotwerk::DeviceRecord> records(const plotwerk::RecordingDevice& dev, Kind kind)
    {
        std::vector<plotwerk::DeviceRecord> out;
        for (const auto& r : dev.records())
            if (r.kind == kind)
                out.push_back(r);
        return out;
    }

    static std::vector<QString> texts(const plotwerk::RecordingDevice& dev)
    {
        std::vector<QString> out;
        for (const auto& r : dev.records())
            if (r.kind == Kind::Text)
                out.push_back(r.text);
        return out;
    }

    // True when the segment joins the two device points, in either direction.
    static bool joins(const Segment& s, double xa, double ya, double xb, double yb, double tol = 1e-6)
    {
        auto near = [tol](double p, double q) { return std::abs(p - q) <= tol; };
        return (near(s.x1, xa) && near(s.y1, ya) && near(s.x2, xb) && near(s.y2, yb))
               || (near(s.x1, xb) && near(s.y1, yb) && near(s.x2, xa) && near(s.y2, ya));
    }
};
