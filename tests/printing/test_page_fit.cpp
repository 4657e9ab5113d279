// Printed pages with more than they were laid out for, read back from the PDF with pdftotext's
// word boxes: every curve, characteristic and part-data value is on a sheet (whole, or cut with
// a visible mark where its box cannot hold it), no word lies past the sheet or over another,
// and table rows keep their table's own size whatever the part data left set. Decimals 3 and 5.
#include "PdfBoxes.h"
#include "PdfLines.h"
#include "PdfPageTest.h"

#include "core/AppSettings.h"
#include "core/PartData.h"
#include "core/ProgramValues.h"
#include "drawcontrol/PrinterDevice.h"
#include "drawcontrol/VirtualPdfPrinter.h"
#include "platform/msgbox/MsgBox.h"
#include "printing/FixedPages.h"
#include "reports/modPDFCreator.h"
#include "reports/PrintedText.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

using pdfboxes::PdfPage;
using pdfboxes::PdfWord;
using pdfboxes::OverlappingWords;
using pdfboxes::ReadPdfPages;
using pdfboxes::WholeOrMarked;
using pdfboxes::WithoutBlanks;
using pdfboxes::WordsOffTheSheet;

constexpr double kPtPerMm = 72 / 25.4;

// The words inside a box of the sheet (millimetres from its top-left corner), in reading order
// of lines, joined without blanks.
QString textInBox(const PdfPage& page, double left, double top, double right, double bottom)
{
    std::vector<PdfWord> in;
    for (const PdfWord& w : page.words) {
        const double cx = (w.xMin + w.xMax) / 2 / kPtPerMm, cy = (w.yMin + w.yMax) / 2 / kPtPerMm;
        if (cx >= left && cx <= right && cy >= top && cy <= bottom)
            in.push_back(w);
    }
    std::sort(in.begin(), in.end(), [](const PdfWord& a, const PdfWord& b) {
        return std::abs(a.yMin - b.yMin) > 0.5 ? a.yMin < b.yMin : a.xMin < b.xMin;
    });
    QString out;
    for (const PdfWord& w : in)
        out += w.text;
    return out;
}

// Where "MainPDF" lies on a sheet whose printable area starts inside the paper: its lower left
// corner in millimetres from the paper's top-left corner, found from the label "Part name:",
// which stands on (3, 30) of it.
struct MainOrigin {
    double x = 0, bottom = 0;
};
MainOrigin mainOrigin(const PdfPage& page)
{
    for (size_t i = 0; i + 1 < page.words.size(); ++i)
        if (page.words[i].text == QLatin1String("Part") && page.words[i + 1].text == QLatin1String("name:"))
            return {page.words[i].xMin / kPtPerMm - 3, page.words[i].yMax / kPtPerMm + 30};
    ADD_FAILURE() << "no label \"Part name:\"";
    return {};
}

// The numbers of sheet `p` inside a rectangle of "MainPDF" (millimetres) that come closer to a
// rule than 1 pt (the gap kept is 0.4 mm, 1.13 pt).
QStringList numbersNearRules(const QString& pdf, const std::vector<PdfPage>& pages, size_t p, double left,
                             double bottom, double right, double top)
{
    const MainOrigin o = mainOrigin(pages[p]);
    PdfPage in = pages[p];
    in.words.clear();
    for (const PdfWord& w : pages[p].words) {
        const double x = (w.xMin + w.xMax) / 2 / kPtPerMm - o.x, y = o.bottom - (w.yMin + w.yMax) / 2 / kPtPerMm;
        if (x >= left && x <= right && y >= bottom && y <= top)
            in.words.push_back(w);
    }
    return pdflines::NumbersNearLines(in, pdflines::ReadPdfLines(pdf, static_cast<int>(p) + 1), 1.0);
}

class PageFitTest : public PdfPageTest {
protected:
    void SetUp() override
    {
        PdfPageTest::SetUp();
        savedSettings = core::AppSettings;
        savedPart = core::PartData;
        for (const char* key : {"DRLAB02", "DRLAB03", "DRLAB04", "DRLAB05", "DRLAB06", "DRLAB07", "DRLAB08"})
            main.texts.insert(QLatin1String(key), QStringLiteral("Head%1").arg(QLatin1String(key).right(1)));
        main.texts.insert(QStringLiteral("DRLAB09"), QStringLiteral("Scale"));
        main.texts.insert(QStringLiteral("DRLAB10"), QStringLiteral("Plane"));
        main.texts.insert(QStringLiteral("G27"), QStringLiteral("Inspection"));
        const char* labels[] = {"Part name:", "Drawing:", "Order:", "Part no.:", "Operator:", "Note:"};
        for (int i = 0; i < 6; ++i)
            main.texts.insert(QStringLiteral("DRWKP0%1").arg(i + 1), QLatin1String(labels[i]));
        const char* heads[] = {"Name", "Nominal", "UT", "LT", "Actual", "Dev.", "Out"};
        for (int i = 0; i < 7; ++i)
            main.texts.insert(QStringLiteral("G%1").arg(28 + i), QLatin1String(heads[i]));
        main.screenFactor = 1.2;
        main.draw.InitPSeq();
    }
    void TearDown() override
    {
        core::AppSettings = savedSettings;
        core::PartData = savedPart;
        PdfPageTest::TearDown();
    }
    void addCurve(const QString& name, double dev)
    {
        main.draw.InitPSeq();
        main.draw.LoadLine(-10, -5, 0, 0, 1, 0, dev, 0, 0);
        main.draw.LoadLine(10, 5, 0, 0, 1, 0, -dev / 3, 0, 0);
        main.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        main.draw.SetBoolProp(QStringLiteral("UseGenTols"), true);
        main.draw.SetDoubleProp(QStringLiteral("UT"), 0.05);
        main.draw.SetDoubleProp(QStringLiteral("LT"), -0.03);
        main.draw.SetDoubleProp(QStringLiteral("Amp"), 20);
        main.draw.SetBoolProp(QStringLiteral("Visible"), true);
        main.draw.SavePseq(name);
    }
    // A diameter dimension at the origin with `rows` shown characteristics of actual values
    // `first`, `first` + 0.01001, ...; returns them.
    std::vector<double> addDim(const QString& name, int rows, double first)
    {
        std::vector<double> values;
        main.draw.InitPSeq();
        for (int j = 0; j < rows; ++j) {
            values.push_back(first + 0.01001 * j);
            main.draw.LoadLine(1, 10, 0, 0, 0, values.back(), 0, 0.5, -0.5);
        }
        main.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("DIM"));
        main.draw.SetDoubleProp(QStringLiteral("A"), 3);
        main.draw.SetBoolProp(QStringLiteral("Visible"), true);
        main.draw.SavePseq(name);
        return values;
    }
    // Part data of 100 to 125 characters.
    void longPartData()
    {
        const QString words = QStringLiteral("Housing cover bearing seat left flange WWWW MMMM turned and ground 0123456789 ");
        QString* values[] = {&core::PartData.PartName, &core::PartData.Drawing, &core::PartData.Order,
                             &core::PartData.PartNumber, &core::PartData.Operator, &core::PartData.Note};
        for (int i = 0; i < 6; ++i)
            *values[i] = QStringLiteral("V%1 ").arg(i + 1) + (words + words).left(100 + 5 * i - 3);
    }
    std::vector<PdfPage> print(const QString& layout)
    {
        QFile::remove(pdf);
        EXPECT_TRUE(printing::PrintFixedPage(main, layout)) << layout.toStdString();
        return ReadPdfPages(pdf);
    }
    static void expectClean(const std::vector<PdfPage>& pages, const QString& what)
    {
        EXPECT_EQ(WordsOffTheSheet(pages).join(QLatin1Char('\n')).toStdString(), "") << what.toStdString();
        EXPECT_EQ(OverlappingWords(pages).join(QLatin1Char('\n')).toStdString(), "") << what.toStdString();
    }

    core::AppSettingsRecord savedSettings;
    core::PartDataTexts savedPart;
    platform::MsgBoxRecorder boxes; // missing logos
};

// Each part-data value on every sheet of every fixed page: whole or cut with a mark, inside its
// part of the part-data band.
TEST_F(PageFitTest, LongPartDataStaysInItsPlaces)
{
    longPartData();
    addCurve(QStringLiteral("C1"), 0.0126);
    addDim(QStringLiteral("D1"), 3, 10);
    main.active = QStringLiteral("C1");
    for (const QString& layout : {QStringLiteral("A4Q_1"), QStringLiteral("A4L_1"), QStringLiteral("A4L_INSP"),
                                  QStringLiteral("A4Q"), QStringLiteral("A4Q_S")}) {
        const std::vector<PdfPage> pages = print(layout);
        ASSERT_EQ(pages.size(), 1u) << layout.toStdString();
        expectClean(pages, layout);
        const bool portrait = pages[0].width < pages[0].height;
        // The part-data band from 20.5 to 36 mm above the foot of "MainPDF", and the value
        // columns up to the next label or the border.
        const MainOrigin o = mainOrigin(pages[0]);
        const double mainX = o.x, foot = o.bottom;
        const double columns[3][2] = {{25, portrait ? 58.0 : 104.0}, {portrait ? 81.0 : 130.0, portrait ? 114.0 : 184.0},
                                      {portrait ? 137.0 : 210.0, portrait ? 179.0 : 259.0}};
        const QString values[] = {core::PartData.PartName, core::PartData.Drawing,    core::PartData.Order,
                                  core::PartData.PartNumber, core::PartData.Operator, core::PartData.Note};
        for (int i = 0; i < 6; ++i) {
            const double* c = columns[i / 2];
            const double top = i % 2 == 0 ? 36 : 29.9, bottom = i % 2 == 0 ? 29.9 : 20.4;
            const QString printed = textInBox(pages[0], mainX + c[0] - 0.5, foot - top, mainX + c[1] + 0.5, foot - bottom);
            EXPECT_TRUE(WholeOrMarked(printed, values[i])) << layout.toStdString() << " value " << i + 1;
        }
        // The curve table's rows keep their own size, the heads' 8 pt.
        if (layout == QLatin1String("A4Q") || layout == QLatin1String("A4Q_S")) {
            const auto heads = pages[0].find(QStringLiteral("Head5"));
            const auto cell = pages[0].find(QStringLiteral("0.013"));
            ASSERT_EQ(heads.size(), 1u);
            ASSERT_EQ(cell.size(), 1u) << layout.toStdString();
            EXPECT_NEAR(cell[0].height(), heads[0].height(), 0.05) << layout.toStdString();
        }
    }
}

TEST_F(PageFitTest, CurveTableGoesOnOverFurtherSheets)
{
    const QString longName = QStringLiteral("Outer_contour_of_the_turbine_blade_root_section_A-A_left_0001");
    ASSERT_EQ(longName.size(), 61);
    for (int decimals : {3, 5}) {
        core::AppSettings.Decimals = decimals;
        main.draw.InitPSeq();
        while (main.draw.CountPSeq() > 0)
            main.draw.DeletePseq(1);
        QStringList names;
        std::vector<double> devs;
        // 36 curves: K1, K2 and the long name (two slots) fill the first sheet, 33 the second.
        // Largest deviations from 0.501 up, ranges from 0.668 up: every number once.
        for (int k = 1; k <= 36; ++k) {
            names << (k == 3 ? longName : QStringLiteral("K%1").arg(k));
            devs.push_back(0.5 + 0.0010123 * k);
            addCurve(names.back(), devs.back());
        }
        main.active = names.front();
        const std::vector<PdfPage> pages = print(QStringLiteral("A4Q"));
        // 4 slots on the first sheet, 34 on each further one; the long name takes two.
        ASSERT_EQ(pages.size(), 2u) << decimals;
        expectClean(pages, QStringLiteral("A4Q, decimals %1").arg(decimals));
        EXPECT_TRUE(pages[0].text().contains(QStringLiteral("Page 1 of 2")));
        EXPECT_TRUE(pages[1].text().contains(QStringLiteral("Page 2 of 2")));
        for (int k = 0; k < names.size(); ++k) {
            const QString dev = QString::number(devs[static_cast<size_t>(k)], 'f', decimals);
            int found = 0;
            for (const PdfPage& p : pages)
                found += static_cast<int>(p.find(dev).size());
            EXPECT_EQ(found, 1) << "largest deviation of " << names[k].toStdString() << ": " << dev.toStdString();
            if (k != 2) {
                int named = 0;
                for (const PdfPage& p : pages)
                    named += static_cast<int>(p.find(names[k]).size());
                EXPECT_EQ(named, 1) << names[k].toStdString();
            }
        }
        // The long name whole in its column (x 3 to 34.5 of "MainPDF", below the heads) of the
        // first sheet.
        const MainOrigin o = mainOrigin(pages[0]);
        EXPECT_TRUE(textInBox(pages[0], o.x + 2.5, o.bottom - 58, o.x + 35, o.bottom - 36).contains(longName)) << decimals;
        // The table's numbers clear of its rules (the rows between 65 and 37, the further
        // sheet's below its heads' line at 242).
        EXPECT_EQ(numbersNearRules(pdf, pages, 0, 0, 36, 180, 66).join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(numbersNearRules(pdf, pages, 1, 0, 36, 180, 242).join(QLatin1Char('\n')).toStdString(), "");
        // Rows on the further sheet in the heads' size.
        const auto head = pages[1].find(QStringLiteral("Head5"));
        ASSERT_EQ(head.size(), 1u);
        for (const PdfWord& w : pages[1].words) {
            if (w.text.startsWith(QStringLiteral("K")) && w.text.size() <= 3) {
                EXPECT_NEAR(w.height(), head[0].height(), 0.05) << w.text.toStdString();
            }
        }
    }
}

TEST_F(PageFitTest, InspectionTableGoesOnOverFurtherSheets)
{
    const QString longName = QStringLiteral("Bore_diameter_of_the_left_bearing_seat_measured_at_section_A-A_1234");
    ASSERT_EQ(longName.size(), 67);
    for (int decimals : {3, 5}) {
        core::AppSettings.Decimals = decimals;
        main.draw.InitPSeq();
        while (main.draw.CountPSeq() > 0)
            main.draw.DeletePseq(1);
        addCurve(QStringLiteral("C1"), 0.01);
        std::vector<double> values;
        // Values out of their band above and below gauges: D5's first row lies below its band,
        // the rows after it inside.
        const int rows[] = {20, 15, 12, 6, 4};
        for (int k = 0; k < 5; ++k) {
            const auto v = addDim(QStringLiteral("D%1").arg(k + 1), rows[k], k == 4 ? 9.493 : 10.5 + k);
            values.insert(values.end(), v.begin(), v.end());
        }
        const auto last = addDim(longName, 1, 20);
        values.insert(values.end(), last.begin(), last.end());
        ASSERT_EQ(values.size(), 58u);
        main.active = QStringLiteral("C1");
        const std::vector<PdfPage> pages = print(QStringLiteral("A4L_INSP"));
        ASSERT_EQ(pages.size(), 2u) << decimals;
        expectClean(pages, QStringLiteral("A4L_INSP, decimals %1").arg(decimals));
        double rowHeight = 0;
        for (double v : values) {
            const QString t = QString::number(v, 'f', decimals);
            std::vector<PdfWord> found;
            for (const PdfPage& p : pages)
                for (const PdfWord& w : p.find(t))
                    found.push_back(w);
            ASSERT_EQ(found.size(), 1u) << t.toStdString();
            if (rowHeight == 0)
                rowHeight = found[0].height();
            EXPECT_NEAR(found[0].height(), rowHeight, 0.05) << t.toStdString() << ": one size for every row";
        }
        EXPECT_GT(rowHeight, 6.0) << "6 pt rows";
        int named = 0;
        for (const PdfPage& p : pages)
            named += static_cast<int>(p.find(longName).size());
        EXPECT_EQ(named, 1) << "the long name whole";
        EXPECT_TRUE(pages[1].text().contains(QStringLiteral("D2 (continued)")) || pages[1].text().contains(QStringLiteral("(continued)")));
        // The numbers clear of the table's rules and gauges (the drawing's own dimension lines
        // on the first sheet aside).
        EXPECT_EQ(numbersNearRules(pdf, pages, 0, 160, 37, 260, 180).join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(numbersNearRules(pdf, pages, 1, 0, 37, 260, 180).join(QLatin1Char('\n')).toStdString(), "");
    }
}

// A macro run collects its pages into one PDF: the further sheets of a page go there too, as
// pages of the same print.
TEST_F(PageFitTest, FurtherSheetsGoIntoTheRunsCollection)
{
    for (int k = 1; k <= 10; ++k)
        addCurve(QStringLiteral("K%1").arg(k), 0.5 + 0.0010123 * k);
    main.active = QStringLiteral("K1");
    QString target = workDir() + QStringLiteral("/run.pdf");
    const QString formerPrinter = core::CurrentPrinterName;
    core::CurrentPrinterName = plotwerk::VirtualPdfPrinter::deviceName();
    // A further sheet printed before the run's PDF opens is owed to another file.
    EXPECT_TRUE(printing::PrintFixedPage(main, QStringLiteral("A4Q")));
    ASSERT_EQ(modPDFCreator::PDFCreatorStartOrWhy(target, 0, false, 1), QString());
    const quint64 sheetsBefore = plotwerk::PrinterDevice::furtherSheets();
    EXPECT_TRUE(printing::PrintFixedPage(main, QStringLiteral("A4Q")));
    EXPECT_TRUE(printing::PrintFixedPage(main, QStringLiteral("A4Q_1")));
    core::CurrentPrinterName = formerPrinter;
    EXPECT_EQ(plotwerk::PrinterDevice::furtherSheets() - sheetsBefore, 1u);
    EXPECT_EQ(plotwerk::VirtualPdfPrinter::collectedPages(), 3);
    // Two prints, three pages owed, three collected: written without a word.
    platform::MsgBoxRecorder boxes;
    EXPECT_EQ(modPDFCreator::PDFCreatorFinishOrWhy(2), QString());
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.lastPrompt().toStdString();
    const std::vector<PdfPage> pages = ReadPdfPages(target);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[1].find(QStringLiteral("K10")).size(), 1u) << "the second sheet of the curve table";
    EXPECT_TRUE(pages[1].text().contains(QStringLiteral("Page 2 of 2")));
    EXPECT_FALSE(pages[2].text().contains(QStringLiteral("Page")));
    expectClean(pages, QStringLiteral("collected"));
}

} // namespace
