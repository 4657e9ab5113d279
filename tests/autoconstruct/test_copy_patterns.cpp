// Polar and rectangular copies against positions worked out by hand (turns by multiples of
// 30 and 90 degrees, moves by whole steps), their names, order and replay.
#include "AutoConstructTest.h"

#include "autoconstruct/AutoConstructMacroReplay.h"
#include "autoconstruct/CopyPatterns.h"
#include "drawcontrol/PlaneAxes.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstring>

namespace {

class CopyPatternsTest : public AutoConstructTest {
protected:
    void addPatternPoint(const QString& name, double x, double y, double z, double u = 0, double v = 0, double w = 0)
    {
        d.InitPSeq();
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("PNT"));
        const std::pair<const char*, double> values[] = {{"X", x}, {"Y", y}, {"Z", z}, {"U", u}, {"V", v}, {"W", w}};
        for (const auto& [key, value] : values)
            d.SetDoubleProp(QString::fromLatin1(key), value);
        d.SetLongProp(QStringLiteral("Color"), 255);
        d.SavePseq(name);
    }
    // A document of a point P and a curve C of 10,000 points, the sources of the count cases.
    void pointAndCurveDocument()
    {
        clearDocument();
        addPatternPoint("P", 10, 0, 0);
        addCurve("C", 10000, [](int k, double& x, double& y, double& z) {
            x = 10 + k * 1e-3;
            y = 1;
            z = 0;
        });
    }
    plotwerk::Point storedPosition(const QString& name)
    {
        plotwerk::Point p;
        EXPECT_TRUE(d.LoadPseqName(name)) << name.toStdString();
        p.x = d.GetDoubleProp(QStringLiteral("X"));
        p.y = d.GetDoubleProp(QStringLiteral("Y"));
        p.z = d.GetDoubleProp(QStringLiteral("Z"));
        p.U = d.GetDoubleProp(QStringLiteral("U"));
        p.V = d.GetDoubleProp(QStringLiteral("V"));
        p.w = d.GetDoubleProp(QStringLiteral("W"));
        return p;
    }
    static std::vector<clsCommand> copyPatternBlock(const char* command, std::initializer_list<const char*> args)
    {
        clsCommand start;
        start.CommandName = QString::fromLatin1(command);
        start.Arg1 = QStringLiteral("Start");
        QString* argSlots[] = {&start.Arg2, &start.Arg3, &start.Arg4, &start.Arg5, &start.Arg6};
        int k = 0;
        for (const char* a : args)
            *argSlots[k++] = QString::fromLatin1(a);
        clsCommand end;
        end.CommandName = start.CommandName;
        end.Arg1 = QStringLiteral("End");
        return {start, end};
    }
};

// The address space this process maps now, in bytes (VmSize of /proc/self/status).
double mappedBytes()
{
    double kb = 0;
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, "VmSize:", 7) == 0)
                kb = std::atof(line + 7);
        std::fclose(f);
    }
    return kb * 1024;
}

// While it lives, the process may map only `room` bytes more: the memory at hand is that.
class AddressRoom {
public:
    explicit AddressRoom(double room)
    {
        getrlimit(RLIMIT_AS, &old_);
        rlimit lower = old_;
        lower.rlim_cur = static_cast<rlim_t>(mappedBytes() + room);
        setrlimit(RLIMIT_AS, &lower);
    }
    ~AddressRoom() { setrlimit(RLIMIT_AS, &old_); }

private:
    rlimit old_{};
};

// Positions turn with pi as 3.1415926536 (Rot2D), a curve's points with 3.14159265 (the store's
// RotatePoints): a turned copy is exact to 1e-9 of its size.
#define EXPECT_POSITION(p, ex, ey, ez)     \
    do {                                   \
        EXPECT_NEAR((p).x, (ex), 1e-9);    \
        EXPECT_NEAR((p).y, (ey), 1e-9);    \
        EXPECT_NEAR((p).z, (ez), 1e-9);    \
    } while (0)

TEST_F(CopyPatternsTest, PolarCopiesOfAPointTurnAboutTheOriginAndLoseTheirColour)
{
    addPatternPoint("P", 10, 0, 0);
    ASSERT_TRUE(autoconstruct::RotatePattern("P", 3, 90));
    EXPECT_POSITION(storedPosition("P_1"), 0, 10, 0);
    EXPECT_POSITION(storedPosition("P_2"), -10, 0, 0);
    EXPECT_POSITION(storedPosition("P_3"), 0, -10, 0);
    EXPECT_EQ(d.GetLongProp(QStringLiteral("Color")), 0);
    EXPECT_EQ(main.active, QStringLiteral("P_3"));
    EXPECT_POSITION(storedPosition("P"), 10, 0, 0);   // the source stays
    EXPECT_EQ(names(), (QStringList{"P", "P_1", "P_2", "P_3"}));
}

TEST_F(CopyPatternsTest, PolarCopiesOfACurveTurnEveryPointAndNormal)
{
    // A row of points with normals (0, 1): copy 2 holds them turned by 60 degrees.
    addCurve("C", 12, [](int k, double& x, double& y, double& z) {
        x = 5 + k;
        y = 2;
        z = 3;
    });
    d.LoadPseqName("C");
    for (plotwerk::Point& p : d.GetPSeq()->points()) {
        p.U = 0;
        p.V = 1;
    }
    ASSERT_TRUE(autoconstruct::RotatePattern("C", 2, 30));
    const double c = std::cos(M_PI / 3), s = std::sin(M_PI / 3);   // copy 2: 60 degrees
    const std::vector<plotwerk::Point> source = points("C"), copy = points("C_2");
    ASSERT_EQ(copy.size(), source.size());
    for (size_t k = 0; k < copy.size(); ++k) {
        EXPECT_NEAR(copy[k].x, c * source[k].x - s * source[k].y, 1e-7);
        EXPECT_NEAR(copy[k].y, s * source[k].x + c * source[k].y, 1e-7);
        EXPECT_EQ(copy[k].z, 3);
        EXPECT_NEAR(copy[k].U, -s, 1e-8);
        EXPECT_NEAR(copy[k].V, c, 1e-8);
    }
}

TEST_F(CopyPatternsTest, VectorsOfCopiesByPlane)
{
    struct Row {
        const char* what;
        const char* plane;
        double u, v, w, step;
        int copy;
        double eu, ev, ew;
    };
    const double c60 = 0.5, s60 = std::sqrt(3.0) / 2;
    const Row rows[] = {
        {"YZ line (0,1,0) by 90", "YZ", 0, 1, 0, 90, 1, 0, 0, 1},
        {"YZ line, second copy", "YZ", 0, 1, 0, 90, 2, 0, -1, 0},
        {"YZ null vector becomes the unit vector at the angle", "YZ", 0, 0, 0, 30, 2, 0, c60, s60},
        {"XY null vector stays null", "XY", 0, 0, 0, 30, 2, 0, 0, 0},
        {"XY keeps the length", "XY", 2, 0, 5, 90, 1, 0, 2, 5},
        {"ZX turns W towards U and takes unit length", "ZX", 0, 0, 3, 90, 1, 1, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        clearDocument();
        core::CurrentWorkPlane = QString::fromLatin1(r.plane);
        addPatternPoint("L", 0, 0, 0, r.u, r.v, r.w);
        ASSERT_TRUE(autoconstruct::RotatePattern("L", r.copy, r.step));
        const plotwerk::Point p = storedPosition(QStringLiteral("L_%1").arg(r.copy));
        EXPECT_NEAR(p.U, r.eu, 1e-9);
        EXPECT_NEAR(p.V, r.ev, 1e-9);
        EXPECT_NEAR(p.w, r.ew, 1e-9);
    }
}

TEST_F(CopyPatternsTest, RectangularCopiesInOrderAndByPlane)
{
    addPatternPoint("P", 1, 2, 3);
    ASSERT_TRUE(autoconstruct::RectPattern("P", 3, 10, 2, 5));
    EXPECT_EQ(names(), (QStringList{"P", "P_1_1", "P_1_2", "P_2_1", "P_2_2", "P_3_1", "P_3_2"}));
    const double moved[][2] = {{0, 0}, {0, 5}, {10, 0}, {10, 5}, {20, 0}, {20, 5}};
    const QStringList copies = names().mid(1);
    for (int k = 0; k < copies.size(); ++k)
        EXPECT_POSITION(storedPosition(copies[k]), 1 + moved[k][0], 2 + moved[k][1], 3);
    EXPECT_EQ(main.active, QStringLiteral("P_3_2"));

    // "ZX": step X along Z, step Y along X, the curve's points alike.
    clearDocument();
    core::CurrentWorkPlane = QStringLiteral("ZX");
    addCurve("C", 3, [](int k, double& x, double& y, double& z) {
        x = k;
        y = 7;
        z = 2 * k;
    });
    d.LoadPseqName("C");
    d.SetDoubleProp(QStringLiteral("X"), 1);
    ASSERT_TRUE(autoconstruct::RectPattern("C", 2, 10, 2, 5));
    EXPECT_POSITION(storedPosition("C_2_2"), 1 + 5, 0, 10);
    const std::vector<plotwerk::Point> pts = points("C_2_2");
    ASSERT_EQ(pts.size(), 3u);
    for (int k = 0; k < 3; ++k)
        EXPECT_POSITION(pts[static_cast<size_t>(k)], k + 5, 7, 2 * k + 10);
    EXPECT_POSITION(points("C_1_1")[2], 2, 7, 4);   // the first copy lies on the source
}

TEST_F(CopyPatternsTest, NoCopiesForCountsOfZeroAndAMissingNameChangesNothing)
{
    addPatternPoint("P", 1, 0, 0);
    EXPECT_TRUE(autoconstruct::RotatePattern("P", 0, 90));
    EXPECT_TRUE(autoconstruct::RectPattern("P", 3, 1, 0, 1));
    EXPECT_EQ(names(), QStringList{"P"});

    core::MacroRunningFlag = true;
    EXPECT_FALSE(autoconstruct::RotatePattern("Q", 3, 90));
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_TRUE(engine::LastFailure().contains("Q"));
    EXPECT_EQ(names(), QStringList{"P"});
}

TEST_F(CopyPatternsTest, ReplayEvaluatesTheFieldsAndRoundsCountsHalfToEven)
{
    addPatternPoint("P", 10, 0, 0);
    main.vars[1] = 45;
    EXPECT_EQ(autoconstruct::ReplayAutoConstructBlock(copyPatternBlock("PolarPattern", {"P", "2.5", "MacroVar1*2"})),
              engine::ReplayOutcome::Done);
    EXPECT_EQ(names(), (QStringList{"P", "P_1", "P_2"}));
    EXPECT_POSITION(storedPosition("P_2"), -10, 0, 0);

    EXPECT_EQ(autoconstruct::ReplayAutoConstructBlock(copyPatternBlock("RectPattern", {"P", "1", "0", "3.5", "2"})),
              engine::ReplayOutcome::Done);
    EXPECT_POSITION(storedPosition("P_1_4"), 10, 6, 0);

    core::MacroRunningFlag = true;
    EXPECT_EQ(autoconstruct::ReplayAutoConstructBlock(copyPatternBlock("PolarPattern", {"Gone", "3", "90"})),
              engine::ReplayOutcome::Failed);
    EXPECT_EQ(names().size(), 7);
}

} // namespace

// The number of copies and of points a pattern makes is checked before the first copy: counts
// of none, ordinary ones, a large one that is asked (No makes nothing), and ones beyond the
// limit for one element or the memory at hand, among them products that overflow 32 bits.
TEST_F(CopyPatternsTest, CountsAreCheckedBeforeAnyCopyIsMade)
{
    enum class Asked { No, AnsweredNo, AnsweredYes };
    struct Row {
        const char* what;
        const char* source;   // "P" a point, "C" a curve of 10000 points
        int num, numY;        // numY 0: polar
        Asked asked;
        int copies;           // made, -1 refused
        const char* told;     // in the refusal
        double room = 0;      // memory at hand, when it is to be bounded
    };
    const Row rows[] = {
        {"polar none", "P", 0, 0, Asked::No, 0, ""},
        {"polar negative", "P", -5, 0, Asked::No, 0, ""},
        {"polar one", "P", 1, 0, Asked::No, 1, ""},
        {"polar ordinary", "C", 3, 0, Asked::No, 3, ""},
        {"polar large, declined", "C", 101, 0, Asked::AnsweredNo, 0, ""},
        {"polar large, confirmed", "C", 101, 0, Asked::AnsweredYes, 101, ""},
        {"polar beyond the limit", "P", 2147483647, 0, Asked::No, -1,
         "2147483647 copies of P: 2147483647 points, more than the limit of 100000000"},
        {"polar of a curve beyond the limit", "C", 100000, 0, Asked::No, -1, "100000 copies of C: 1000000000 points"},
        {"polar within the limit, beyond the memory", "C", 10000, 0, Asked::No, -1,
         "10000 copies of C: 100000000 points, which need about", 256e6},
        {"rectangular none", "P", 0, 100000, Asked::No, 0, ""},
        {"rectangular negative", "P", 5, -1, Asked::No, 0, ""},
        {"rectangular ordinary", "P", 2, 3, Asked::No, 6, ""},
        {"rectangular large, declined", "C", 11, 11, Asked::AnsweredNo, 0, ""},
        {"rectangular 10^5 by 10^5", "P", 100000, 100000, Asked::No, -1, "10000000000 copies of P"},
        {"rectangular 65536 by 65536 (2^32)", "P", 65536, 65536, Asked::No, -1, "4294967296 copies of P"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        pointAndCurveDocument();
        main.active = "C";
        const QStringList before = names();
        boxes.clear();
        if (r.asked != Asked::No)
            boxes.queueButton(r.asked == Asked::AnsweredYes ? platform::vbYes : platform::vbNo);
        bool made = false;
        {
            std::unique_ptr<AddressRoom> bounded = r.room > 0 ? std::make_unique<AddressRoom>(r.room) : nullptr;
            made = r.numY == 0 ? autoconstruct::RotatePattern(r.source, r.num, 1)
                               : autoconstruct::RectPattern(r.source, r.num, 1, r.numY, 1);
        }
        EXPECT_EQ(made, r.copies >= 0 && r.asked != Asked::AnsweredNo);
        EXPECT_EQ(names().size(), before.size() + std::max(r.copies, 0));
        ASSERT_EQ(boxes.shown().size(), r.asked != Asked::No || r.copies < 0 ? 1 : 0);
        if (r.asked != Asked::No) {
            EXPECT_EQ(boxes.shown().front().style & platform::vbYesNo, platform::vbYesNo);
        }
        if (r.copies < 0) {
            EXPECT_TRUE(boxes.lastPrompt().contains(r.told)) << boxes.lastPrompt().toStdString();
            EXPECT_TRUE(boxes.lastPrompt().endsWith("Nothing was copied.")) << boxes.lastPrompt().toStdString();
        }
        if (r.copies <= 0) {
            EXPECT_EQ(names(), before);
            EXPECT_EQ(main.active, "C");
        }
    }
}

// The replay counts as the workers do; under a macro run nobody is asked: a large count stops
// the run like one beyond the limit, with no box, and the document stays as it was.
TEST_F(CopyPatternsTest, ReplayedCountsAreCheckedAndALargeOneStopsTheRun)
{
    struct Row {
        const char* command;
        std::initializer_list<const char*> args;
        bool done;
        int copies;
        const char* told;
    };
    const Row rows[] = {
        {"PolarPattern", {"P", "0", "1"}, true, 0, ""},
        {"PolarPattern", {"P", "-3", "1"}, true, 0, ""},
        {"PolarPattern", {"P", "3", "1"}, true, 3, ""},
        {"PolarPattern", {"C", "101", "1"}, false, 0, "a pattern makes unasked; make it from the dialog to confirm"},
        {"PolarPattern", {"P", "2147483647", "1"}, false, 0, "2147483647 copies of P"},
        {"PolarPattern", {"P", "2147483648", "1"}, false, 0, "too large for a count"},
        {"RectPattern", {"P", "2", "1", "3", "1"}, true, 6, ""},
        {"RectPattern", {"P", "0", "1", "100000", "1"}, true, 0, ""},
        {"RectPattern", {"P", "100000", "1", "100000", "1"}, false, 0, "10000000000 copies of P"},
        {"RectPattern", {"P", "65536", "1", "65536", "1"}, false, 0, "4294967296 copies of P"},
    };
    core::MacroRunningFlag = true;
    for (const Row& r : rows) {
        const QString what = QStringLiteral("%1 %2").arg(r.command).arg(*(r.args.begin() + 1));
        SCOPED_TRACE(what.toStdString());
        pointAndCurveDocument();
        const QStringList before = names();
        core::MacroAbortFlag = false;
        engine::ClearLastFailure();
        EXPECT_EQ(autoconstruct::ReplayAutoConstructBlock(copyPatternBlock(r.command, r.args)),
                  r.done ? engine::ReplayOutcome::Done : engine::ReplayOutcome::Failed);
        EXPECT_EQ(core::MacroAbortFlag, !r.done);
        EXPECT_EQ(names().size(), before.size() + r.copies);
        if (!r.done) {
            EXPECT_EQ(names(), before);
            EXPECT_TRUE(engine::LastFailure().contains(r.told)) << engine::LastFailure().toStdString();
        }
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}
