// Template table fields with more than they hold, read back from the PDF's word boxes: every
// dimension and point either printed or counted in the field's note (also in the log of an
// unattended run), whatever the field's height; names whole where the field is wide enough;
// no word over another or off the sheet. Decimals 3 and 5.
#include "PdfBoxes.h"
#include "PdfPageTest.h"
#include "TemplateFieldAt.h"

#include "core/AppSettings.h"
#include "core/PartData.h"
#include "core/ProgramValues.h"
#include "core/UnattendedMessage.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/ReportTemplate.h"
#include "reports/TemplatePrint.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr double kTemplatePtPerMm = 72 / 25.4;

class TemplateTableFitTest : public PdfPageTest {
protected:
    void SetUp() override
    {
        PdfPageTest::SetUp();
        savedSettings = core::AppSettings;
        savedPart = core::PartData;
        const char* heads[] = {"Name", "Nominal", "UT", "LT", "Actual", "Dev.", "Out"};
        for (int i = 0; i < 7; ++i)
            main.texts.insert(QStringLiteral("G%1").arg(28 + i), QLatin1String(heads[i]));
        main.draw.InitPSeq();
        for (int k = 1; k <= 14; ++k)
            addDim(QStringLiteral("Dim_%1").arg(k, 2, 10, QLatin1Char('0')), 1, 20 + k);
        addDim(longName, 2, 5);
        addPoints(QStringLiteral("P5"), 5);
        addPoints(QStringLiteral("P200"), 200);
        main.active = QStringLiteral("P5");
    }
    void TearDown() override
    {
        core::AppSettings = savedSettings;
        core::PartData = savedPart;
        core::MacroRunningFlag = false;
        PdfPageTest::TearDown();
    }
    void addDim(const QString& name, double family, double value)
    {
        main.draw.InitPSeq();
        main.draw.LoadLine(1, value - 0.2, 0, 0, 0, value, 0, 0.1, -0.1);
        main.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("DIM"));
        main.draw.SetDoubleProp(QStringLiteral("A"), 3);
        main.draw.SetDoubleProp(QStringLiteral("C"), family);
        main.draw.SavePseq(name);
    }
    // Points with five-decimal coordinates and deviations such as -0.02 and 0.01235.
    void addPoints(const QString& name, int n)
    {
        main.draw.InitPSeq();
        for (int i = 1; i <= n; ++i)
            main.draw.LoadLine(-120.12345 + i, 45.6789 - i, 0.01235 * i, 0, 1, 0, i % 2 ? -0.02 : 0.01235, 0.01, -0.01);
        main.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        main.draw.SavePseq(name);
    }

    const QString longName = QStringLiteral("Bore_diameter_of_the_left_bearing_seat_measured_at_section_A-A_1234");
    core::AppSettingsRecord savedSettings;
    core::PartDataTexts savedPart;
};

// A field's words from the PDF: the sheet's words whose centre lies in the field's rectangle
// (millimetres from the printable area's lower left corner), placed by the reference text.
struct FieldWords {
    double offX = 0, refTop = 0; // the printable area's left edge; the reference's centre from the top
    std::vector<pdfboxes::PdfWord> in(const pdfboxes::PdfPage& page, double x, double y, double w, double h) const
    {
        std::vector<pdfboxes::PdfWord> out;
        for (const pdfboxes::PdfWord& word : page.words) {
            const double cx = (word.xMin + word.xMax) / 2 / kTemplatePtPerMm - offX;
            const double cy = 265 - ((word.yMin + word.yMax) / 2 / kTemplatePtPerMm - refTop);
            if (cx > x && cx < x + w && cy > y && cy < y + h)
                out.push_back(word);
        }
        return out;
    }
};

TEST_F(TemplateTableFitTest, EveryDimensionAndPointIsPrintedOrCounted)
{
    for (int decimals : {3, 5}) {
        SCOPED_TRACE(decimals);
        core::AppSettings.Decimals = decimals;
        reports::ReportTemplate t = PortraitTemplateWithReference(QStringLiteral("Text_1 & REF"), 150, 260);
        // Tables of family 1 in fields 40, 15 and 8 mm high (the last lower than the note's two
        // rows), family 2's long name in a wide field, point tables of 5 and 200 points.
        t.fields.insert(t.fields.end(), {TemplateFieldAt(QStringLiteral("Table_1 & Family 1"), 20, 200, 170, 40),
                                         TemplateFieldAt(QStringLiteral("Table_2 & Family 1"), 20, 180, 80, 15),
                                         TemplateFieldAt(QStringLiteral("Table_3 & Family 1"), 110, 180, 80, 8),
                                         TemplateFieldAt(QStringLiteral("Table_4 & Family 2"), 20, 150, 170, 20),
                                         TemplateFieldAt(QStringLiteral("XYTable_1 & P5"), 20, 100, 170, 30),
                                         TemplateFieldAt(QStringLiteral("XYTable_2 & P200"), 20, 40, 80, 40)});
        const QString path = workDir() + QStringLiteral("/fit.xml");
        QString error;
        ASSERT_TRUE(reports::WriteTemplateFile(path, t, &error)) << error.toStdString();
        QFile::remove(pdf);
        QFile::remove(core::RunLogFile());
        core::MacroRunningFlag = true; // unattended: the notes go to the log too
        {
            platform::MsgBoxRecorder boxes;
            ASSERT_TRUE(reports::DrawP_T(main, path));
        }
        core::MacroRunningFlag = false;
        const std::vector<pdfboxes::PdfPage> pages = pdfboxes::ReadPdfPages(pdf);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pdfboxes::WordsOffTheSheet(pages).join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(pdfboxes::OverlappingWords(pages).join(QLatin1Char('\n')).toStdString(), "");
        const auto refWords = pages[0].find(QStringLiteral("REF"));
        ASSERT_EQ(refWords.size(), 1u);
        const FieldWords at{refWords[0].xMin / kTemplatePtPerMm - 150,
                            (refWords[0].yMin + refWords[0].yMax) / 2 / kTemplatePtPerMm};
        const QString log = QString::fromUtf8([&] {
            QFile f(core::RunLogFile());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }());

        // Each table field: the names it prints and the number its note gives make 14.
        struct TableCase {
            const char* name;
            double x, y, w, h;
        } tables[] = {{"Table_1", 20, 200, 170, 40}, {"Table_2", 20, 180, 80, 15}, {"Table_3", 110, 180, 80, 8}};
        static const QRegularExpression count(QStringLiteral("^\\+?(\\d+)$"));
        for (const TableCase& c : tables) {
            const auto words = at.in(pages[0], c.x, c.y, c.w, c.h);
            int names = 0, named = -1;
            for (size_t i = 0; i < words.size(); ++i) {
                names += words[i].text.startsWith(QStringLiteral("Dim_"));
                const auto m = count.match(words[i].text);
                if (m.hasMatch() && i + 1 < words.size() && words[i + 1].text.startsWith(QStringLiteral("more")))
                    named = m.captured(1).toInt();
                if (m.hasMatch() && words[i].text.startsWith(QLatin1Char('+')))
                    named = m.captured(1).toInt();
            }
            EXPECT_GE(named, 1) << c.name << ": the note names the cut";
            EXPECT_EQ(names + named, 14) << c.name;
            EXPECT_TRUE(log.contains(QStringLiteral("The template field %1: %2 more dimension(s) of family 1 not shown in full")
                                         .arg(QLatin1String(c.name))
                                         .arg(named)))
                << c.name << ": " << log.toStdString();
        }
        EXPECT_EQ(pages[0].find(longName).size(), 1u) << "a 67-character name whole in a wide field";

        // The five points whole, in one size, inside their field; of the 200 the listed and the
        // counted make all.
        const QString x1 = QString::number(-119.12345, 'f', decimals);
        const auto five = at.in(pages[0], 20, 100, 170, 30);
        EXPECT_EQ(std::count_if(five.begin(), five.end(), [&](const auto& w) { return w.text == x1; }), 1)
            << x1.toStdString();
        int numbers = 0;
        for (const auto& w : five) {
            EXPECT_NEAR(w.height(), five.front().height(), 0.05) << w.text.toStdString();
            numbers += w.text.contains(QLatin1Char('.'));
        }
        EXPECT_EQ(numbers, 5 * 6);
        const auto many = at.in(pages[0], 20, 40, 80, 40);
        int listed = 0, left = -1;
        for (size_t i = 0; i < many.size(); ++i) {
            const auto m = count.match(many[i].text);
            if (!m.hasMatch())
                continue;
            if (many[i].text.startsWith(QLatin1Char('+')) || (i + 1 < many.size() && many[i + 1].text == QLatin1String("more")))
                left = m.captured(1).toInt();
            else
                ++listed;
        }
        EXPECT_GE(left, 1);
        EXPECT_EQ(listed + left, 200);
        EXPECT_TRUE(log.contains(QStringLiteral("The template field XYTable_2: %1 more point(s) of P200 not shown").arg(left)))
            << log.toStdString();
    }
}

} // namespace
