// The drawing pages through the virtual PDF printer, a printer that fails, and the "Print"
// macro command.
#include "PdfPageTest.h"
#include "PdfTools.h"

#include "core/ProgramValues.h"
#include "core/clsCommand.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/VirtualPdfPrinter.h"
#include "engine/EngineMacroReplay.h"
#include "platform/msgbox/MsgBox.h"
#include "printing/FixedPages.h"
#include "tests/core/MainWindowStub.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {

class FixedPagePrintTest : public PdfPageTest {
protected:
    void SetUp() override
    {
        PdfPageTest::SetUp();
        main.texts.insert(QStringLiteral("DRLAB10"), QStringLiteral("Plane"));
        main.texts.insert(QStringLiteral("DRLAB09"), QStringLiteral("Scale"));
        savedPart = core::PartData;
        core::PartData.PartName = QStringLiteral("Shaft 17");
        main.draw.InitPSeq();
        main.draw.LoadLine(-10, -5, 0, 0, 1, 0, 0, 0, 0);
        main.draw.LoadLine(10, 5, 0, 0, 1, 0, 0, 0, 0);
        main.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        main.draw.SavePseq(QStringLiteral("C1"));
        main.active = QStringLiteral("C1");
    }
    void TearDown() override
    {
        core::PartData = savedPart;
        PdfPageTest::TearDown();
    }

    core::PartDataTexts savedPart;
};

TEST_F(FixedPagePrintTest, OneA4PageOfEachOrientation)
{
    struct Row {
        QString layout;
        QString pageSize;
    } rows[] = {{QStringLiteral("A4Q_1"), QStringLiteral("595")}, {QStringLiteral("A4L_1"), QStringLiteral("842")}};
    for (const Row& r : rows) {
        QFile::remove(pdf);
        platform::MsgBoxRecorder boxes;
        EXPECT_TRUE(printing::PrintFixedPage(main, r.layout)) << r.layout.toStdString();
        for (const platform::MsgBoxRequest& b : boxes.shown())
            EXPECT_TRUE(b.prompt.contains(QStringLiteral("not found"))) << "only missing logos: " << b.prompt.toStdString();
        const QString info = RunPdfTool(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+") + r.pageSize)))
            << r.layout.toStdString() << " " << info.toStdString();
        const QString text = RunPdfTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        EXPECT_TRUE(text.contains(QStringLiteral("Shaft 17"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Plane XY (Scale"))) << text.toStdString();
    }
}

TEST_F(FixedPagePrintTest, ReplayPrintsKnownCodesAndCountsThem)
{
    struct Row {
        const char* what;
        QString code;
        bool printed;
        int counted;
        engine::ReplayOutcome outcome;
    } rows[] = {
        {"a drawing page", QStringLiteral("A4Q_1"), true, 1, engine::ReplayOutcome::Done},
        {"another case matches nothing", QStringLiteral("a4q_1"), false, 0, engine::ReplayOutcome::Done},
    };
    platform::MsgBoxRecorder quietBoxes; // missing logos
    for (const Row& r : rows) {
        QFile::remove(pdf);
        int count = 0;
        const auto outcome = printing::ReplayPrintBlock(
            main, {clsCommand::Line(QStringLiteral("Print"), {QStringLiteral("Start"), r.code})}, [&count] { ++count; });
        EXPECT_EQ(outcome, r.outcome) << r.what;
        EXPECT_EQ(QFile::exists(pdf), r.printed) << r.what;
        EXPECT_EQ(count, r.counted) << r.what;
    }
    EXPECT_EQ(printing::ReplayPrintBlock(main, {clsCommand::Line(QStringLiteral("Delete"), {QStringLiteral("Start")})}, {}),
              engine::ReplayOutcome::NotEngineBlock);
    QElapsedTimer waited;
    waited.start();
    printing::ReplayPrintBlock(main, {clsCommand::Line(QStringLiteral("Print"), {QStringLiteral("End")})}, {});
    EXPECT_GE(waited.elapsed(), 1000) << "the End line waits a second";
}

} // namespace
