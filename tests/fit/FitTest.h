#pragma once
// Fixture of the fit tests: the engine fixture, curves laid in a work plane, and a stand-in
// engine program for results the real one never writes.
#include "../engine/EngineTest.h"

#include "drawcontrol/PlaneAxes.h"

#include <QFile>

#include <cmath>

class FitTest : public EngineTest {
protected:
    // `n` points every 360/n degrees on the circle of centre (cp, cq) and radius r in the
    // plane's two coordinates; the third coordinate is `c`.
    void addPlaneCircle(const QString& name, const QString& plane, double cp, double cq, double r, int n, double c = 0)
    {
        const plotwerk::PlaneAxes* axes = plotwerk::planeAxes(plane);
        d.InitPSeq();
        for (int k = 0; k < n; ++k) {
            plotwerk::Point p;
            const double a = 2 * M_PI * k / n;
            p.*(axes->p) = cp + r * std::cos(a);
            p.*(axes->q) = cq + r * std::sin(a);
            p.*(axes->c) = c;
            d.LoadLine(p.x, p.y, p.z, 0, 0, 0, 0, 0.02, -0.02);
        }
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SetBoolProp(QStringLiteral("Visible"), true);
        d.SavePseq(name);
    }

    // In-plane distance of a point from (cp, cq).
    static double planeDistance(const plotwerk::Point& p, const QString& plane, double cp, double cq)
    {
        const plotwerk::PlaneAxes* axes = plotwerk::planeAxes(plane);
        return std::hypot(p.*(axes->p) - cp, p.*(axes->q) - cq);
    }

    // Replaces the engine program by a script that writes `result` as the result and "OK" as
    // the end flag.
    void useScriptedEngine(const QByteArray& result)
    {
        const QString out = workDir() + QStringLiteral("/scripted-2dout.dat");
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(result);
        f.close();
        const QString program = core::ProgramFolder + QStringLiteral("curve");
        QFile::remove(program);
        QFile s(program);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write("#!/bin/sh\ncp '" + QFile::encodeName(out) + "' \"$ZOLVANE_TEMP/2dout.dat\"\nprintf OK > \"$ZOLVANE_TEMP/2dend.dat\"\n");
        s.close();
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    }

    // A visible point element at (x, y, z) with its vector and its "A".
    void addPointElementAt(const QString& name, double x, double y, double z, double u = 0, double v = 0,
                           double w = 0, double a = 0)
    {
        d.InitPSeq();
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("PNT"));
        d.SetBoolProp(QStringLiteral("Visible"), true);
        const double values[7] = {x, y, z, u, v, w, a};
        const char* props[7] = {"X", "Y", "Z", "U", "V", "W", "A"};
        for (int k = 0; k < 7; ++k)
            d.SetDoubleProp(QLatin1String(props[k]), values[k]);
        d.SavePseq(name);
    }
    // A visible circle element of centre (x, y, z), axis (0, 0, 1) and diameter `a`.
    void addCircleElementAt(const QString& name, double x, double y, double z, double a)
    {
        addPointElementAt(name, x, y, z, 0, 0, 1, a);
        d.LoadPseqName(name);
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CIR"));
        d.SavePseq(name);
    }

    // The blocks of a recording, each from its "Start" to its "End".
    static std::vector<std::vector<clsCommand>> recordedBlocks(const clsMacro& macro)
    {
        std::vector<std::vector<clsCommand>> blocks;
        for (int i = 1; i <= macro.CountCommands(); ++i) {
            const clsCommand& c = macro.Command(i);
            if (c.Arg1 == QLatin1String("Start"))
                blocks.emplace_back();
            blocks.back().push_back(c);
        }
        return blocks;
    }

    // The values the named elements hold (position, vector, "A", every point), for comparing a
    // replay with the recording.
    std::vector<double> elementValues(const QStringList& elementNames)
    {
        std::vector<double> v;
        for (const QString& n : elementNames) {
            d.LoadPseqName(n);
            for (const char* p : {"X", "Y", "Z", "U", "V", "W", "A"})
                v.push_back(d.GetDoubleProp(QLatin1String(p)));
            for (const plotwerk::Point& p : points(n))
                v.insert(v.end(), {p.x, p.y, p.z, p.U, p.V, p.w, p.d});
        }
        return v;
    }

    void clearStore()
    {
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
    }

    // Every element of the document with its type and point count, in store order.
    QStringList storeSummary()
    {
        QStringList list;
        for (int i = 1; i <= d.CountPSeq(); ++i) {
            d.LoadPseq(i);
            list << QStringLiteral("%1:%2:%3").arg(d.GetPSeqName(), d.GetStringProp(QStringLiteral("EleType"))).arg(d.CountLines());
        }
        return list;
    }
};
