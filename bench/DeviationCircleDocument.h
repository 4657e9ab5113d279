#pragma once
// A visible curve of `points` points on a circle of radius 50 about the origin, with normals and
// a deviation of 0.02 sin(7t), tolerances +-0.015, points connected and deviations shown at
// amplification 200, saved under `name`: the large curve of the drawing benchmarks.
#include "drawcontrol/Draw2D.h"

#include <cmath>

inline void SaveDeviationCircle(plotwerk::Draw2D& d, int points, const QString& name)
{
    d.InitPSeq();
    for (int k = 0; k < points; ++k) {
        const double t = 2 * M_PI * k / points;
        const double dev = 0.02 * std::sin(7 * t);
        d.LoadLine(50 * std::cos(t), 50 * std::sin(t), 0, std::cos(t), std::sin(t), 0, dev, 0.015, -0.015);
    }
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    d.SetBoolProp(QStringLiteral("Visible"), true);
    d.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    d.SetBoolProp(QStringLiteral("ShowDev"), true);
    d.SetDoubleProp(QStringLiteral("Amp"), 200);
    d.SavePseq(name);
}
