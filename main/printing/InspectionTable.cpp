#include "printing/InspectionTable.h"

#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"

namespace printing {

namespace {

const QString kInspectionFont = QStringLiteral("Arial");
constexpr int kInspectionRows = 48;

} // namespace

bool InsideDrawingWindow(const DrawingWindowBounds& b, const QString& plane, double X, double Y, double Z)
{
    const plotwerk::PlaneAxes* axes = plotwerk::planeAxes(plane);
    if (!axes)
        return true;
    plotwerk::Point at;
    at.x = X;
    at.y = Y;
    at.z = Z;
    const double h = at.*axes->p, v = at.*axes->q;
    return h >= b.xmin && h <= b.xmax && v >= b.ymin && v <= b.ymax;
}

void DrawInspectionTable(plotwerk::Draw2D& d, const DrawingWindowBounds& bounds, const QString& plane,
                         const std::function<bool(const QString&)>& checkSel, const reports::DimTableSettings& s)
{
    const QString left = QStringLiteral("left"), right = QStringLiteral("right"), up = QStringLiteral("up");
    const auto text = [&s](const char* key) { return s.text ? s.text(QLatin1String(key)) : QString(); };
    const int count = d.CountPSeq(); // before the frame changes: the drawing's element count

    d.DRAWLINE(160, 180, 160, 37, 0, false);
    d.DFNPDF(QStringLiteral("ReportPDF"), 180, 55, 100, 135);
    d.USEPDF(QStringLiteral("ReportPDF"));
    d.SETPSC(0, 72, 0, 51);

    d.CharProp(kInspectionFont, 10, true, true);
    d.DRAWSTR(36, 51, text("G27"), QStringLiteral("center"), up, false);
    d.DRAWLINE(0, 50.7, 72, 50.7, 0, false);
    d.CharProp(kInspectionFont, 7, false, true);
    for (const reports::DimTableHead& h : reports::kDimTableHeads)
        d.DRAWSTR(h.x, 49.5, text(h.key), h.leftAligned ? left : right, up, false);
    d.DRAWLINE(0, 49.3, 72, 49.3, 0, false);
    d.CharProp(kInspectionFont, 6);

    // Rows from the top; the listing ends once the last row is taken, so that nothing falls
    // below the table onto the part-data block.
    int r = kInspectionRows;
    for (int i = 1; i <= count && r > 0; ++i) {
        d.LoadPseq(i);
        if (!checkSel(d.GetPSeqName()))
            continue;
        d.DrawProp();
        const double X = d.GetDoubleProp(QStringLiteral("X")), Y = d.GetDoubleProp(QStringLiteral("Y")),
                     Z = d.GetDoubleProp(QStringLiteral("Z"));
        if (d.GetStringProp(QStringLiteral("EleType")) != QLatin1String("DIM")
            || !InsideDrawingWindow(bounds, plane, X, Y, Z))
            continue;
        d.CharProp(kInspectionFont, 6, true, true);
        d.DRAWSTR(1, r, d.GetPSeqName(), left, up, false);
        d.CharProp(kInspectionFont, 6, false, true);
        --r;
        const double kind = d.GetDoubleProp(QStringLiteral("A"));
        const int rows = d.CountLines();
        for (int j = 1; j <= rows && r > 0; ++j) {
            double shown = 0, nominal = 0, z = 0, u = 0, v = 0, W = 0, dev = 0, UT = 0, LT = 0;
            d.GetLine(j, shown, nominal, z, u, v, W, dev, UT, LT);
            if (shown != 1)
                continue;
            reports::DrawDimensionRow(d, kind, j, W, nominal, UT, LT, {50, double(r), up, r + 1.0, false}, s);
            --r;
        }
    }
}

} // namespace printing
