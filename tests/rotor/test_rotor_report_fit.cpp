// The printed rotor report with more than its rows were laid out for, read back from the PDF's
// word boxes: a long rotor name and part data of 100 to 125 characters keep to their rows, whole
// or cut with the mark, readable, on the sheet and never over another text.
#include "RotorFolderTest.h"
#include "PdfBoxes.h"

#include "core/PartData.h"
#include "drawcontrol/VirtualPdfPrinter.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/PrintedText.h"
#include "rotor/frmSCRCOMPMain.h"
#include "rotor/frmSCRCOMPPrint.h"

#include <QListWidget>

#include <cmath>

namespace {

class RotorReportFitTest : public RotorFolderTest {
protected:
    void TearDown() override
    {
        core::PartData = savedPart;
        core::CurrentPrinterName.clear();
        plotwerk::VirtualPdfPrinter::setOutputFile(QString());
        RotorFolderTest::TearDown();
    }
    core::PartDataTexts savedPart = core::PartData;
};

} // namespace

TEST_F(RotorReportFitTest, LongNamesAndPartDataKeepToTheirRows)
{
    platform::MsgBoxRecorder boxes; // the missing logo
    rotor::clsSCRCOMP r;
    r.ID = "Screw_rotor_male_five_lobes_customer_order_4711_revision_C_long_name";
    r.LeadsNumber = 5;
    r.Lead = 200;
    for (int k = 0; k < 20; ++k) {
        const double a = 0.1 + k * 0.05;
        r.AddPoint(30 * std::cos(a), 30 * std::sin(a), 0, std::cos(a), std::sin(a), 0, 0, 0, 0);
    }
    r.Cen1 = 2;
    r.Cen2 = 15;
    std::string error;
    ASSERT_TRUE(r.SaveSCRCOMP((folder() + QString::fromStdString(r.ID)).toStdString(), &error)) << error;

    const QString words = QStringLiteral("Housing cover bearing seat left flange WWWW MMMM turned and ground 0123456789 ");
    QString* values[] = {&core::PartData.Header,     &core::PartData.PartName, &core::PartData.Drawing,
                         &core::PartData.Order,      &core::PartData.PartNumber, &core::PartData.Operator,
                         &core::PartData.Note};
    for (int i = 0; i < 7; ++i)
        *values[i] = QStringLiteral("V%1 ").arg(i + 1) + (words + words).left(100 + 4 * i - 3);
    frmSCRCOMPMain w;
    w.File1->setCurrentRow(0);
    w.File1_Click();
    frmSCRCOMPPrint report(w);
    // The screen's report fits its texts through the same rows.
    report.DrawP();

    const QString pdf = workDir() + QStringLiteral("/rotor.pdf");
    plotwerk::VirtualPdfPrinter::setOutputFile(pdf);
    core::CurrentPrinterName = plotwerk::VirtualPdfPrinter::deviceName();
    ASSERT_TRUE(report.PrintReport());
    const auto pages = pdfboxes::ReadPdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pdfboxes::WordsOffTheSheet(pages).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(pdfboxes::OverlappingWords(pages).join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(pdfboxes::WordsBelowSize(pages, reports::kReadableFontFloor).join(QLatin1Char('\n')).toStdString(), "");

    const QStringList lines = pdfboxes::PrintedLines(pages[0]);
    const QString rows[] = {QStringLiteral("Part: ") + core::PartData.PartName,
                            QStringLiteral("Drawing: ") + core::PartData.Drawing,
                            QStringLiteral("Order: ") + core::PartData.Order,
                            QStringLiteral("Part number: ") + core::PartData.PartNumber,
                            QStringLiteral("Operator: ") + core::PartData.Operator,
                            QStringLiteral("Note: ") + core::PartData.Note,
                            core::PartData.Header,
                            QStringLiteral("Rotor: ") + QString::fromStdString(report.ReportRotor.ID),
                            QStringLiteral("Lobes: 5"),
                            QStringLiteral("Nominal: 200.000")};
    for (const QString& row : rows)
        EXPECT_TRUE(pdfboxes::PrintedAmong(lines, row));
}

TEST_F(RotorReportFitTest, ProfileFiguresWrittenAsTheirLimitAreNotMarked)
{
    // The profile's largest deviation 0.1 + 0.2 lands a hair above UpTol 0.3 and is written as
    // it: no mark; the smallest, -0.301, is written a place below LowTol -0.3: marked.
    platform::MsgBoxRecorder boxes; // the missing logo
    rotor::clsSCRCOMP r;
    r.ID = "ROTV";
    r.LeadsNumber = 4;
    r.Lead = 200;
    r.UpTol = 0.3;
    r.LowTol = -0.3;
    for (int k = 0; k < 20; ++k) {
        const double a = 0.1 + k * 0.05;
        r.AddPoint(30 * std::cos(a), 30 * std::sin(a), 0, std::cos(a), std::sin(a), 0, 0, 0, 0);
    }
    std::string error;
    ASSERT_TRUE(r.SaveSCRCOMP((folder() + QString::fromStdString(r.ID)).toStdString(), &error)) << error;
    frmSCRCOMPMain w;
    w.File1->setCurrentRow(0);
    w.File1_Click();
    frmSCRCOMPPrint report(w);
    plotwerk::Draw2D& d = *report.Draw2D1;
    d.InitPSeq();
    d.LoadLine(30, 0, 0, 1, 0, 0, 0.1 + 0.2, 0, 0);
    d.LoadLine(0, 30, 0, 0, 1, 0, -0.301, 0, 0);
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    d.SavePseq(QStringLiteral("Profile"));

    const QString pdf = workDir() + QStringLiteral("/rotor.pdf");
    plotwerk::VirtualPdfPrinter::setOutputFile(pdf);
    core::CurrentPrinterName = plotwerk::VirtualPdfPrinter::deviceName();
    ASSERT_TRUE(report.PrintReport());
    ASSERT_TRUE(report.Figures.hasProfile);
    ASSERT_GT(report.Figures.profileMax, 0.3) << "the hair the verdict must not see";
    const auto pages = pdfboxes::ReadPdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    const QStringList lines = pdfboxes::PrintedLines(pages[0]);
    EXPECT_TRUE(pdfboxes::PrintedAmong(lines, QStringLiteral("Max: 0.300"))) << lines.join('\n').toStdString();
    EXPECT_FALSE(pdfboxes::PrintedAmong(lines, QStringLiteral("Max: 0.300 !"))) << lines.join('\n').toStdString();
    EXPECT_TRUE(pdfboxes::PrintedAmong(lines, QStringLiteral("Min: -0.301 !"))) << lines.join('\n').toStdString();
}
