// Macros of the evaluation commands (runout, pitch, blade tools) and of the airfoil evaluation,
// played through the player with the program's registrations, under "C" and a "," locale: the
// recorded reference point reads alike in both, a source the store lacks stops the run at its
// line with nothing computed, and a refused evaluation leaves no empty results.
#include "MacroTest.h"

#include "airfoil/AirfoilParameterTable.h"
#include "drawcontrol/VirtualPdfPrinter.h"

#include <cmath>
#include <functional>

namespace {

class EvaluationCommandsTest : public ProgramCommandsTest {
protected:
    // RIM: four points about (12.5, 0) at the distances 10, 10, 11, 10.
    void makeEvaluationInputs()
    {
        clearStore();
        addCurve("RIM", {{22.5, 0, 0}, {12.5, 10, 0}, {1.5, 0, 0}, {12.5, -10, 0}});
        addCurve("ROW", {{0, 0, 0}, {10, 0, 0}, {20.2, 0, 0}, {30, 0, 0}});
        core::CurrentWorkPlane = QStringLiteral("XY");
    }
};

} // namespace

TEST_F(EvaluationCommandsTest, MacrosRunTheEvaluationsOnTheNamedSources)
{
    struct Case {
        const char* what;
        const char* plane;
        const char* macro;
        int stopLine; // 0: runs through
        std::function<void()> check;
    };
    const Case cases[] = {
        {"runout about the recorded 12.5: each radius less the first", "XY",
         "Runout,Start,RIM,12.5,0,RUN,0\nRunout,End\n", 0,
         [this] {
             const plotwerk::PSeq& run = element("RUN");
             ASSERT_GE(run.Count(), 4); // a closed polar curve may repeat its first point
             const double expected[] = {0, 0, 1, 0};
             for (int i = 0; i < 4; ++i)
                 EXPECT_NEAR(run.points()[static_cast<size_t>(i)].d, expected[i], 1e-12) << i;
         }},
        {"runout of a missing source fails its line", "XY", "Runout,Start,NONE,12.5,0,RUN,0\nRunout,End\n", 1,
         [this] { EXPECT_EQ(names(), (QStringList{"RIM", "ROW"})); }},
        {"circular pitch outside XY fails, no empty results", "YZ", "Pitch,Start,RIM,12.5,0,P,0,\nPitch,End\n", 1,
         [this] { EXPECT_EQ(names(), (QStringList{"RIM", "ROW"})); }},
        {"circular pitch, the nominal division 90.0 read alike in every locale: no deviation", "XY",
         "Pitch,Start,RIM,12.5,0,P,1,90.0\nPitch,End\n", 0,
         [this] {
             ASSERT_EQ(names(), (QStringList{"RIM", "ROW", "P_fp", "P_Fp"}));
             ASSERT_GT(element("P_fp").Count(), 0);
             for (const plotwerk::Point& p : element("P_fp").points())
                 EXPECT_NEAR(p.d, 0, 1e-9);
         }},
        {"linear pitch of a missing source fails its line", "XY", "PitchLinear,Start,NONE,LP,10\nPitchLinear,End\n", 1,
         [this] { EXPECT_EQ(names(), (QStringList{"RIM", "ROW"})); }},
        {"linear pitch of the named source, nominal an expression", "XY",
         "PitchLinear,Start,ROW,LP,20/2\nPitchLinear,End\n", 0,
         [this] { EXPECT_EQ(names(), (QStringList{"RIM", "ROW", "LP_fp", "LP_Fp"})); }},
        {"mean line without its Params line: nothing asked, nothing made", "XY",
         "CalcAirfoil,Start,RIM,XY,RIM\nCalcAirfoil,End\n", 0,
         [this] { EXPECT_EQ(names(), (QStringList{"RIM", "ROW"})); }},
        {"mean line of a missing section fails its line", "XY",
         "CalcAirfoil,Start,NONE,XY,NONE\n  CalcAirfoil,Params,0,0,1,0,0,0,0,5,5\nCalcAirfoil,End\n", 1,
         [this] { EXPECT_EQ(names(), (QStringList{"RIM", "ROW"})); }},
        {"joining two scans when the second is missing fails its line", "XY",
         "CollectCross,Start,RIM,NONE,J,0,0.01\nCollectCross,End\n", 1,
         [this] { EXPECT_EQ(names(), (QStringList{"RIM", "ROW"})); }},
        {"a recorded flag that is no whole number fails its line, nothing computed", "XY",
         "Runout,Start,RIM,12.5,0,RUN,x\nRunout,End\n", 1, [this] { EXPECT_EQ(names(), (QStringList{"RIM", "ROW"})); }},
        {"a mean-line choice that is no whole number fails the parameter line", "XY",
         "CalcAirfoil,Start,RIM,XY,RIM\n  CalcAirfoil,Params,0,0,1,a,0,0,0,5,5\nCalcAirfoil,End\n", 2,
         [this] { EXPECT_EQ(names(), (QStringList{"RIM", "ROW"})); }},
        {"a join's sort flag that is no whole number fails its line", "XY",
         "CollectCross,Start,RIM,ROW,J,s,0.01\nCollectCross,End\n", 1,
         [this] { EXPECT_EQ(names(), (QStringList{"RIM", "ROW"})); }},
        {"edge thickness of a missing section fails its line", "XY",
         "CalcAirfoilEdge,Start,NONE,LE,0,1,0\nCalcAirfoilEdge,End\n", 1,
         [this] { EXPECT_EQ(names(), (QStringList{"RIM", "ROW"})); }},
    };
    for (const char* locale : {"C", "de_DE"}) {
        useLocale(locale);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", " + locale);
            makeEvaluationInputs();
            core::CurrentWorkPlane = QString::fromLatin1(c.plane);
            core::MacroAbortFlag = false;
            const macro::RunReport r = play(c.macro);
            EXPECT_EQ(r.stopped, c.stopLine != 0) << r.StopText().toStdString();
            if (c.stopLine != 0) {
                EXPECT_EQ(r.line, c.stopLine) << r.StopText().toStdString();
            }
            c.check();
        }
    }
    useLocale("C");
    core::CurrentWorkPlane = QStringLiteral("XY");
}

// The airfoil block writes the parameter table line by line (a "Par" row with flag 0 is written
// and left out). A "Print" line counts the page it prints for the macro's PDF file only when its
// value turns printing on and a PDF file is being collected: a line of 0 was counted too, and the
// run ended with "Error creating PDF 1!" and exit code 1 although nothing was meant to be printed.
TEST_F(EvaluationCommandsTest, AirfoilBlockWritesTheTableAndCountsItsPrintLine)
{
    makeEvaluationInputs();
    const auto m = macroOf("Airfoil,Start,NOM,MEA,0,5.5,5\n"
                           "  Airfoil,Par3,0,1.5,0.1,-0.1,0,0\n"
                           "  Airfoil,Par4,-1,2.5,0.2,-0.2,0,0\n"
                           "  Airfoil,Print,0,\n"
                           "Airfoil,End\n");
    m->PrintJobCount = 4;
    play(*m);   // the sections do not exist: the run itself is refused
    airfoil::AirfoilParameterTable& t = airfoil::airfoilParameterTable();
    EXPECT_FALSE(t.Row(3).Enabled);
    EXPECT_DOUBLE_EQ(t.Row(3).Nominal, 1.5);
    EXPECT_DOUBLE_EQ(t.Row(3).LT, -0.1);
    EXPECT_TRUE(t.Row(4).Enabled);
    EXPECT_DOUBLE_EQ(t.Row(4).UT, 0.2);
    EXPECT_FALSE(t.Row(0).Enabled);
    EXPECT_EQ(m->PrintJobCount, 4);
    EXPECT_EQ(names(), (QStringList{"RIM", "ROW"}));

    // While the macro collects a PDF file: the line of 1 counts its page, the line of 0 nothing.
    // The end of each run closes the file it collects: each row opens its own.
    const QString pdf = workDir() + "/run.pdf";
    for (const auto& [value, counted] : {std::pair{"0", 4}, std::pair{"1", 5}, std::pair{"2*0", 4}}) {
        plotwerk::VirtualPdfPrinter::beginCollection(pdf);
        const auto printing =
            macroOf(QByteArray("Airfoil,Start,NOM,MEA,0,5.5,5\n  Airfoil,Print,") + value + ",\nAirfoil,End\n");
        printing->PDFFileName = pdf;
        printing->PrintJobCount = 4;
        play(*printing);
        EXPECT_EQ(printing->PrintJobCount, counted) << value;
    }
    plotwerk::VirtualPdfPrinter::dropCollection();
    // Without a PDF file of the macro the page goes to a file or printer of its own.
    const auto noPdf = macroOf("Airfoil,Start,NOM,MEA,0,5.5,5\n  Airfoil,Print,1,\nAirfoil,End\n");
    noPdf->PrintJobCount = 4;
    play(*noPdf);
    EXPECT_EQ(noPdf->PrintJobCount, 4);
}
