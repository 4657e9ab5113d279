// Angle text, arrows and the angles of the current element's axis.
#include "Draw2D_angles.h"

#include "Draw2D.h"

#include "common/geometry/DegMath.h"
#include "platform/numtext/NumText.h"

#include <cmath>

namespace plotwerk {
namespace angles {
namespace {

// The whole-number part of a value as written with at least two digits, the value first
// rounded to 12 decimals.
QString wholeText(double value)
{
    const QString t = numtext::Format(value, u"###00.000000000000");
    return t.left(t.indexOf(QLatin1Char('.')));
}

double fold(double a)
{
    if (a > 180)
        a -= 360;
    if (a < -180)
        a += 360;
    return a;
}

} // namespace

DmsParts SplitDMS(double size)
{
    const double v = std::abs(size);
    DmsParts p;
    p.degrees = wholeText(v).toLongLong();
    double m = (v - static_cast<double>(p.degrees)) * 60;
    const double nearest = std::round(m);
    if (std::abs(m - nearest) < 0.00028)
        m = nearest;
    p.minutes = wholeText(m).toLongLong();
    p.seconds = static_cast<long long>(numtext::RoundHalfEven((m - static_cast<double>(p.minutes)) * 60));
    // Seconds that round to a full minute are carried as well, so no text shows 60 seconds.
    if (p.seconds == 60) {
        p.seconds = 0;
        ++p.minutes;
    }
    if (p.minutes >= 60) {
        ++p.degrees;
        p.degreeCarried = true;
        p.minutes = 0;
        p.seconds = 0;
    }
    return p;
}

QString ConvertToDMS(double mVal, bool ShowSign, int degreeFormat, const QString& numberFormat)
{
    if (degreeFormat == 0)
        return numtext::FileToUser(numtext::Format(mVal, numberFormat));
    const DmsParts p = SplitDMS(mVal);
    const auto two = [](long long v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
    // An angle written as zero carries no sign, also when it was a little below zero.
    QString sign;
    const bool zero = p.degrees == 0 && p.minutes == 0 && p.seconds == 0;
    if (ShowSign && !zero)
        sign = mVal > 0 ? QStringLiteral("+") : QStringLiteral("-");
    const QString D = p.degreeCarried ? QString::number(p.degrees) : two(p.degrees);
    return sign + D + QChar(0x00B0) + two(p.minutes) + QLatin1Char('\'') + two(p.seconds)
           + QStringLiteral("''");
}

void CalcAllAngles(const ElementAxis& axis, double& Ang1, double& Ang2, double& Ang3, double& Ang4,
                   const QString& wplane)
{
    if (wplane == QLatin1String("XY"))
        Ang1 = geom::VectorAngleDeg(axis.U, axis.V);
    else if (wplane == QLatin1String("YZ"))
        Ang1 = geom::VectorAngleDeg(axis.V, axis.W);
    else if (wplane == QLatin1String("ZX"))
        Ang1 = geom::VectorAngleDeg(axis.W, axis.U);
    Ang2 = fold(90 - Ang1);
    Ang3 = fold(180 - Ang1);
    Ang4 = fold(Ang1 + 90);
    Ang1 = fold(Ang1);
}

ArrowBarbs arrowBarbs(double fx, double fy, double tx, double ty, double h, double TipAngle)
{
    const double a = geom::VectorAngleDeg(tx - fx, ty - fy);
    double b1 = a - (180 - TipAngle * 0.5);
    if (b1 > 360)
        b1 -= 360;
    if (b1 < 0)
        b1 += 360;
    double b2 = b1 - TipAngle;
    if (b2 > 360)
        b2 -= 360;
    if (b2 < 0)
        b2 += 360;
    return {tx + h * geom::CosDeg(b1), ty + h * geom::SinDeg(b1), tx + h * geom::CosDeg(b2), ty + h * geom::SinDeg(b2)};
}

} // namespace angles

QString Draw2D::ConvertToDMS(double mVal, bool ShowSign) const
{
    return angles::ConvertToDMS(mVal, ShowSign, degreeFormat_, numberFormat_);
}

void Draw2D::DRAWARROW(double X1, double Y1, double x2, double y2, int DMode, qint32 Color, double Dimension,
                       double TipAngle, bool Suppress)
{
    // Without a y amplification the barbs have no length: nothing is drawn.
    if (yAmp_ == 0)
        return;
    const double h = Dimension * (frame().xmax - frame().xmin) / yAmp_;
    DRAWLINE(X1, Y1, x2, y2, Color, Suppress);
    auto head = [&](double fx, double fy, double tx, double ty) {
        const angles::ArrowBarbs b = angles::arrowBarbs(fx, fy, tx, ty, h, TipAngle);
        DRAWLINE(tx, ty, b.x1, b.y1, Color, Suppress);
        DRAWLINE(tx, ty, b.x2, b.y2, Color, Suppress);
    };
    head(X1, Y1, x2, y2);
    if (DMode != 1)
        head(x2, y2, X1, Y1);
}

void Draw2D::CalcAllAngles(double& Ang1, double& Ang2, double& Ang3, double& Ang4, const QString& wplane)
{
    angles::CalcAllAngles(currentElementAxis(), Ang1, Ang2, Ang3, Ang4, wplane);
}

ElementAxis Draw2D::currentElementAxis() const
{
    // The current element is created empty on first use, which gives the null axis.
    const PSeq& e = const_cast<Draw2D*>(this)->current();
    return ElementAxis{e.U, e.V, e.w};
}

} // namespace plotwerk
