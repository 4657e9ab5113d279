// Tolerance band copy: the planar nearest-point index against brute force, the worker on the
// document (ties, far targets, planes, what stays), its failures, and the dialog with the blocks
// it records, replayed to the same document.
#include "CurveOpsTest.h"

#include "curveops/CurveOpsMacroReplay.h"
#include "curveops/PlanarNearestIndex.h"
#include "curveops/TolBandCopy.h"
#include "curveops/frmAssignTolBand.h"

#include <QListWidget>
#include <QPushButton>

#include <random>

namespace {

// Brute force on exact (integer-valued) coordinates: squared distances are exact, so ties are
// real ties; the strictly nearer point wins, the lower position on equal distances.
std::ptrdiff_t tolBandBruteNearest(const std::vector<double>& c1, const std::vector<double>& c2, double a, double b)
{
    std::ptrdiff_t best = -1;
    double bestD = 0;
    for (std::size_t i = 0; i < c1.size(); ++i) {
        const double d = (c1[i] - a) * (c1[i] - a) + (c2[i] - b) * (c2[i] - b);
        if (best < 0 || d < bestD) {
            best = static_cast<std::ptrdiff_t>(i);
            bestD = d;
        }
    }
    return best;
}

class TolBandCopyTest : public CurveOpsTest {
protected:
    // A curve with the given positions; point k (from 1) gets UT = k / 10 and LT = -k / 10.
    void addBandCurve(const QString& name, const std::vector<std::array<double, 3>>& xyz)
    {
        addCurveOps(name, xyz);
        for (int k = 1; k <= d.CountLines(); ++k) {
            d.SetValueOfLine(k, QStringLiteral("UT"), k / 10.0);
            d.SetValueOfLine(k, QStringLiteral("LT"), -k / 10.0);
        }
    }
    // The point numbers of the source whose band each target point carries (from UT = k / 10).
    std::vector<int> bandNumbersOf(const QString& name)
    {
        std::vector<int> numbers;
        if (const auto e = d.PeekPseqName(name))
            for (const plotwerk::Point& p : e->points()) {
                numbers.push_back(static_cast<int>(std::lround(p.UT * 10)));
                EXPECT_DOUBLE_EQ(p.LT, -p.UT);
            }
        return numbers;
    }
};

} // namespace

TEST(PlanarNearestIndexTest, AgreesWithBruteForceOnGridsFullOfTies)
{
    std::mt19937 gen(35);
    for (int round = 0; round < 200; ++round) {
        const int n = 1 + round % 40;
        std::uniform_int_distribution<int> coord(-4, 4);  // few values: many equal distances
        std::vector<double> c1(n), c2(n);
        for (int i = 0; i < n; ++i) {
            c1[i] = coord(gen);
            c2[i] = coord(gen);
        }
        const curveops::PlanarNearestIndex index(c1, c2);
        for (int q = 0; q < 30; ++q) {
            const double a = coord(gen) * 0.5, b = coord(gen) * 0.5;
            ASSERT_EQ(index.Nearest(a, b), tolBandBruteNearest(c1, c2, a, b))
                << "round " << round << " query (" << a << ", " << b << ")";
        }
    }
    EXPECT_EQ(curveops::PlanarNearestIndex({}, {}).Nearest(0, 0), -1);
}

TEST(PlanarNearestIndexTest, AgreesWithBruteForceOnTenThousandPoints)
{
    std::mt19937 gen(108);
    std::uniform_int_distribution<int> coord(-30000, 30000);
    std::vector<double> c1(10000), c2(10000);
    for (std::size_t i = 0; i < c1.size(); ++i) {
        c1[i] = coord(gen);
        c2[i] = coord(gen) % 500;  // a flat cloud, so one axis is crowded
    }
    const curveops::PlanarNearestIndex index(c1, c2);
    for (int q = 0; q < 2000; ++q) {
        const double a = coord(gen) * 1.5, b = coord(gen);  // also far outside the cloud
        ASSERT_EQ(index.Nearest(a, b), tolBandBruteNearest(c1, c2, a, b)) << "query " << q;
    }
}

TEST_F(TolBandCopyTest, EachTargetPointTakesTheBandOfItsNearestSourcePoint)
{
    struct Case {
        const char* shows;
        const char* plane;
        std::vector<std::array<double, 3>> source, target;
        std::vector<int> expected;  // source point number per target point
    };
    const std::vector<Case> cases = {
        {"equal distances go to the lower number", "XY",
         {{0, 0, 0}, {2, 0, 0}, {1, 5, 0}, {2, 0, 0}},
         {{1, 0, 0}, {2, 0, 0}, {1, -1, 0}},
         {1, 2, 1}},
        {"no distance limit: a target 20000 away takes its nearest", "XY",
         {{0, 0, 0}, {100, 0, 0}},
         {{20100, 0, 0}, {-20000, 0, 0}},
         {2, 1}},
        {"the coordinate across the plane plays no part", "XY",
         {{0, 0, 0}, {3, 0, 500}},
         {{2.9, 0, 0}, {0.1, 0, 500}},
         {2, 1}},
        {"YZ uses Y and Z", "YZ",
         {{0, 0, 0}, {9, 9, 0}, {0, 1, 5}},
         {{9, 0.9, 5.1}, {0, 9, 0.4}},
         {3, 2}},
        {"ZX uses Z and X", "ZX",
         {{0, 0, 0}, {1, 9, 9}, {5, 0, 1}},
         {{5, 7, 1.1}, {1.2, 0, 9}},
         {3, 2}},
    };
    for (const Case& c : cases) {
        addBandCurve(QStringLiteral("SRC"), c.source);
        addBandCurve(QStringLiteral("TGT"), c.target);
        ASSERT_TRUE(curveops::AssignTolBand(QStringLiteral("SRC"), QStringLiteral("TGT"), QString::fromLatin1(c.plane)))
            << c.shows;
        EXPECT_EQ(bandNumbersOf(QStringLiteral("TGT")), c.expected) << c.shows;
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(TolBandCopyTest, OnlyTheTargetsPointBandsChangeAndTheCurrentElementReturns)
{
    addBandCurve(QStringLiteral("SRC"), {{0, 0, 0}, {10, 0, 0}});
    addBandCurve(QStringLiteral("TGT"), {{9, 1, 2}, {1, 1, 3}, {4, 0, 1}});
    d.SetDoubleProp(QStringLiteral("UT"), 0.3);
    d.SetBoolProp(QStringLiteral("UseGenTols"), true);
    const std::vector<plotwerk::Point> targetBefore = d.PeekPseqName(QStringLiteral("TGT"))->points();
    addBandCurve(QStringLiteral("OTHER"), {{0, 0, 0}});
    ASSERT_TRUE(curveops::AssignTolBand(QStringLiteral("SRC"), QStringLiteral("TGT"), QStringLiteral("XY")));
    EXPECT_EQ(d.GetPSeqName(), QStringLiteral("OTHER"));
    EXPECT_EQ(bandNumbersOf(QStringLiteral("TGT")), (std::vector<int>{2, 1, 1}));
    const auto after = d.PeekPseqName(QStringLiteral("TGT"));
    ASSERT_EQ(after->points().size(), targetBefore.size());
    for (std::size_t i = 0; i < after->points().size(); ++i) {
        const plotwerk::Point &p = after->points()[i], &q = targetBefore[i];
        EXPECT_EQ(std::vector<double>({p.x, p.y, p.z, p.U, p.V, p.w, p.d}),
                  std::vector<double>({q.x, q.y, q.z, q.U, q.V, q.w, q.d}));
    }
    EXPECT_DOUBLE_EQ(after->UT, 0.3);
    EXPECT_TRUE(after->UseGenTols);
    EXPECT_EQ(bandNumbersOf(QStringLiteral("SRC")), (std::vector<int>{1, 2}));
}

TEST_F(TolBandCopyTest, ACurveOntoItselfKeepsItsBandExceptAtRepeatedPositions)
{
    addBandCurve(QStringLiteral("C"), {{0, 0, 0}, {1, 0, 0}, {0, 0, 7}, {2, 0, 0}});
    ASSERT_TRUE(curveops::AssignTolBand(QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("XY")));
    EXPECT_EQ(bandNumbersOf(QStringLiteral("C")), (std::vector<int>{1, 2, 1, 4}));
}

TEST_F(TolBandCopyTest, BadInputIsReportedAndChangesNothing)
{
    addBandCurve(QStringLiteral("SRC"), {{0, 0, 0}, {10, 0, 0}});
    addBandCurve(QStringLiteral("TGT"), {{9, 0, 0}});
    addBandCurve(QStringLiteral("EMPTY"), {});
    addBandCurve(QStringLiteral("CUR"), {{5, 5, 5}});
    struct Case {
        const char* src;
        const char* targ;
        const char* plane;
        const char* told;
    };
    const Case cases[] = {
        {"NOPE", "TGT", "XY", "\"NOPE\" is not in the document"},
        {"SRC", "NOPE", "XY", "\"NOPE\" is not in the document"},
        {"EMPTY", "TGT", "XY", "\"EMPTY\" has no points"},
        {"SRC", "EMPTY", "XY", "\"EMPTY\" has no points"},
        {"SRC", "TGT", "XZ", "\"XZ\""},
    };
    for (const Case& c : cases) {
        boxes.clear();
        EXPECT_FALSE(curveops::AssignTolBand(QString::fromLatin1(c.src), QString::fromLatin1(c.targ),
                                             QString::fromLatin1(c.plane)));
        EXPECT_TRUE(boxes.lastPrompt().contains(QString::fromLatin1(c.told))) << boxes.lastPrompt().toStdString();
        EXPECT_EQ(bandNumbersOf(QStringLiteral("TGT")), std::vector<int>{1}) << c.told;
        EXPECT_EQ(d.GetPSeqName(), QStringLiteral("CUR")) << c.told;
    }
}

TEST_F(TolBandCopyTest, DialogCopiesRecordsTheBlocksAndTheReplayGivesTheSameDocument)
{
    const auto buildBandDocument = [this] {
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
        addBandCurve(QStringLiteral("NOM"), {{0, 0, 0}, {0, 10, 0}, {0, 20, 0}});
        addBandCurve(QStringLiteral("MEAS"), {{5, 19, 0}, {5, 1, 0}, {0, 11, 0}, {0, 0, 0}});
        addBandCurve(QStringLiteral("P"), {});
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("PNT"));
        d.SavePseq(QStringLiteral("P"));
    };
    buildBandDocument();
    core::CurrentWorkPlane = QStringLiteral("YZ");  // Y and Z: the recorded plane
    core::MacroRecordingFlag = true;
    auto* dlg = curveops::frmAssignTolBand::Open(nullptr);
    ASSERT_EQ(dlg, curveops::frmAssignTolBand::Loaded());
    ASSERT_EQ(dlg->List1->count(), 2) << "curves only, in store order";
    EXPECT_EQ(dlg->List1->item(0)->text(), QStringLiteral("NOM"));
    EXPECT_EQ(curveops::frmAssignTolBand::Open(nullptr), dlg) << "one instance";

    dlg->OKButton->click();
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Please choose a source curve."));
    dlg->List1->setCurrentRow(0);
    dlg->List1_Click();
    dlg->OKButton->click();
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Please choose a target curve."));
    EXPECT_TRUE(main.recordedLines().isEmpty());
    EXPECT_EQ(bandNumbersOf(QStringLiteral("MEAS")), (std::vector<int>{1, 2, 3, 4}));

    dlg->List2->setCurrentRow(1);
    dlg->List2_Click();
    EXPECT_TRUE(dlg->Draw2D1->HasPseqName(QStringLiteral("Source")));
    EXPECT_TRUE(dlg->Draw2D1->HasPseqName(QStringLiteral("Target")));
    core::CurrentWorkPlane = QStringLiteral("XY");
    dlg->OKButton->click();
    EXPECT_EQ(curveops::frmAssignTolBand::Loaded(), dlg) << "stays open for a further copy";
    core::MacroRecordingFlag = false;
    const std::vector<int> copied{3, 1, 2, 1};
    EXPECT_EQ(bandNumbersOf(QStringLiteral("MEAS")), copied);
    EXPECT_EQ(main.recordedLines(), QStringList({"WorkPlane|Start|XY", "WorkPlane|End",
                                                 "CopyTolBand|Start|NOM|MEAS|XY", "CopyTolBand|End"}));

    // Replayed on the first document: the worker runs and the dialog is unloaded.
    const clsMacro recorded = *main.macro;
    buildBandDocument();
    core::CurrentWorkPlane = QStringLiteral("XY");  // what the replayed "WorkPlane" block sets
    EXPECT_EQ(curveops::ReplayCurveOpsBlock({recorded.Command(3), recorded.Command(4)}), curveops::ReplayOutcome::Done);
    EXPECT_EQ(bandNumbersOf(QStringLiteral("MEAS")), copied);
    EXPECT_EQ(curveops::frmAssignTolBand::Loaded(), nullptr);

    // A hand-edited block naming a missing curve fails and changes nothing.
    clsCommand bad = recorded.Command(3);
    bad.Arg3 = QStringLiteral("GONE");
    boxes.clear();
    EXPECT_EQ(curveops::ReplayCurveOpsBlock({bad, recorded.Command(4)}), curveops::ReplayOutcome::Failed);
    EXPECT_FALSE(boxes.shown().isEmpty());
    curveops::frmAssignTolBand::Unload();
}
