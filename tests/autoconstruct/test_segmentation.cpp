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

#include <array>
#include <random>
#include <tuple>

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

    // A retained segment: its points and its fitted element.
    struct Piece {
        QString name;
        bool line;
        std::vector<plotwerk::Point> points;
        double x, y, u, v, diameter;
    };
    std::vector<Piece> pieces(const QString& prefix)
    {
        std::vector<Piece> out;
        for (const QString& name : names()) {
            if (!name.startsWith(prefix) || !name.endsWith(QLatin1String("_CRV")))
                continue;
            Piece p;
            p.name = name.chopped(4);
            EXPECT_TRUE(d.LoadPseqName(name));
            p.points = d.GetPSeq()->points();
            EXPECT_TRUE(d.LoadPseqName(p.name));
            p.line = d.GetStringProp(QStringLiteral("EleType")) == QLatin1String("LIN");
            p.x = d.GetDoubleProp(QStringLiteral("X"));
            p.y = d.GetDoubleProp(QStringLiteral("Y"));
            p.u = d.GetDoubleProp(QStringLiteral("U"));
            p.v = d.GetDoubleProp(QStringLiteral("V"));
            p.diameter = d.GetDoubleProp(QStringLiteral("A"));
            out.push_back(p);
        }
        return out;
    }
    // The segments of `prefix` hold every one of the source's `n` points but a lone last one
    // (then named in `note`), once each, and each within `maxForm` of its own fit: the
    // growing ranges ("G") keep their points moved onto the fit, the engine's as measured.
    void expectEveryPointOnceWithinTheForm(const QString& prefix, int n, bool loneLast, const QString& note,
                                           double maxForm)
    {
        SCOPED_TRACE(prefix.toStdString());
        const std::vector<Piece> found = pieces(prefix);
        int covered = 0;
        for (const Piece& p : found) {
            covered += static_cast<int>(p.points.size());
            double high = -1e300, low = 1e300;
            for (const plotwerk::Point& q : p.points) {
                const double mx = prefix == QLatin1String("G") ? q.x + q.d * q.U : q.x;
                const double my = prefix == QLatin1String("G") ? q.y + q.d * q.V : q.y;
                const double dev = p.line ? (mx - p.x) * p.v - (my - p.y) * p.u
                                          : std::hypot(mx - p.x, my - p.y) - p.diameter / 2;
                high = std::max(high, dev);
                low = std::min(low, dev);
            }
            EXPECT_LT(high - low, maxForm) << p.name.toStdString();
        }
        EXPECT_EQ(covered, loneLast ? n - 1 : n) << "no point in two segments, none left but a single one";
        EXPECT_EQ(note.contains(QLatin1String("lies in no segment")), loneLast) << note.toStdString();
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
    EXPECT_EQ(linePoints + d.CountLines(), 70) << "retained ranges neither share nor skip; the last point is in one";
    EXPECT_EQ(main.active, QStringLiteral("SRC"));
    EXPECT_FALSE(progress.empty());
}

TEST_F(SegmentationTest, EveryPointInOneSegmentAfterTheLastCorner)
{
    // A straight run and a tangent quarter arc, then 0 to 3 points after a right-angled corner,
    // turned and moved: both routines put every point into exactly one segment whose points lie
    // within the form error of its own fit, and a single point after the corner into none,
    // with a note; the tail's points make a line at a right angle to the arc's end.
    const double maxForm = 0.01;
    for (int tail = 0; tail <= 3; ++tail) {
        for (const auto& [angle, dx, dy] : {std::tuple {0.0, 0.0, 0.0}, std::tuple {2.2, 40.0, -15.0}}) {
            SCOPED_TRACE("tail " + std::to_string(tail) + " turned " + std::to_string(angle));
            clearDocument();
            const int n = 26 + tail;
            const auto place = [&, angle = angle, dx = dx, dy = dy](double px, double py, double& x, double& y) {
                x = px * std::cos(angle) - py * std::sin(angle) + dx;
                y = px * std::sin(angle) + py * std::cos(angle) + dy;
            };
            addCurve(QStringLiteral("SRC"), n, [&](int k, double& x, double& y, double&) {
                double px, py;
                if (k < 16) {
                    px = k;
                    py = 0;
                } else if (k < 26) {
                    const double t = (k - 15) * (M_PI / 2) / 10;
                    px = 15 + 10 * std::sin(t);
                    py = 10 - 10 * std::cos(t);
                } else {
                    // After (25, 10) the arc runs along +Y; the tail turns to -X.
                    px = 25 - (k - 25);
                    py = 10;
                }
                place(px, py, x, y);
            });
            main.active = QStringLiteral("SRC");
            engine::ShowStatusNote(QString());
            ASSERT_TRUE(autoconstruct::AutoSearch("SRC", 0, maxForm, 20, "G"));
            const QString growingNote = engine::LastStatusNote();
            engine::ShowStatusNote(QString());
            ASSERT_TRUE(autoconstruct::AutoSearchCRV("SRC", maxForm, 20, "E", QString()));
            const QString engineNote = engine::LastStatusNote();
            for (const QString& prefix : {QStringLiteral("G"), QStringLiteral("E")}) {
                expectEveryPointOnceWithinTheForm(prefix, n, tail == 1,
                                                  prefix == QLatin1String("G") ? growingNote : engineNote, maxForm);
                const std::vector<Piece> found = pieces(prefix);
                if (tail >= 2) {
                    // The tail's own line runs along the turned -X axis.
                    const Piece& last = found.back();
                    ASSERT_TRUE(last.line);
                    EXPECT_EQ(last.points.size(), static_cast<size_t>(tail));
                    EXPECT_NEAR(std::fabs(last.u * std::cos(angle) + last.v * std::sin(angle)), 1, 1e-6);
                }
            }
        }
    }
}

// Measured data: a line-arc-line, a slot, a polygon with 5-degree corners and an arc followed
// by a line, with scatter of 1e-4 to 2e-3, written with 5 decimals, turned
// and moved, ending in 0 to 4 points after a last corner. The noisy straight runs the circle fit
// cannot fit are no circle, never the end of the search: both routines finish, with every point
// in one segment within the form error of its own fit (a lone last point in none, named). Each
// shape once, as the growing ranges run the engine twice a point; the engine's own split walks
// the whole grid in the engine's tests.
TEST_F(SegmentationTest, NoisyShapesSeparateWhole)
{
    struct Path {
        std::vector<std::array<double, 2>> pts {{0, 0}};
        double heading = 0;
        Path& line(int points)
        {
            for (int i = 1; i <= points; ++i)
                pts.push_back({pts.back()[0] + std::cos(heading), pts.back()[1] + std::sin(heading)});
            return *this;
        }
        Path& arc(double r, double turnDeg, int points)
        {
            const double turn = turnDeg * M_PI / 180, side = turn > 0 ? 1 : -1;
            const double cx = pts.back()[0] - side * r * std::sin(heading), cy = pts.back()[1] + side * r * std::cos(heading);
            const double from = std::atan2(pts.back()[1] - cy, pts.back()[0] - cx);
            for (int i = 1; i <= points; ++i)
                pts.push_back({cx + r * std::cos(from + turn * i / points), cy + r * std::sin(from + turn * i / points)});
            heading += turn;
            return *this;
        }
        Path& corner(double turnDeg)
        {
            heading += turnDeg * M_PI / 180;
            return *this;
        }
    };
    struct Case {
        const char* what;
        Path path;
        int tail;
        double scatter;
        const double* at;
    };
    const double turns[][3] = {{0, 0, 0}, {0.65, 100, -50}, {3.5, -7, 3}};
    const Case cases[] = {
        {"line-arc-line", Path().line(5).arc(4, 90, 6).line(5), 4, 2e-3, turns[1]},
        {"slot", Path().line(5).arc(2, 180, 6).line(5).arc(2, 170, 5), 0, 1e-4, turns[2]},
        {"polygon with 5-degree corners", Path().line(5).corner(5).line(5).corner(5).line(5), 2, 1e-3, turns[0]},
        {"arc then line", Path().arc(6, 60, 6).line(5), 1, 1e-3, turns[2]},
    };
    std::mt19937 gen(31);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", tail " + std::to_string(c.tail) + ", scatter " + std::to_string(c.scatter) +
                     ", turned " + std::to_string(c.at[0]));
        Path path = c.path;
        const std::array<double, 2> end = path.pts.back();
        for (int k = 1; k <= c.tail; ++k)   // at a right angle to the last heading
            path.pts.push_back({end[0] - k * std::sin(path.heading), end[1] + k * std::cos(path.heading)});
        std::uniform_real_distribution<double> jitter(-c.scatter, c.scatter);
        clearDocument();
        const int n = static_cast<int>(path.pts.size());
        addCurve(QStringLiteral("SRC"), n, [&](int k, double& x, double& y, double&) {
            const double px = path.pts[static_cast<size_t>(k)][0] + jitter(gen);
            const double py = path.pts[static_cast<size_t>(k)][1] + jitter(gen);
            x = std::round((px * std::cos(c.at[0]) - py * std::sin(c.at[0]) + c.at[1]) * 1e5) / 1e5;
            y = std::round((px * std::sin(c.at[0]) + py * std::cos(c.at[0]) + c.at[2]) * 1e5) / 1e5;
        });
        main.active = QStringLiteral("SRC");
        const double maxForm = 0.01 + 2 * c.scatter;
        engine::ShowStatusNote(QString());
        ASSERT_TRUE(autoconstruct::AutoSearch("SRC", 0, maxForm, 20, "G")) << boxes.lastPrompt().toStdString();
        const QString growingNote = engine::LastStatusNote();
        engine::ShowStatusNote(QString());
        ASSERT_TRUE(autoconstruct::AutoSearchCRV("SRC", maxForm, 20, "E", QString())) << boxes.lastPrompt().toStdString();
        const QString engineNote = engine::LastStatusNote();
        expectEveryPointOnceWithinTheForm(QStringLiteral("G"), n, c.tail == 1, growingNote, maxForm);
        expectEveryPointOnceWithinTheForm(QStringLiteral("E"), n, c.tail == 1, engineNote, maxForm);
    }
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
        EXPECT_EQ(names(), (QStringList{"THREE", "RLin_0_CRV", "RLin_0"}))
            << "a whole-curve range reaches the end and is the one segment; a refused block makes nothing";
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
