#pragma once
// Fixture of the airfoil tests: the engine fixture with blade sections whose mean line and
// thickness are known in closed form.
#include "../engine/EngineTest.h"
#include "NacaSection.h"

#include "core/AppSettings.h"

#include <cmath>

class AirfoilTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        core::AppSettings = core::AppSettingsRecord{};
    }
    void TearDown() override
    {
        core::AppSettings = core::AppSettingsRecord{};
        EngineTest::TearDown();
    }

    // A NACA four-digit section turned `degrees` about the origin (the nose), in the XY plane.
    void addTurnedNaca(const QString& name, int digits, double chord, double degrees, int perSide = 400)
    {
        const curve::PointList pts = NacaSection::fromDigits(digits, chord).points(perSide);
        const double c = std::cos(degrees * M_PI / 180), s = std::sin(degrees * M_PI / 180);
        addCurve(name, static_cast<int>(pts.size()), [&](int k, double& x, double& y, double& z) {
            x = c * pts[k].x - s * pts[k].y;
            y = s * pts[k].x + c * pts[k].y;
            z = 0;
        }, true);
    }

    // A section of constant thickness 2 t around a circular camber arc of radius R about the
    // origin, from angle a0 to a1 (degrees), closed by half circles of radius t at both ends: its
    // mean line is the arc and every inscribed circle has the diameter 2 t.
    void addArcSection(const QString& name, double R, double t, double a0, double a1)
    {
        std::vector<std::pair<double, double>> p;
        const double r0 = a0 * M_PI / 180, r1 = a1 * M_PI / 180;
        const int arcN = 600, capN = 80;
        for (int k = 0; k < arcN; ++k) { // outer side a0 -> a1
            const double a = r0 + (r1 - r0) * k / arcN;
            p.emplace_back((R + t) * std::cos(a), (R + t) * std::sin(a));
        }
        for (int k = 0; k < capN; ++k) { // cap at a1, outside to inside
            const double b = M_PI * k / capN;
            const double cx = R * std::cos(r1), cy = R * std::sin(r1);
            p.emplace_back(cx + t * std::cos(r1 + b), cy + t * std::sin(r1 + b));
        }
        for (int k = 0; k < arcN; ++k) { // inner side a1 -> a0
            const double a = r1 - (r1 - r0) * k / arcN;
            p.emplace_back((R - t) * std::cos(a), (R - t) * std::sin(a));
        }
        for (int k = 0; k < capN; ++k) { // cap at a0, inside to outside
            const double b = M_PI * k / capN;
            const double cx = R * std::cos(r0), cy = R * std::sin(r0);
            p.emplace_back(cx + t * std::cos(r0 + M_PI + b), cy + t * std::sin(r0 + M_PI + b));
        }
        addCurve(name, static_cast<int>(p.size()), [&p](int k, double& x, double& y, double& z) {
            x = p[k].first;
            y = p[k].second;
            z = 0;
        }, true);
    }

    // Every element of the document: name, type and values, points included (a fingerprint for
    // comparing two documents).
    QStringList documentFingerprint()
    {
        QStringList out;
        for (int i = 1; i <= d.CountPSeq(); ++i) {
            const auto e = d.PeekPseq(i);
            QString line = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                               .arg(e->PSeqName, e->EleType)
                               .arg(e->x, 0, 'g', 12)
                               .arg(e->y, 0, 'g', 12)
                               .arg(e->z, 0, 'g', 12)
                               .arg(e->U)
                               .arg(e->V)
                               .arg(e->w)
                               .arg(e->a, 0, 'g', 12);
            line += QStringLiteral(" n=%1 vis=%2 closed=%3 col=%4").arg(e->Count()).arg(e->Visible).arg(e->Closed).arg(e->Color);
            for (const plotwerk::Point& q : e->points())
                line += QStringLiteral(" %1,%2,%3").arg(q.x, 0, 'g', 12).arg(q.y, 0, 'g', 12).arg(q.z, 0, 'g', 12);
            out << line;
        }
        return out;
    }
};
