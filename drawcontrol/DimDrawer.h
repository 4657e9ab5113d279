#pragma once
// The drawing services the dimension kinds share, on one control for one dimension: lines,
// texts and arrows with the fixed settings of dimensions, the black and red pens, the label
// and tolerance fonts, number and angle texts, and the reading of rows.
#include "DimContext.h"
#include "DimRow.h"

#include <QString>
#include <QtGlobal>

namespace plotwerk {

class Draw2D;

// Placement words of texts.
namespace dimwords {
inline const QString left = QStringLiteral("left");
inline const QString right = QStringLiteral("right");
inline const QString center = QStringLiteral("center");
inline const QString up = QStringLiteral("up");
inline const QString down = QStringLiteral("down");
} // namespace dimwords

class DimDrawer {
public:
    DimDrawer(Draw2D& control, DimContext& context);

    DimContext& ctx() { return c_; }
    const DimContext& ctx() const { return c_; }
    Draw2D& control() { return d_; }
    double h() const { return c_.LabelHeight; }

    // Clipped to the window.
    void line(double x1, double y1, double x2, double y2, qint32 color = 0);
    void text(double x, double y, const QString& s, const QString& hmode, const QString& vmode);
    // Black, heads a hundredth of the window wide opening 45 degrees; mode 1 one head at the
    // second point, 2 heads at both ends.
    void arrow(double x1, double y1, double x2, double y2, int mode);
    // Arc about (x, y) from a to b degrees, black, with the optional heads of dimension arcs.
    void arc(double diameter, double x, double y, double a, double b, bool head1, bool head2, double headSize);

    void blackPen();                 // colour 0, width 1
    void redPen();                   // colour 255, width 2
    void labelFont();                // the call's font
    void smallFont();                // the same at 0.7 times the size

    QString num(double v) const;     // the control's number format
    QString value(double v) const;   // the same followed by a blank
    QString dms(double v, bool sign) const;
    // "(" nominal upper lower ") " with each value written by `fmt`.
    template <typename F>
    QString tolerances(const DimRow& r, F fmt) const
    {
        return QStringLiteral("(") + fmt(r.Nominal) + QLatin1Char(' ') + fmt(r.UpperTol) + QLatin1Char(' ')
               + fmt(r.LowerTol) + QStringLiteral(") ");
    }

    // Row i of the dimension; with the call's AutoAdj its actual value becomes `computed`.
    DimRow row(int i, double computed = 0);
    // The tolerance marking: in tolerance the marker " ", else the red pen and "*". Returns
    // whether it was in tolerance.
    bool judge(bool inTolerance);

private:
    Draw2D& d_;
    DimContext& c_;
};

} // namespace plotwerk
