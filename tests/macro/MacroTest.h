#pragma once
// The main window offscreen with the player installed, the command registry emptied for the
// test, a private program folder (macro files go below it) and macros written as files and
// read back as the player gets them.
#include "tests/window/WindowTest.h"

#include "core/ExpressionBuilderEntry.h"
#include "core/MacroRun.h"
#include "core/clsMacro.h"
#include "macro/MacroCommands.h"
#include "macro/MacroPlayer.h"
#include "macro/MacroSetup.h"
#include "macro/frmWaitMacro.h"
#include "macro/ProgramCommands.h"

#include <QDir>
#include <QLabel>
#include <QTimer>

#include <memory>

class MacroTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The player installs the expression builder and the macro runner for the program; both
        // are given back as found, so a later test of the same program sees no dialog open.
        builderBefore_ = core::ExpressionBuilderEntry();
        macro::ClearReplayRegistry();
        macro::InstallMacroPlayer(*w);
        core::ProgramFolder = workDir() + QStringLiteral("/program/");
        QDir().mkpath(core::ProgramFolder + QStringLiteral("Macro"));
    }
    void TearDown() override
    {
        macro::ClearReplayRegistry();
        macro::SetExitFunction({});
        core::setMacroRunner({});
        core::ExpressionBuilderEntry() = builderBefore_;
        WindowTest::TearDown();
    }

    // The macro of a ".crm" text (LF line ends are fine), read from a file.
    std::unique_ptr<clsMacro> macroOf(const QByteArray& text)
    {
        const QString path = writeFile(QStringLiteral("m%1.crm").arg(++files_), text);
        auto m = std::make_unique<clsMacro>();
        EXPECT_TRUE(m->LoadFromFile(path));
        return m;
    }

    // Plays it as the command line (unattended) or the manager starts it, without the pause
    // before the end steps.
    macro::RunReport play(clsMacro& m, bool unattended = true)
    {
        core::MacroRunningFlag = true;
        macro::RunOptions o;
        o.unattended = unattended;
        o.endWaitSeconds = 0;
        return macro::Run(m, o);
    }
    macro::RunReport play(const QByteArray& text, bool unattended = true)
    {
        const auto m = macroOf(text);
        return play(*m, unattended);
    }

    // Presses Stop on the run's box a while after the box shows the block of `command`, when the
    // player waits on that block (a delay counted from the start may end before a loaded machine
    // reaches the block). Keep the timer until the run is played.
    std::unique_ptr<QTimer> stopOnceShowing(const QString& command)
    {
        auto watch = std::make_unique<QTimer>();
        watch->setInterval(5);
        QObject::connect(watch.get(), &QTimer::timeout, watch.get(), [command, w = watch.get()] {
            if (!macro::RunBox() || !macro::RunBox()->Label1->text().endsWith(QStringLiteral("-> ") + command))
                return;
            w->stop();
            QTimer::singleShot(100, [] {
                if (macro::RunBox())
                    macro::RunBox()->Command1_Click();
            });
        });
        watch->start();
        return watch;
    }

    // Empties the document's store.
    void clearStore()
    {
        while (d().CountPSeq() > 0)
            d().DeletePseq(1);
    }

    // Every element in store order: name, type, position, direction, parameter A, then each point
    // row (position, vector, deviation, tolerances); numbers to 10 significant digits.
    QStringList storeSnapshot()
    {
        QStringList out;
        auto num = [](double v) { return QString::number(v, 'g', 10); };
        for (int i = 1; i <= d().CountPSeq(); ++i) {
            const plotwerk::PSeq& e = *d().PeekPseq(i);
            QStringList s{e.PSeqName, e.EleType};
            for (double v : {e.x, e.y, e.z, e.U, e.V, e.w, e.a})
                s << num(v);
            for (const plotwerk::Point& p : e.points())
                s << QStringLiteral("|") << num(p.x) << num(p.y) << num(p.z) << num(p.U) << num(p.V) << num(p.w)
                  << num(p.d) << num(p.UT) << num(p.LT);
            out << s.join(QLatin1Char(' '));
        }
        return out;
    }

private:
    int files_ = 0;
    core::ExpressionBuilderFn builderBefore_;
};

// The same with every replay function registered as the program registers them.
class ProgramCommandsTest : public MacroTest {
protected:
    void SetUp() override
    {
        MacroTest::SetUp();
        macro::RegisterProgramCommands(*w);
    }
};
