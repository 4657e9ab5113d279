// The gear evaluation's print with more measurements than one sheet holds, read back from the
// PDF's word boxes: every measurement's column is on a sheet (its name whole or cut with the
// mark, its values in one size), further sheets say "Page n of m", past the last sheet allowed the measurements left out
// are named on it and in the log, and no text lies past the sheet, over another or below the
// readable size. Decimals 3 and 5.
#include "GearTest.h"
#include "PdfBoxes.h"
#include "PdfPageTest.h"

#include "core/PartData.h"
#include "core/UnattendedMessage.h"
#include "drawcontrol/VirtualPdfPrinter.h"
#include "gear/GearPrintPage.h"
#include "reports/PrintedText.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The words of a name printed in its column, starting with the word that begins it: the words
// of its line and the next (the column wraps a name to two lines at most) whose boxes overlap
// its column, joined in reading order.
QString nameInColumn(const pdfboxes::PdfPage& page, const QString& name)
{
    const auto first = std::find_if(page.words.begin(), page.words.end(), [&](const pdfboxes::PdfWord& w) {
        return w.text.size() >= 3 && name.startsWith(w.text.endsWith(QChar(0x2026)) ? w.text.chopped(1) : w.text);
    });
    if (first == page.words.end())
        return QString();
    std::vector<pdfboxes::PdfWord> in;
    for (const pdfboxes::PdfWord& w : page.words)
        if (w.yMin >= first->yMin - 0.1 && w.yMin < first->yMin + 1.6 * first->height() && w.xMax > first->xMin
            && w.xMin < first->xMax)
            in.push_back(w);
    std::sort(in.begin(), in.end(), [](const pdfboxes::PdfWord& a, const pdfboxes::PdfWord& b) {
        return std::abs(a.yMin - b.yMin) > 0.3 ? a.yMin < b.yMin : a.xMin < b.xMin;
    });
    QString out;
    for (const pdfboxes::PdfWord& w : in)
        out += w.text;
    return out;
}

class GearPageFitTest : public PdfPageTest {
protected:
    void SetUp() override
    {
        PdfPageTest::SetUp();
        core::CurrentPrinterName = plotwerk::VirtualPdfPrinter::deviceName();
        in.gear.Z = 26;
        in.gear.Mn = 5;
        in.setup.db = 20;
        in.setup.sap = 2 * std::sqrt(200.0);
        in.setup.eap = 2 * std::sqrt(244.0);
        in.setup.amp = 100;
    }
    void TearDown() override
    {
        core::CurrentPrinterName.clear();
        core::MacroRunningFlag = false;
        core::PartData = {};
        core::AppSettings.Decimals = 3;
        PdfPageTest::TearDown();
    }
    std::vector<pdfboxes::PdfPage> print()
    {
        QFile::remove(pdf);
        EXPECT_TRUE(gear::PrintGearPage(printer, source, in));
        return pdfboxes::ReadPdfPages(pdf);
    }
    static void expectClean(const std::vector<pdfboxes::PdfPage>& pages)
    {
        EXPECT_EQ(pdfboxes::WordsOffTheSheet(pages).join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(pdfboxes::OverlappingWords(pages).join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(pdfboxes::WordsBelowSize(pages, reports::kReadableFontFloor).join(QLatin1Char('\n')).toStdString(),
                  "");
    }

    platform::MsgBoxRecorder quietBoxes; // missing logos
    plotwerk::Draw2D source, printer;
    gear::GearPrintInput in;
};

} // namespace

// 30 left-flank measurements, one with a 57-character name, and 4 right-flank ones, profile and
// helix: four sheets, each measurement's column on one of them.
TEST_F(GearPageFitTest, ManyMeasurementsGoOnOverFurtherSheets)
{
    const QString longName = QStringLiteral("Tooth_17_left_flank_profile_measured_at_mid_face_width_A");
    QStringList names;
    for (int k = 1; k <= 30; ++k) {
        names << (k == 3 ? longName : QStringLiteral("T%1L").arg(k));
        GearMeasurement(source, names.last(), QStringLiteral("Left"), -0.00123 * k, 0.00234 + 0.0001 * k);
    }
    for (int k = 1; k <= 4; ++k) {
        names << QStringLiteral("T%1R").arg(k);
        GearMeasurement(source, names.last(), QStringLiteral("Right"), 0.00111 * k, 0.003);
    }
    in.selected = names;
    const QString words = QStringLiteral("Housing cover bearing seat left flange WWWW MMMM turned and ground 0123456789 ");
    core::PartData.PartName = (words + words).left(110);
    core::PartData.Note = (words + words).left(125);
    for (int decimals : {3, 5})
        for (bool helix : {false, true}) {
            SCOPED_TRACE(QStringLiteral("Decimals %1, %2").arg(decimals).arg(helix ? "helix" : "profile").toStdString());
            core::AppSettings.Decimals = decimals;
            in.helix = helix;
            const auto pages = print();
            ASSERT_EQ(pages.size(), 4u) << "8 measurements of a flank a sheet";
            expectClean(pages);
            for (size_t p = 0; p < pages.size(); ++p) {
                const QStringList lines = pdfboxes::PrintedLines(pages[p]);
                EXPECT_TRUE(lines.contains(QStringLiteral("Page%1of4").arg(p + 1))) << "sheet " << p + 1;
                EXPECT_TRUE(lines.contains(helix ? QStringLiteral("fhbeta") : QStringLiteral("fhalpha")))
                    << "the legend on sheet " << p + 1;
            }
            // The values of a column stand in one size.
            static const QRegularExpression number(QStringLiteral("^-?\\d+\\.\\d+$"));
            for (const pdfboxes::PdfPage& page : pages) {
                std::map<long, std::vector<double>> heights; // by the word's centre across, in points
                for (const pdfboxes::PdfWord& w : page.words)
                    if (number.match(w.text).hasMatch())
                        heights[std::lround((w.xMin + w.xMax) / 2)].push_back(w.height());
                for (const auto& [x, h] : heights)
                    EXPECT_NEAR(*std::max_element(h.begin(), h.end()), *std::min_element(h.begin(), h.end()), 0.05)
                        << "the column at " << x << " pt";
            }
            for (const QString& name : names) {
                int found = 0;
                for (const pdfboxes::PdfPage& page : pages) {
                    const QString printed = nameInColumn(page, name);
                    if (!printed.isEmpty() && pdfboxes::WholeOrMarked(printed, name, std::min<int>(10, name.size())))
                        ++found;
                }
                EXPECT_EQ(found, 1) << name.toStdString();
            }
        }
}

// A flank longer than the sheets allowed: the last sheet names the measurements left out, and
// an unattended run says so in the log.
TEST_F(GearPageFitTest, MeasurementsPastTheLastSheetAreNamed)
{
    const int count = gear::kGearColumnsPerSheet * gear::kGearMostSheets + 3;
    for (int k = 1; k <= count; ++k) {
        in.selected << QStringLiteral("M%1").arg(k);
        GearMeasurement(source, in.selected.last(), QStringLiteral("Right"), 0.0001 * (k % 7), 0.002);
    }
    QFile::remove(core::RunLogFile());
    core::MacroRunningFlag = true;
    const auto pages = print();
    core::MacroRunningFlag = false;
    ASSERT_EQ(pages.size(), static_cast<size_t>(gear::kGearMostSheets));
    const QString note = QStringLiteral("3 more measurement(s) not printed: the page is longer than %1 sheets")
                             .arg(gear::kGearMostSheets);
    EXPECT_TRUE(pdfboxes::PrintedAmong(pdfboxes::PrintedLines(pages.back()), note));
    EXPECT_FALSE(pages.back().text().contains(QStringLiteral("M%1").arg(count - 2)));
    EXPECT_TRUE(pages.back().text().contains(QStringLiteral("M%1").arg(count - 3)));
    QFile log(core::RunLogFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(note));
    expectClean({pages.front(), pages.back()});
}
