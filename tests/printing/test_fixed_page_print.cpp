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
#include "tests/document/DocumentHostStub.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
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
        main.texts.insert(QStringLiteral("G27"), QStringLiteral("Inspection"));
        savedPart = core::PartData;
        core::PartData.PartName = QStringLiteral("Shaft 17");
        main.draw.InitPSeq();
        main.draw.LoadLine(-10, -5, 0, 0, 1, 0, 0.0126, 0, 0);
        main.draw.LoadLine(10, 5, 0, 0, 1, 0, -0.02, 0, 0);
        main.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        main.draw.SetBoolProp(QStringLiteral("Visible"), true);
        main.draw.SavePseq(QStringLiteral("C1"));
        // A radius inside its band: the inspection page prints its value and a green gauge.
        main.draw.InitPSeq();
        main.draw.LoadLine(1, 5, 0, 0, 0, 5.2, 0, 0.3, -0.1);
        main.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("DIM"));
        main.draw.SetDoubleProp(QStringLiteral("A"), 2);
        main.draw.SetBoolProp(QStringLiteral("Visible"), true);
        main.draw.SavePseq(QStringLiteral("D1"));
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
        QStringList tableTexts;
        bool green;
    } rows[] = {{QStringLiteral("A4Q_1"), QStringLiteral("595"), {}, false},
                {QStringLiteral("A4L_1"), QStringLiteral("842"), {}, false},
                {QStringLiteral("A4Q"), QStringLiteral("595"), {"C1", "0.013", "-0.020", "0.033"}, false},
                {QStringLiteral("A4Q_S"), QStringLiteral("595"), {"C1", "0.013", "-0.020", "0.033"}, false},
                {QStringLiteral("A4L_INSP"), QStringLiteral("842"), {"D1", "5.200", "0.300", "-0.100"}, true}};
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
        for (const QString& t : r.tableTexts)
            EXPECT_TRUE(text.contains(t)) << r.layout.toStdString() << ": " << t.toStdString();
        const QString png = workDir() + QStringLiteral("/page");
        RunPdfTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                                                QStringLiteral("-singlefile"), pdf, png});
        const QImage image(png + QStringLiteral(".png"));
        ASSERT_FALSE(image.isNull()) << r.layout.toStdString();
        bool green = false;
        for (int y = 0; y < image.height() && !green; ++y)
            for (int x = 0; x < image.width() && !green; ++x) {
                const QColor c = image.pixelColor(x, y);
                green = c.green() > 180 && c.red() < 90 && c.blue() < 90;
            }
        EXPECT_EQ(green, r.green) << r.layout.toStdString() << ": the gauge's marker";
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
        {"the active curve's table", QStringLiteral("A4Q_S"), true, 1, engine::ReplayOutcome::Done},
        {"the inspection page", QStringLiteral("A4L_INSP"), true, 1, engine::ReplayOutcome::Done},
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

// A page that a macro prints says in the status bar where it went.
TEST_F(FixedPagePrintTest, AReplayedPageTellsWhereItWent)
{
    DocumentHostStub host;
    platform::MsgBoxRecorder quietBoxes; // missing logos
    core::CurrentPrinterName = plotwerk::VirtualPdfPrinter::deviceName();
    EXPECT_EQ(printing::ReplayPrintBlock(main, {clsCommand::Line(QStringLiteral("Print"), {QStringLiteral("Start"), QStringLiteral("A4Q_1")})},
                                         {}),
              engine::ReplayOutcome::Done);
    core::CurrentPrinterName.clear();
    EXPECT_EQ(host.statuses, QStringList{"Printed to the PDF file " + pdf + "."});
}
