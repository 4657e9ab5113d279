// Every writer of the program on a disk that fills up half-way: it says so with the system's
// reason (a full disk gave "Unknown error"), keeps the older file whole and leaves no temporary
// file behind. The disk is a file size limit of the process; /dev/full stands for a disk that is
// full from the start (its reason: "No space left on device").
#include "ZolvaneTest.h"
#include "FileSizeLimit.h"
#include "../core/MainWindowStub.h"
#include "../document/DocumentHostStub.h"

#include "core/ProgramValues.h"
#include "core/clsMacro.h"
#include "document/DocumentWriter.h"
#include "engine/CurveParameters.h"
#include "engine/modCurveIFC_elementfile.h"
#include "export/PointExports.h"
#include "export/ResultFileSupport.h"
#include "platform/msgbox/MsgBox.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

class FullDiskTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        core::ResetProgramValues();
        plotwerk::Draw2D& d = main.draw;
        d.InitPSeq();
        for (int i = 0; i < 4000; ++i)
            d.LoadLine(i * 0.1, i * 0.2, 1.5, 0, 1, 0, 0.001, 0.02, -0.02);
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SetBoolProp(QStringLiteral("Visible"), true);
        d.SavePseq(QStringLiteral("C1"));
        d.LoadPseqName(QStringLiteral("C1"));
    }
    void TearDown() override
    {
        core::ResetProgramValues();
        ZolvaneTest::TearDown();
    }

    MainWindowStub main;
    DocumentHostStub host;
    platform::MsgBoxRecorder boxes;
};

// A writer: writes `path`, gives false and the reason when it failed.
using Writer = std::function<bool(const QString& path, QString* why)>;

struct WriterRow {
    const char* what;
    Writer write;
};

} // namespace

TEST_F(FullDiskTest, EveryWriterNamesTheReasonAndKeepsTheOldFile)
{
    plotwerk::Draw2D& d = main.draw;
    clsMacro macro;
    for (int i = 0; i < 200; ++i)
        macro.AddCommand(QStringLiteral("CopyObj"), QStringLiteral("Start"), QStringLiteral("C1"), QStringLiteral("C%1").arg(i));
    engine::CurveParameters parameters(1);
    for (int i = 0; i < 1000; ++i)
        parameters.real(QStringLiteral("key%1").arg(i), i * 0.5);
    bool written = false;
    const WriterRow rows[] = {
        {"the document (Save)", [](const QString& p, QString* why) { return document::FileSave(p, why); }},
        {"the CSV export of the dialog",
         [&](const QString& p, QString* why) {
             return exports::ExportCsvChosen(d, p, exports::ScopeAll, exports::DefaultCsvColumns(), &written, why);
         }},
        {"the CSV export of a macro",
         [&](const QString& p, QString* why) { return exports::ExportCsvFixed(d, p, exports::ScopeAll, &written, why); }},
        {"the Travex export",
         [&](const QString& p, QString* why) { return exports::ExportTravex(d, p, exports::ScopeAll, true, true, &written, why); }},
        {"a result file",
         [](const QString& p, QString* why) { return exports::WriteWholeFile(p, QByteArray(100000, 'x'), why); }},
        {"the engine's element file",
         [&](const QString& p, QString* why) {
             d.LoadPseqName(QStringLiteral("C1"));
             return modCurveIFC::WriteElementFile(d, p, modCurveIFC::LayoutEngineBlock, QStringLiteral("C1"), true, why);
         }},
        {"the engine's parameter file", [&](const QString& p, QString* why) { return parameters.write(p, why); }},
        {"a macro", [&](const QString& p, QString* why) { return macro.SaveToFile(p, why); }},
        {"a point text file",
         [&](const QString& p, QString* why) {
             boxes.clear();
             const bool ok = d.ExportFile(p, QStringLiteral("C1"));
             *why = boxes.lastPrompt();
             return ok;
         }},
    };
    const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
    for (const WriterRow& row : rows) {
        SCOPED_TRACE(row.what);
        const QString folder = workDir() + QStringLiteral("/disk");
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = writeFile(QStringLiteral("disk/out.dat"), "the older file");
        QString why;
        bool ok = true;
        {
            const FileSizeLimit full(4096);
            ok = row.write(path, &why);
        }
        EXPECT_FALSE(ok);
        EXPECT_TRUE(why.contains(tooLarge)) << why.toStdString();
        EXPECT_FALSE(why.contains(QStringLiteral("Unknown error"))) << why.toStdString();
        EXPECT_EQ(readFile(path), "the older file");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("out.dat")}) << "no temporary file";
        // With room, the same writer writes.
        why.clear();
        EXPECT_TRUE(row.write(path, &why)) << why.toStdString();
        EXPECT_GT(QFileInfo(path).size(), 4096);
    }
}

// The writers that add to a file write it in place: on a full disk they name the reason.
TEST_F(FullDiskTest, AddingToAFileOnAFullDiskSaysNoSpaceIsLeft)
{
    if (!QFileInfo(QStringLiteral("/dev/full")).isWritable())
        GTEST_SKIP() << "no /dev/full here";
    const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
    QString why;
    EXPECT_FALSE(modCurveIFC::WriteTextFile(QStringLiteral("/dev/full"), "$END\r\n", false, &why));
    EXPECT_TRUE(why.contains(noSpace)) << why.toStdString();
    why.clear();
    main.draw.LoadPseqName(QStringLiteral("C1"));
    EXPECT_FALSE(modCurveIFC::WriteElementFile(main.draw, QStringLiteral("/dev/full"), modCurveIFC::LayoutEngineBlock,
                                               QStringLiteral("C1"), false, &why));
    EXPECT_TRUE(why.contains(noSpace)) << why.toStdString();
}
