// The shared engine call: fresh files, end flag "OK", result read; failures say why.
#include "EngineTest.h"

#include "engine/EngineCall.h"
#include "engine/modCurveIFC_elementfile.h"
#include "engine/modCurveIFC_parameters.h"
#include "engine/modCurveIFC_readers.h"

#include <QLockFile>
#include <QProcess>
#include <QSysInfo>

namespace {

class EngineCallTest : public EngineTest {
protected:
    void staleResult()
    {
        for (const auto& [path, text] : {std::pair{paths().outputFile(), QByteArray("$ELE (NAM=OLD, TYP=APT, FLD=(X))\r\n"
                                                                                       "99,99,99\r\n$END\r\n\r\n")},
                                         std::pair{paths().endFile(), QByteArray("OK\r\n10:00:00\r\n01/01/24")}}) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(text);
        }
    }
};

TEST_F(EngineCallTest, ElementsInAndResultBlocksOut)
{
    addCircle(QStringLiteral("C"), 36, 10);
    const engine::EngineResult run =
        engine::CallEngine(modCurveIFC::CurveCalcVectors("XY", "Y", "Y", "L", 0, 0, "N", 0), {QStringLiteral("C")});
    ASSERT_TRUE(run.ok) << run.error.toStdString();
    ASSERT_EQ(run.result.blocks.size(), 1u);
    EXPECT_EQ(run.result.blocks[0].name, QStringLiteral("INPUTNAME"));
    EXPECT_EQ(run.result.blocks[0].rows.size(), 36u);
    EXPECT_TRUE(readFile(paths().inputFile()).startsWith("$ELE (NAM=C,TYP=APT, FLD=(X,Y,Z))\r\n   10.00000,"));
    EXPECT_EQ(d.CountPSeq(), 1) << "the call changes nothing of the document";
}

// The input file of elements larger than one stretch of the writer's buffer holds the same bytes
// as the elements' lines put together in one buffer, each row once and in order.
TEST_F(EngineCallTest, TheInputOfLargeElementsIsWrittenWholeThroughABoundedBuffer)
{
    addCircle(QStringLiteral("BIG"), 70000, 10); // a stretch and part of another
    addCircle(QStringLiteral("S"), 5, 1);
    const QStringList inputs{QStringLiteral("BIG"), QStringLiteral("S")};
    QString why;
    ASSERT_TRUE(engine::ElementsInput(d, inputs)(paths().inputFile(), why)) << why.toStdString();
    QByteArray whole;
    for (const QString& name : inputs) {
        ASSERT_TRUE(d.LoadPseqName(name));
        ASSERT_TRUE(modCurveIFC::AppendElementLines(whole, d, modCurveIFC::LayoutEngineBlock, name));
    }
    const QByteArray written = readFile(paths().inputFile());
    EXPECT_EQ(written.count("\r\n"), 70000 + 5 + 4); // a header and "$END" for each
    EXPECT_TRUE(written == whole) << "sizes " << written.size() << " and " << whole.size();
}

// Elements of every size around the pieces and the reports: the file holds the bytes of the
// elements' lines put together one by one, the reports come where one-by-one writing made them
// (before every 65536th row of an element, its share of all the input), an older file leaves
// nothing behind, and a file that cannot take the bytes fails the writing with the system's reason.
TEST_F(EngineCallTest, InputPiecesGiveTheSameBytesAndReportsForEverySize)
{
    const std::vector<int> sizes{0, 1, 16383, 16384, 65535, 65536, 131073};
    QStringList names;
    for (const int n : sizes) {
        names << QStringLiteral("E%1").arg(n);
        addCircle(names.back(), n, 10);
    }
    std::vector<double> expectedShares;
    for (size_t k = 0; k < sizes.size(); ++k)
        for (int i = 65536; i <= sizes[k]; i += 65536)
            expectedShares.push_back((static_cast<double>(k) + static_cast<double>(i) / sizes[k]) / sizes.size());
    std::vector<double> shares;
    QString why;
    ASSERT_TRUE(engine::ElementsInput(d, names, [&shares](double s) {
        shares.push_back(s);
        return true;
    })(paths().inputFile(), why)) << why.toStdString();
    QByteArray whole;
    for (const QString& name : names) {
        ASSERT_TRUE(d.LoadPseqName(name));
        ASSERT_TRUE(modCurveIFC::AppendElementLines(whole, d, modCurveIFC::LayoutEngineBlock, name));
    }
    const QByteArray written = readFile(paths().inputFile());
    EXPECT_TRUE(written == whole) << "sizes " << written.size() << " and " << whole.size();
    EXPECT_EQ(shares, expectedShares);
    EXPECT_EQ(d.GetPSeqName(), names.back()) << "the last input stays current";

    // A shorter input written over the longer one leaves nothing of it; a cancelled one leaves
    // an empty file.
    ASSERT_TRUE(engine::ElementsInput(d, {names[1]})(paths().inputFile(), why)) << why.toStdString();
    QByteArray one;
    ASSERT_TRUE(d.LoadPseqName(names[1]));
    ASSERT_TRUE(modCurveIFC::AppendElementLines(one, d, modCurveIFC::LayoutEngineBlock, names[1]));
    EXPECT_EQ(readFile(paths().inputFile()), one);
    EXPECT_FALSE(engine::ElementsInput(d, names, [](double) { return false; })(paths().inputFile(), why));
    EXPECT_EQ(why, engine::EngineCallCancelledText());
    EXPECT_TRUE(readFile(paths().inputFile()).isEmpty());

    EXPECT_FALSE(engine::ElementsInput(d, names)(QStringLiteral("/dev/full"), why));
    EXPECT_TRUE(why.startsWith(QStringLiteral("The engine input file /dev/full cannot be written: "))) << why.toStdString();
    EXPECT_GT(why.size(), QStringLiteral("The engine input file /dev/full cannot be written: ").size());
}

// Cancel while the input is written stops before the engine runs; while the result is read,
// the run's result is dropped. Neither changes the document.
TEST_F(EngineCallTest, CancelWhileWritingOrReadingStopsTheCall)
{
    addCircle(QStringLiteral("C"), 70000, 10); // more rows than pass between two reports
    const struct {
        const char* what;
        int stopAtReport; // the report that answers Cancel
        bool engineRan;
    } cases[] = {
        {"cancel while writing", 1, false},
        {"cancel while reading", 2, true},
    };
    for (const auto& c : cases) {
        QFile::remove(paths().endFile());
        std::vector<double> shares;
        engine::CurveRunOptions options;
        options.progress = [&](double share) {
            shares.push_back(share);
            return static_cast<int>(shares.size()) != c.stopAtReport;
        };
        const engine::EngineResult run = engine::CallEngine(
            modCurveIFC::CurveCalcVectors("XY", "Y", "Y", "L", 0, 0, "N", 0), {QStringLiteral("C")}, options);
        EXPECT_FALSE(run.ok) << c.what;
        EXPECT_EQ(run.error, engine::EngineCallCancelledText()) << c.what;
        EXPECT_TRUE(run.result.blocks.empty()) << c.what;
        EXPECT_EQ(QFile::exists(paths().endFile()), c.engineRan) << c.what;
        EXPECT_EQ(shares.size(), static_cast<size_t>(c.stopAtReport)) << c.what;
        for (double share : shares)
            EXPECT_TRUE(share > 0 && share <= 1) << c.what << " " << share;
        EXPECT_EQ(d.CountPSeq(), 1) << c.what;
    }
}

TEST_F(EngineCallTest, AStaleResultIsNeverReadAsThisRunsOne)
{
    addCircle(QStringLiteral("C"), 12, 10);
    staleResult();
    // The engine fails this one (a place it does not know): the old "OK" and result must not count.
    engine::EngineResult run =
        engine::CallEngine(modCurveIFC::CurveCompare("XY", "Y", "Y", "L", 3, 1, 0), {QStringLiteral("C"), QStringLiteral("C")});
    EXPECT_FALSE(run.ok);
    EXPECT_TRUE(run.error.contains(QStringLiteral("function 4"))) << run.error.toStdString();
    EXPECT_TRUE(run.result.blocks.empty());
    EXPECT_FALSE(QFile::exists(paths().outputFile()));
    EXPECT_TRUE(readFile(paths().endFile()).startsWith("ERROR"));

    // A run that never starts cannot leave the old files to be read either.
    staleResult();
    engine::CurveRunOptions nowhere;
    nowhere.program = workDir() + QStringLiteral("/bin/missing");
    run = engine::CallEngine(modCurveIFC::CurveInvert("XY", false, true), {QStringLiteral("C")}, nowhere);
    EXPECT_FALSE(run.ok);
    EXPECT_FALSE(QFile::exists(paths().outputFile()));
    EXPECT_FALSE(QFile::exists(paths().endFile()));
}

TEST_F(EngineCallTest, OneCallAtATimeUsesTheFiles)
{
    addCircle(QStringLiteral("C"), 12, 10);
    staleResult();
    {
        // Another call (here, or in a second Zolvane) holds the files.
        QLockFile other(paths().lockFile());
        other.setStaleLockTime(0);
        ASSERT_TRUE(other.tryLock(0));
        const engine::EngineResult run =
            engine::CallEngine(modCurveIFC::CurveInvert("XY", false, true), {QStringLiteral("C")});
        EXPECT_FALSE(run.ok);
        EXPECT_TRUE(run.error.contains(QStringLiteral("Another calculation"))) << run.error.toStdString();
        EXPECT_TRUE(readFile(paths().outputFile()).contains("99,99,99")) << "its files are left alone";
        EXPECT_FALSE(QFile::exists(paths().parameterFile()));
    }
    // A lock left by a process that has ended does not block.
    QProcess ended;
    ended.start(QStringLiteral("/bin/true"));
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    {
        QFile lock(paths().lockFile());
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(pid) + "\ntrue\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    const engine::EngineResult run =
        engine::CallEngine(modCurveIFC::CurveInvert("XY", false, true), {QStringLiteral("C")});
    ASSERT_TRUE(run.ok) << run.error.toStdString();
    EXPECT_EQ(run.result.blocks[0].rows.size(), 12u);
    EXPECT_FALSE(QFile::exists(paths().lockFile())) << "released after the call";
}

TEST_F(EngineCallTest, RefusedBeforeAnythingIsWritten)
{
    addCircle(QStringLiteral("C"), 12, 10);
    engine::EngineResult run =
        engine::CallEngine(modCurveIFC::CurveInvert("XY\r\nfunction=3", false, true), {QStringLiteral("C")});
    EXPECT_FALSE(run.ok);
    EXPECT_TRUE(run.error.contains(QStringLiteral("line break")));
    EXPECT_FALSE(QFile::exists(paths().parameterFile()));

    run = engine::CallEngine(modCurveIFC::CurveInvert("XY", false, true), {QStringLiteral("C"), QStringLiteral("D")});
    EXPECT_FALSE(run.ok);
    EXPECT_EQ(run.error, QStringLiteral("There is no element named \"D\"."));
    EXPECT_FALSE(QFile::exists(paths().inputFile()));
}

TEST_F(EngineCallTest, TheEnginesOwnReasonReachesTheMessage)
{
    addCurve(QStringLiteral("TWO"), 1, [](int, double& x, double& y, double&) { x = y = 4; });
    const engine::EngineResult run =
        engine::CallEngine(modCurveIFC::CurveRadiusCorrection("XY", "N", "Y", "L", 1, "N"), {QStringLiteral("TWO")});
    EXPECT_FALSE(run.ok);
    EXPECT_TRUE(run.error.contains(QStringLiteral("Can't calculate cos vectors"))) << run.error.toStdString();
}

TEST_F(EngineCallTest, LineFitRangeAndLineFromTheRealResult)
{
    addCurve(QStringLiteral("L"), 5, [](int k, double& x, double& y, double&) {
        x = k;
        y = 2 + (k % 2 ? 0.01 : -0.01);
    });
    const engine::EngineResult run = engine::CallEngine(modCurveIFC::CurveLineFit("XY", true), {QStringLiteral("L")});
    ASSERT_TRUE(run.ok) << run.error.toStdString();
    double x, y, z, u, v, w, hi, lo;
    ASSERT_TRUE(modCurveIFC::ReadDeviationRangeAndResult(run.result, x, y, z, u, v, w, hi, lo));
    EXPECT_NEAR(y, 2, 0.01);
    EXPECT_NEAR(std::fabs(u), 1, 1e-6) << "the line runs along X";
    EXPECT_NEAR(hi - lo, 0.02, 2e-3);
}

TEST_F(EngineCallTest, AFailedProfileShiftLeavesTheDocumentAndSaysWhy)
{
    addCircle(QStringLiteral("A"), 10, 1);
    addCircle(QStringLiteral("B"), 10, 2);
    EXPECT_FALSE(modCurveIFC::CurveProfileShift(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("R"), 50, "N"));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // A target radius no point of the profile reaches: the engine reports the failure.
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("could not calculate function 17")))
        << boxes.lastPrompt().toStdString();
}

} // namespace
