// Segmentation of a curve into lines and arcs, by the engine and by growing ranges, on a curve
// whose pieces are known exactly: a straight run continued tangentially by a quarter arc.
#include "AutoConstructTest.h"

#include "autoconstruct/AutoConstructMacroReplay.h"
#include "autoconstruct/EngineSegmentation.h"
#include "autoconstruct/GrowingSegmentation.h"
#include "autoconstruct/frmAutoConstruct.h"
#include "core/clsMacro.h"
#include "engine/DialogSupport.h"

#include <QLineEdit>

namespace {

class SegmentationTest : public AutoConstructTest {
protected:
    // 50 points along the X axis (0 .. 49), then 20 on the quarter arc of radius 10 about
    // (49, 10) that leaves the line tangentially, up to (59, 10).
    void addLineAndArc(const QString& name = QStringLiteral("SRC"))
    {
        addCurve(name, 70, [](int k, double& x, double& y, double&) {
            if (k < 50) {
                x = k;
                y = 0;
                return;
            }
            const double t = (k - 49) * (M_PI / 2) / 20;
            x = 49 + 10 * std::sin(t);
            y = 10 - 10 * std::cos(t);
        });
        main.active = name;
    }
    double prop(const QString& name, const char* key)
    {
        EXPECT_TRUE(d.LoadPseqName(name)) << name.toStdString();
        return d.GetDoubleProp(QString::fromLatin1(key));
    }
    QString type(const QString& name)
    {
        return d.LoadPseqName(name) ? d.GetStringProp(QStringLiteral("EleType")) : QString();
    }
    // The engine program replaced by a script that lets `runs` runs through, then fails.
    void engineFailsAfter(int runs)
    {
        const QString real = core::ProgramFolder + QStringLiteral("curve.real");
        ASSERT_TRUE(QFile::rename(core::ProgramFolder + QStringLiteral("curve"), real));
        const QString counter = workDir() + QStringLiteral("/runs");
        const QByteArray script = "#!/bin/sh\nn=$(cat '" + counter.toUtf8() + "' 2>/dev/null || echo 0)\nn=$((n+1))\necho $n > '" +
                                  counter.toUtf8() + "'\nif [ $n -gt " + QByteArray::number(runs) +
                                  " ]; then exit 3; fi\nexec '" + real.toUtf8() + "' \"$@\"\n";
        QFile f(core::ProgramFolder + QStringLiteral("curve"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(script);
        f.close();
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
};

TEST_F(SegmentationTest, EngineSplitsTheCurveIntoOneLineAndOneArc)
{
    addLineAndArc();
    QStringList made;
    ASSERT_TRUE(autoconstruct::AutoSearchCRV("SRC", 0.01, 20, "Auto", "INT_", &made));
    EXPECT_EQ(made, (QStringList{"AutoLin_1_CRV", "AutoLin_1", "AutoINT_1", "AutoCir_1_CRV", "AutoCir_1", "AutoINT_2"}));
    EXPECT_EQ(type("AutoLin_1"), QStringLiteral("LIN"));
    EXPECT_NEAR(std::fabs(prop("AutoLin_1", "U")), 1, 1e-6);
    EXPECT_NEAR(prop("AutoLin_1", "Y"), 0, 1e-6);
    EXPECT_EQ(type("AutoCir_1"), QStringLiteral("CIR"));
    EXPECT_NEAR(prop("AutoCir_1", "A"), 20, 2e-4);
    EXPECT_NEAR(prop("AutoCir_1", "X"), 49, 1e-4);
    EXPECT_NEAR(prop("AutoCir_1", "Y"), 10, 1e-4);
    EXPECT_EQ(prop("AutoCir_1", "W"), 1);
    EXPECT_EQ(prop("AutoINT_1", "A"), 0);
    EXPECT_NEAR(prop("AutoINT_1", "X"), 0, 1e-6);
    EXPECT_NEAR(prop("AutoINT_2", "A"), 10, 1e-4);
    ASSERT_TRUE(d.LoadPseqName("AutoCir_1_CRV"));
    EXPECT_NEAR(prop("AutoINT_2", "X"), d.GetPSeq()->points().front().x, 1e-6) << "at the segment's first point";
    EXPECT_EQ(main.active, QStringLiteral("AutoCir_1"));
}

TEST_F(SegmentationTest, GrowingRangesRetainOneLineAndOneArcAndLeaveNothingElse)
{
    addLineAndArc();
    std::vector<int> progress;
    ASSERT_TRUE(autoconstruct::AutoSearch("SRC", 0, 0.01, 20, "Auto",
                                          [&](int value, int, int, int) { progress.push_back(value); }));
    EXPECT_EQ(names(), (QStringList{"SRC", "AutoLin_0_CRV", "AutoLin_0", "AutoCir_0_CRV", "AutoCir_0"}));
    EXPECT_NEAR(std::fabs(prop("AutoLin_0", "U")), 1, 1e-6);
    EXPECT_NEAR(prop("AutoCir_0", "A"), 20, 2e-4);
    EXPECT_NEAR(prop("AutoCir_0", "X"), 49, 1e-4);
    ASSERT_TRUE(d.LoadPseqName("AutoLin_0_CRV"));
    const int linePoints = d.CountLines();
    ASSERT_TRUE(d.LoadPseqName("AutoCir_0_CRV"));
    EXPECT_EQ(linePoints + d.CountLines(), 69) << "retained ranges neither share nor skip; the last point is in none";
    EXPECT_EQ(main.active, QStringLiteral("SRC"));
    EXPECT_FALSE(progress.empty());
}

TEST_F(SegmentationTest, RefusedValuesMakeNothing)
{
    addLineAndArc();
    addCurve("FIVE", 5, [](int k, double& x, double& y, double&) { x = k, y = k * k; });
    struct Row {
        const char* what;
        const char* source;
        int init;
        double maxForm;
        const char* says;
    };
    for (const Row& r : {Row{"form error 0 would never end", "SRC", 0, 0, "form error"},
                         Row{"negative length", "SRC", -1, 0.01, "length"},
                         Row{"too few points", "FIVE", 5, 0.01, "Less than 6 points!"},
                         Row{"missing curve", "NONE", 0, 0.01, "NONE"}}) {
        SCOPED_TRACE(r.what);
        boxes.clear();
        EXPECT_FALSE(autoconstruct::AutoSearch(r.source, r.init, r.maxForm, 20, "Auto"));
        EXPECT_EQ(names(), (QStringList{"SRC", "FIVE"}));
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(boxes.lastPrompt().contains(QString::fromLatin1(r.says))) << boxes.lastPrompt().toStdString();
    }
}

TEST_F(SegmentationTest, FailingEngineRuns)
{
    addLineAndArc();
    engineFailsAfter(60);   // the straight run is fitted, the arc is not
    EXPECT_FALSE(autoconstruct::AutoSearch("SRC", 0, 0.01, 20, "Auto"));
    EXPECT_EQ(names(), (QStringList{"SRC", "AutoLin_0_CRV", "AutoLin_0"})) << "what was retained stays";
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("stopped"))) << boxes.lastPrompt().toStdString();
    boxes.clear();
    EXPECT_FALSE(autoconstruct::AutoSearchCRV("SRC", 0.01, 20, "E", "INT_"));
    EXPECT_EQ(names(), (QStringList{"SRC", "AutoLin_0_CRV", "AutoLin_0"})) << "nothing stored by the engine segmentation";
    EXPECT_EQ(boxes.shown().size(), 1);
}

TEST_F(SegmentationTest, ReplayRoundsTheLengthHalfToEven)
{
    addCurve("THREE", 3, [](int k, double& x, double& y, double&) { x = k, y = 0; });
    core::MacroRunningFlag = true;
    struct Row {
        const char* arg4;
        bool ok;
    };
    for (const Row& r : {Row{"2.5", true}, Row{"3.5", false}, Row{"x", false}}) {
        SCOPED_TRACE(r.arg4);
        core::MacroAbortFlag = false;
        const std::vector<clsCommand> block = {
            clsCommand::Line("AutoConstruct", {"Start", "THREE", "0", r.arg4, "0.01", "20", "R"}),
            clsCommand::Line("  AutoConstruct", {"End"})};
        EXPECT_EQ(autoconstruct::ReplayAutoConstructBlock(block) == autoconstruct::ReplayOutcome::Done, r.ok);
        EXPECT_EQ(core::MacroAbortFlag, !r.ok);
        EXPECT_EQ(names(), QStringList{"THREE"}) << "a whole-curve range reaches the end: nothing retained";
    }
    EXPECT_TRUE(engine::LastFailure().contains(QStringLiteral("not a number")));
}

TEST_F(SegmentationTest, RecordedBlockReplaysThroughGrowingRanges)
{
    addLineAndArc();
    core::MacroRecordingFlag = true;
    d.LoadPseqName("SRC");
    auto* dialog = new frmAutoConstruct;
    EXPECT_TRUE(dialog->Frame4->isHidden()) << "no interruption points while recording";
    ASSERT_TRUE(dialog->OKButton_Click());
    delete dialog;
    ASSERT_TRUE(main.macro);
    ASSERT_EQ(main.macro->CountCommands(), 2);
    const clsCommand start = main.macro->Command(1);
    EXPECT_EQ(start, clsCommand::Line("AutoConstruct", {"Start", "SRC", "0", "0.1", "0.01", "20", "Auto"}));
    EXPECT_EQ(main.macro->Command(2), clsCommand::Line("AutoConstruct", {"End"}));
    EXPECT_TRUE(d.HasPseqName("AutoLin_1")) << "OK runs the engine segmentation";

    core::MacroRecordingFlag = false;
    core::MacroRunningFlag = true;
    EXPECT_EQ(autoconstruct::ReplayAutoConstructBlock({start, main.macro->Command(2)}),
              autoconstruct::ReplayOutcome::Done);
    EXPECT_TRUE(d.HasPseqName("AutoLin_0"));
    EXPECT_NEAR(prop("AutoCir_0", "A"), 20, 2e-4);
}

TEST_F(SegmentationTest, TestElementsGoAtUnloadAndTheAmplificationIsKept)
{
    addLineAndArc();
    addCircleElement("my$Dummy", 1, 1, 1);
    engine::SaveDefaultsSetting("TestAmpAutoConstruct", "35");
    d.LoadPseqName("SRC");
    {
        frmAutoConstruct dialog;
        EXPECT_EQ(dialog.txtAmp->text(), QStringLiteral("35"));
        dialog.txtAmp->setText("50");
        dialog.Command1_Click();
        ASSERT_TRUE(d.HasPseqName("$Dummy_Cir_1_CRV"));
        EXPECT_TRUE(d.GetBoolProp("Visible"));
        EXPECT_EQ(prop("$Dummy_Cir_1_CRV", "Amp"), 50);
        EXPECT_FALSE(dialog.TestElements().isEmpty());
        dialog.Command1_Click();   // a second test replaces the first
        EXPECT_EQ(names().filter("$Dummy_").size(), dialog.TestElements().size());
        dialog.reject();
        EXPECT_EQ(names(), (QStringList{"SRC", "my$Dummy"}));
    }
    EXPECT_EQ(engine::DefaultsSetting("TestAmpAutoConstruct"), QStringLiteral("50"));
    frmAutoConstruct again;
    EXPECT_EQ(again.txtAmp->text(), QStringLiteral("50"));
    engine::SaveDefaultsSetting("TestAmpAutoConstruct", "lots");
    frmAutoConstruct fallback;
    EXPECT_EQ(fallback.txtAmp->text(), QStringLiteral("20")) << "a text that is no number leaves 20";
}

} // namespace
