#include "rotor/RotorPreviews.h"

#include "core/modMath.h"
#include "drawcontrol/Draw2D.h"
#include "platform/numtext/NumText.h"
#include "rotor/clsSCRCOMP.h"

#include <cmath>

namespace rotor {

void DrawRotorSection(plotwerk::Draw2D& d, int lobes)
{
    d.CLSDRAW();
    if (!d.LoadPseqName(kRotorProfileName) || d.CountLines() < 1)
        return;
    const double r = d.FindExtRad(QStringLiteral("XY"), QStringLiteral("MAX"));
    if (r > 0)
        d.SETPSC1(-r, r, -r, r);
    d.DrawProp(0, 2, 1);
    d.DRAWLINE(-1000, 0, 1000, 0, 0);
    d.DRAWLINE(0, -1000, 0, 1000, 0);
    d.DrawProp(0, 0, 3);
    d.CharProp(QStringLiteral("Arial"), 8, false, false);
    d.LoadPseqName(kRotorProfileName);
    d.DrawPSEQ(QStringLiteral("XY"), false, false, 10);
    d.DrawProp();
    // A count outside the rotor's bound (a record never checked) draws the profile alone.
    const auto source = RotorLobeCountInRange(lobes) ? d.PeekPseqName(kRotorProfileName) : nullptr;
    for (int i = 1; i <= lobes && source; ++i) {
        plotwerk::PSeq copy = *source;
        d.AdoptPSeq(std::move(copy));
        d.RotatePoints(QStringLiteral("XY"), 360.0 * i / lobes);
        d.DrawPSEQ(QStringLiteral("XY"), false, false, 10);
    }
    d.InitPSeq();
    d.LoadPseqName(kRotorProfileName);
}

QString RadiusLabel(double radius)
{
    return QStringLiteral("R ") + numtext::FileToUser(numtext::Format(radius, u"###.000"));
}

void DrawProfileWithPoints(plotwerk::Draw2D& d, int first, int second)
{
    d.CLSDRAW();
    if (!d.LoadPseqName(kRotorProfileName) || d.CountLines() < 1)
        return;
    double xmin, ymin, zmin, xmax, ymax, zmax;
    d.FindExt(xmin, ymin, zmin, xmax, ymax, zmax);
    d.SETPSC1(xmin, xmax, ymin, ymax);
    d.DrawProp();
    d.CharProp(QStringLiteral("Arial"), 8);
    d.DrawPSEQ(QStringLiteral("XY"), false, false, 10);
    const int count = d.CountLines();
    const struct {
        int number;
        qint32 colour;
    } marks[] = {{first, 255}, {second, 16711680}};
    for (const auto& m : marks) {
        if (m.number < 1 || m.number > count)
            continue;
        const double x = d.GetValueFromLine(m.number, QStringLiteral("X"));
        const double y = d.GetValueFromLine(m.number, QStringLiteral("Y"));
        d.DrawProp(255, 0, 6);
        d.DRAWLINE(x, y, x, y, m.colour, false);
        d.DrawProp();
        d.DRAWSTR(x, y, RadiusLabel(modMath::Hypot2(x, y)), QStringLiteral("center"), QStringLiteral("up"));
    }
    d.DrawProp();
}

void DrawAlignmentSketch(plotwerk::Draw2D& d, const AlignmentSketch& s)
{
    d.CLSDRAW();
    d.USEPDF(QStringLiteral("A"));
    const double m = std::abs(s.lowerZ - s.upperZ) * 0.05;
    double xmin = -10, xmax = 10, ymin = s.lowerZ - m, ymax = s.upperZ + m;
    d.SETPSC1(xmin, xmax, ymin, ymax);
    const double de = s.outerDia / 2, du = s.upperDia / 2, dl = s.lowerDia / 2, len = s.length;
    d.DrawProp(0, 0, 3);
    d.DRAWLINE(-de, 0, de, 0);
    d.DRAWLINE(-de, -len, de, -len);
    d.DRAWLINE(-de, 0, -de, -len);
    d.DRAWLINE(de, 0, de, -len);
    d.DRAWLINE(-du, s.upperZ, -du, 0);
    d.DRAWLINE(du, s.upperZ, du, 0);
    d.DRAWLINE(-dl, s.lowerZ, -dl, -len);
    d.DRAWLINE(dl, s.lowerZ, dl, -len);
    d.DrawProp(0, 0, 5);
    d.DRAWLINE(-du, s.upperZ, du, s.upperZ, 255);
    d.DRAWLINE(-dl, s.lowerZ, dl, s.lowerZ, 255);
    d.DrawProp();
    d.DRAWAXIS(0, 0, d.GetXScale() / 5, d.GetYScale() / 5, 0.01, false, QStringLiteral(" "), false);
}

double PointerTurn(double fromX, double fromY, double toX, double toY)
{
    return modMath::VectorAngleDeg(toX, toY) - modMath::VectorAngleDeg(fromX, fromY);
}

double NetTurn(double angle)
{
    return std::remainder(angle, 360.0);
}

void TurnStoredProfile(plotwerk::Draw2D& d, const plotwerk::PSeq& asLoaded, double angle)
{
    plotwerk::PSeq turned = asLoaded;
    d.AdoptPSeq(std::move(turned));
    if (angle != 0)
        d.RotatePoints(QStringLiteral("XY"), angle);
    d.SavePseq(kRotorProfileName);
    d.LoadPseqName(kRotorProfileName);
}

} // namespace rotor
