#pragma once
// Fixture of the engine-link tests: a stand-in main window whose drawing is the document, a
// copy of the engine program in a folder of this test (its log lands there), the private
// exchange folder of ZolvaneTest, and message boxes answered and kept by a recorder.
#include "ZolvaneTest.h"

#include "../core/MainWindowStub.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/ExchangePaths.h"
#include "platform/msgbox/MsgBox.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <functional>
#include <vector>

class EngineTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        core::ResetProgramValues();
        const QString bin = workDir() + QStringLiteral("/bin");
        QDir().mkpath(bin);
        const QString program = bin + QStringLiteral("/curve");
        ASSERT_TRUE(QFile::copy(programFile(QStringLiteral("curve")), program));
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
        core::ProgramFolder = bin + QLatin1Char('/');
    }
    void TearDown() override
    {
        core::ResetProgramValues();
        core::ProgramFolder.clear();
        ZolvaneTest::TearDown();
    }

    // A curve element of `n` points given by a function of k (0..n-1): x, y, and the rest 0.
    void addCurve(const QString& name, int n, const std::function<void(int, double&, double&, double&)>& at,
                  bool closed = false)
    {
        d.InitPSeq();
        for (int k = 0; k < n; ++k) {
            double x = 0, y = 0, z = 0;
            at(k, x, y, z);
            d.LoadLine(x, y, z, 0, 0, 0, 0, 0.02, -0.02);
        }
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SetBoolProp(QStringLiteral("Visible"), true);
        d.SetBoolProp(QStringLiteral("Closed"), closed);
        d.SavePseq(name);
    }
    void addCircle(const QString& name, int n, double r, double z = 0)
    {
        addCurve(name, n, [n, r, z](int k, double& x, double& y, double& zz) {
            const double a = 2 * M_PI * k / n;
            x = r * std::cos(a);
            y = r * std::sin(a);
            zz = z;
        }, true);
    }
    void addPoint(const QString& name)
    {
        d.InitPSeq();
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("PNT"));
        d.SavePseq(name);
    }

    // The names of the document in store order; the current element is lost.
    QStringList names() { return main.elementNames(); }
    // The points of an element.
    std::vector<plotwerk::Point> points(const QString& name)
    {
        if (!d.LoadPseqName(name))
            return {};
        return d.GetPSeq()->points();
    }

    engine::ExchangePaths paths() const
    {
        engine::ExchangePaths p;
        p.folder = exchangeDir();
        return p;
    }

    MainWindowStub main;
    plotwerk::Draw2D& d = main.draw;
    platform::MsgBoxRecorder boxes;
};
