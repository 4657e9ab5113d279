#pragma once
// Fixture of the blade tool tests: the airfoil fixture with sections laid in any work plane.
#include "../airfoil/AirfoilTest.h"

#include <QString>

#include <utility>
#include <vector>

class BladeTest : public AirfoilTest {
protected:
    // A curve of plane points (first, second coordinate of `wpl`), the third coordinate 0.
    void addPlaneCurve(const QString& name, const QString& wpl, const std::vector<std::pair<double, double>>& pts,
                       bool closed)
    {
        addCurve(name, static_cast<int>(pts.size()), [&](int k, double& x, double& y, double& z) {
            const auto [a, b] = pts[k];
            if (wpl == QLatin1String("YZ"))
                x = 0, y = a, z = b;
            else if (wpl == QLatin1String("ZX"))
                x = b, y = 0, z = a;
            else
                x = a, y = b, z = 0;
        }, closed);
    }
    // An ellipse of half axes a (first plane axis) and b about the origin, n points, closed.
    void addPlaneEllipse(const QString& name, const QString& wpl, double a, double b, int n)
    {
        std::vector<std::pair<double, double>> pts;
        for (int k = 0; k < n; ++k)
            pts.emplace_back(a * std::cos(2 * M_PI * k / n), b * std::sin(2 * M_PI * k / n));
        addPlaneCurve(name, wpl, pts, true);
    }
    // The straight mean line of that ellipse as the mean-line run stores it: trailing edge
    // (a, 0) first, leading edge (-a, 0) last.
    void addStraightMeanLine(const QString& section, const QString& wpl, double a, int n)
    {
        std::vector<std::pair<double, double>> pts;
        for (int k = 0; k <= n; ++k)
            pts.emplace_back(a - 2 * a * k / n, 0.0);
        addPlaneCurve(section + QStringLiteral("_MCL"), wpl, pts, false);
    }
    // The plane coordinates of a stored point element, and its third coordinate.
    struct BladePlanePosition {
        double a = 0, b = 0, off = 0;
    };
    BladePlanePosition planePosition(const QString& name, const QString& wpl)
    {
        if (!d.LoadPseqName(name))
            return {1e300, 1e300, 1e300};
        const double x = d.GetDoubleProp(QStringLiteral("X")), y = d.GetDoubleProp(QStringLiteral("Y")),
                     z = d.GetDoubleProp(QStringLiteral("Z"));
        if (wpl == QLatin1String("YZ"))
            return {y, z, x};
        if (wpl == QLatin1String("ZX"))
            return {z, x, y};
        return {x, y, z};
    }
};
