#pragma once
// Fixture of the probe-configuration tests: a stand-in main window whose drawing is the
// document, a program folder of the test's own, message and input boxes answered and kept.
#include "ZolvaneTest.h"

#include "../core/MainWindowStub.h"
#include "core/ProgramValues.h"
#include "measuring/probe/ProbeConfiguration.h"
#include "measuring/probe/ProbeFolder.h"
#include "platform/msgbox/MsgBox.h"

#include <QDir>

#include <cmath>
#include <vector>

class ProbeTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        core::ResetProgramValues();
        core::ProgramFolder = workDir() + QStringLiteral("/prog/");
        QDir().mkpath(probe::ConfigurationFolder());
    }
    void TearDown() override
    {
        core::ResetProgramValues();
        ZolvaneTest::TearDown();
    }

    // The star of `n` tips of radius `r` on the circle of 50, tip 1 on the positive X axis.
    static clsPRBCFG star(int n, double d = 3)
    {
        clsPRBCFG c;
        for (int k = 1; k <= n; ++k) {
            const double t = (k - 1) * 2 * M_PI / n;
            c.AddTip(QStringLiteral("TIP%1").arg(k), 50 * std::cos(t), 50 * std::sin(t), 0, 0, 0, 0, d, 0, 0,
                     QStringLiteral("MT5"));
        }
        return c;
    }
    // Tips whose centres lie at the given polar angles (degrees), radius 50.
    static clsPRBCFG tipsAt(const std::vector<double>& angles)
    {
        clsPRBCFG c;
        int k = 0;
        for (double a : angles) {
            ++k;
            c.AddTip(QStringLiteral("T%1").arg(k), 50 * std::cos(a * M_PI / 180), 50 * std::sin(a * M_PI / 180), 0,
                     0, 0, 0, 2, 0, 0, QStringLiteral("MT5"));
        }
        return c;
    }
    // One tip of a file as the writer lays it out: $TipStart, the given KEY=value lines, then
    // every key they leave out (ID `id`, SNT "MT5", numbers 0), $TipEnd; CR LF lines.
    static QByteArray tipLines(const QByteArray& id, const QList<QByteArray>& lines = {})
    {
        QByteArray out = "$TipStart\r\n";
        QList<QByteArray> given;
        for (const QByteArray& l : lines) {
            out += l + "\r\n";
            given << l.left(l.indexOf('=')).trimmed().toUpper();
        }
        for (const char* key : {"ID", "D", "X", "Y", "Z", "I", "J", "K", "A", "B", "SNT"}) {
            if (given.contains(key))
                continue;
            const QByteArray k(key);
            out += k + "=" + (k == "ID" ? id : k == "SNT" ? QByteArray("MT5") : QByteArray("0")) + "\r\n";
        }
        return out + "$TipEnd\r\n";
    }
    // Saves the configuration in the folder under `name` (with extension).
    void saveConfiguration(const clsPRBCFG& c, const QString& name)
    {
        ASSERT_TRUE(c.Save(probe::ConfigurationFolder() + name));
    }
    // Writes a configuration file as text into the user's folder.
    QString writeConfiguration(const QString& name, const QByteArray& text)
    {
        return writeFile(QStringLiteral("data/Zolvane/ProbeConfigurations/") + name, text);
    }

    MainWindowStub main;
    plotwerk::Draw2D& d = main.draw;
    platform::MsgBoxRecorder boxes;
};
