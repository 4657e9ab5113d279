// Template fields of every size, from 0 mm up in both directions, side by side with no room
// between them: a note or a column head once ran out of a field 0 to 3 mm high or 4 mm wide over
// the fields beside it (13 word pairs over one another, heads drawn as "…" on top of one
// another), and such a field was taken without a word. Read back from the PDF's word boxes:
// every word inside its own field, none over another; what a table leaves out is counted on
// the page or, where its field cannot hold the note, in the log; the fields that cannot hold
// their note or heads are named when the template opens; numbers keep their gap to the rules.
#include "PdfBoxes.h"
#include "PdfLines.h"
#include "PdfPageTest.h"
#include "TemplateFieldAt.h"

#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "core/UnattendedMessage.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/ReportTemplate.h"
#include "reports/TemplateFieldRoom.h"
#include "reports/TemplatePrint.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <map>

namespace {

constexpr double kRoomPtPerMm = 72 / 25.4;
// Widths and heights of the swept fields, millimetres.
const double kRoomWidths[] = {0, 1, 2, 3, 4, 6, 10, 16, 24, 40};
const double kRoomHeights[] = {0, 1, 2, 3, 5, 8, 12, 20, 30};

class TemplateFieldRoomTest : public PdfPageTest {
protected:
    void SetUp() override
    {
        PdfPageTest::SetUp();
        savedSettings = core::AppSettings;
        const char* heads[] = {"Name", "Nominal", "UT", "LT", "Actual", "Dev.", "Out"};
        for (int i = 0; i < 7; ++i)
            main.texts.insert(QStringLiteral("G%1").arg(28 + i), QLatin1String(heads[i]));
        main.draw.InitPSeq();
        // 14 diameters of family 1, the last two outside their band (an outside amount), the
        // others inside (a gauge).
        for (int k = 1; k <= kDims; ++k) {
            main.draw.InitPSeq();
            main.draw.LoadLine(1, 20 + k, 0, 0, 0, 20 + k + (k > 12 ? 0.3 : 0.01), 0, 0.1, -0.1);
            main.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("DIM"));
            main.draw.SetDoubleProp(QStringLiteral("A"), 3);
            main.draw.SetDoubleProp(QStringLiteral("C"), 1);
            main.draw.SavePseq(QStringLiteral("D%1").arg(k));
        }
        main.draw.InitPSeq();
        for (int i = 1; i <= kPoints; ++i)
            main.draw.LoadLine(-12.345 + i, 45.678 - i, 0.5 * i, 0, 1, 0, i % 3 ? 0.004 : 0.03, 0.01, -0.01);
        main.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        main.draw.SavePseq(QStringLiteral("C"));
        main.active = QStringLiteral("C");
    }
    void TearDown() override
    {
        core::AppSettings = savedSettings;
        core::MacroRunningFlag = false;
        PdfPageTest::TearDown();
    }

    // The swept grid of one kind (name prefix and argument) with a reference text above it;
    // printed unattended. Field k of the grid is "<prefix>k".
    struct Sweep {
        std::vector<reports::TemplateField> grid;
        std::vector<pdfboxes::PdfPage> pages;
        QString log;
        double offX = 0, offTop = 0; // the printable area's left edge and REF's centre from the top, mm
    };
    Sweep sweep(const QString& prefix, const QString& argument)
    {
        std::vector<reports::TemplateField> grid;
        double y = 20;
        int k = 0;
        for (double h : kRoomHeights) {
            double x = 10;
            for (double w : kRoomWidths) {
                grid.push_back(TemplateFieldAt(QStringLiteral("%1%2 & %3").arg(prefix).arg(++k).arg(argument), x, y, w, h));
                x += w;
            }
            y += h;
        }
        return printed(grid);
    }
    // The fields printed unattended, with the reference text.
    Sweep printed(const std::vector<reports::TemplateField>& grid)
    {
        Sweep s;
        s.grid = grid;
        reports::ReportTemplate t = PortraitTemplateWithReference(QStringLiteral("Text_ref & REF"), 150, 265);
        t.fields.insert(t.fields.end(), s.grid.begin(), s.grid.end());
        const QString path = workDir() + QStringLiteral("/sweep.xml");
        QString error;
        EXPECT_TRUE(reports::WriteTemplateFile(path, t, &error)) << error.toStdString();
        QFile::remove(pdf);
        QFile::remove(core::RunLogFile());
        core::MacroRunningFlag = true;
        EXPECT_TRUE(reports::DrawP_T(main, path));
        core::MacroRunningFlag = false;
        s.pages = pdfboxes::ReadPdfPages(pdf);
        QFile f(core::RunLogFile());
        if (f.open(QIODevice::ReadOnly))
            s.log = QString::fromUtf8(f.readAll());
        EXPECT_EQ(s.pages.size(), 1u);
        if (s.pages.size() == 1) {
            const auto ref = s.pages[0].find(QStringLiteral("REF"));
            EXPECT_EQ(ref.size(), 1u);
            if (ref.size() == 1) {
                s.offX = ref[0].xMin / kRoomPtPerMm - 150;
                s.offTop = (ref[0].yMin + ref[0].yMax) / 2 / kRoomPtPerMm;
            }
        }
        return s;
    }
    // A word's box in template millimetres (lower left origin).
    static QRectF wordBox(const Sweep& s, const pdfboxes::PdfWord& w)
    {
        const double left = w.xMin / kRoomPtPerMm - s.offX, right = w.xMax / kRoomPtPerMm - s.offX;
        const double top = 270 - (w.yMin / kRoomPtPerMm - s.offTop), bottom = 270 - (w.yMax / kRoomPtPerMm - s.offTop);
        return QRectF(QPointF(left, bottom), QPointF(right, top));
    }
    static QRectF fieldRect(const reports::TemplateField& f) { return QRectF(f.xOffset, f.yOffset, f.xSize, f.ySize); }

    // Each word inside the one field its centre lies in (0.05 mm of slack for the box's rounding);
    // the words by field index.
    static std::map<size_t, std::vector<pdfboxes::PdfWord>> wordsByField(const Sweep& s)
    {
        std::map<size_t, std::vector<pdfboxes::PdfWord>> out;
        for (const pdfboxes::PdfWord& w : s.pages[0].words) {
            if (w.text == QLatin1String("REF"))
                continue;
            const QRectF box = wordBox(s, w);
            bool found = false;
            for (size_t k = 0; k < s.grid.size() && !found; ++k) {
                const QRectF f = fieldRect(s.grid[k]);
                if (!f.contains(box.center()))
                    continue;
                found = true;
                EXPECT_TRUE(f.adjusted(-0.05, -0.05, 0.05, 0.05).contains(box))
                    << w.text.toStdString() << " leaves " << s.grid[k].name.toStdString();
                out[k].push_back(w);
            }
            EXPECT_TRUE(found) << w.text.toStdString() << " lies in no field";
        }
        return out;
    }
    // The count the field's note gives, on the page or (not printable there) in the log; -1 for
    // none. *inLog tells where.
    static int countOf(const Sweep& s, size_t k, const std::vector<pdfboxes::PdfWord>& words, const QString& unit,
                       bool* inLog = nullptr)
    {
        static const QRegularExpression plus(QStringLiteral("^\\+(\\d+)$"));
        if (inLog)
            *inLog = false;
        for (size_t i = 0; i < words.size(); ++i) {
            if (const auto m = plus.match(words[i].text); m.hasMatch())
                return m.captured(1).toInt();
            if (i + 1 < words.size() && words[i + 1].text == QLatin1String("more"))
                return words[i].text.toInt();
        }
        if (inLog)
            *inLog = true;
        const QString key = reports::FieldKey(s.grid[k].name);
        const QRegularExpression logged(QStringLiteral("\\n%1: (\\d+) more %2\\(s\\)[^\\n]*cannot hold this note")
                                            .arg(QRegularExpression::escape(key), unit));
        if (const auto m = logged.match(s.log); m.hasMatch())
            return m.captured(1).toInt();
        return -1;
    }

    static constexpr int kDims = 14;
    static constexpr int kPoints = 40;
    core::AppSettingsRecord savedSettings;
};

TEST_F(TemplateFieldRoomTest, DimensionTablesOfEverySizeKeepToTheirFieldAndCountWhatTheyLeaveOut)
{
    const Sweep s = sweep(QStringLiteral("Table_"), QStringLiteral("Family 1"));
    ASSERT_EQ(s.pages.size(), 1u);
    EXPECT_EQ(pdfboxes::OverlappingWords(s.pages).join(QLatin1Char('\n')).toStdString(), "");
    const auto byField = wordsByField(s);
    const QStringList small = reports::TooSmallTemplateFields(
        reports::ReadTemplateFile(workDir() + QStringLiteral("/sweep.xml")),
        [&](const QString& k) { return main.GetText(k); });
    static const QRegularExpression name(QStringLiteral("^D\\d+$"));
    for (size_t k = 0; k < s.grid.size(); ++k) {
        SCOPED_TRACE(s.grid[k].name.toStdString());
        const auto it = byField.find(k);
        const std::vector<pdfboxes::PdfWord> words = it == byField.end() ? std::vector<pdfboxes::PdfWord>{} : it->second;
        const int names = static_cast<int>(std::count_if(words.begin(), words.end(),
                                                         [](const auto& w) { return name.match(w.text).hasMatch(); }));
        bool noteInLog = false;
        const int counted = countOf(s, k, words, QStringLiteral("dimension"), &noteInLog);
        EXPECT_EQ(names + std::max(0, counted), kDims) << names << " listed, " << counted << " counted";
        noteInLog = noteInLog && counted > 0;
        // A field that could not print its note, or printed no column head, is named at opening.
        const bool named = std::any_of(small.begin(), small.end(),
                                       [&](const QString& l) { return l.startsWith(s.grid[k].name + QStringLiteral(" (")); });
        const bool headsMissing = std::none_of(words.begin(), words.end(), [](const auto& w) { return w.text == QLatin1String("UT"); });
        if (noteInLog || headsMissing) {
            QStringList t;
            for (const auto& w : words)
                t << w.text;
            EXPECT_TRUE(named) << t.join(QLatin1Char(' ')).toStdString();
        }
    }
    // The widest and highest field lists some and holds its note and heads: not named.
    EXPECT_FALSE(std::any_of(small.begin(), small.end(), [&](const QString& l) { return l.startsWith(s.grid.back().name); }));
    EXPECT_EQ(pdflines::NumbersNearLines(s.pages[0], pdflines::ReadPdfLines(pdf, 1), 1.0).join(QLatin1Char('\n')).toStdString(), "");
}

TEST_F(TemplateFieldRoomTest, PointTablesOfEverySizeKeepToTheirFieldAndCountWhatTheyLeaveOut)
{
    const Sweep s = sweep(QStringLiteral("XYTable_"), QStringLiteral("C"));
    ASSERT_EQ(s.pages.size(), 1u);
    EXPECT_EQ(pdfboxes::OverlappingWords(s.pages).join(QLatin1Char('\n')).toStdString(), "");
    const auto byField = wordsByField(s);
    static const QRegularExpression integer(QStringLiteral("^\\d+$"));
    for (size_t k = 0; k < s.grid.size(); ++k) {
        SCOPED_TRACE(s.grid[k].name.toStdString());
        const auto it = byField.find(k);
        const std::vector<pdfboxes::PdfWord> words = it == byField.end() ? std::vector<pdfboxes::PdfWord>{} : it->second;
        const int counted = countOf(s, k, words, QStringLiteral("point"));
        int listed = 0;
        for (size_t i = 0; i < words.size(); ++i)
            listed += integer.match(words[i].text).hasMatch() && !(i + 1 < words.size() && words[i + 1].text == QLatin1String("more"));
        EXPECT_EQ(listed + std::max(0, counted), kPoints) << listed << " listed, " << counted << " counted";
    }
    // The deviation column once ended 0.12 pt from the block's separator.
    EXPECT_EQ(pdflines::NumbersNearLines(s.pages[0], pdflines::ReadPdfLines(pdf, 1), 1.0).join(QLatin1Char('\n')).toStdString(), "");
}

TEST_F(TemplateFieldRoomTest, TextAndPartDataFieldsOfEverySizeKeepToTheirField)
{
    for (const auto& [prefix, argument] : {std::pair{QStringLiteral("Text_"), QStringLiteral("Bore 12 H7 checked")},
                                           std::pair{QStringLiteral("PTable_"), QStringLiteral("Error")}}) {
        SCOPED_TRACE(prefix.toStdString());
        const Sweep s = sweep(prefix, argument);
        ASSERT_EQ(s.pages.size(), 1u);
        EXPECT_EQ(pdfboxes::OverlappingWords(s.pages).join(QLatin1Char('\n')).toStdString(), "");
        const auto byField = wordsByField(s);
        // A field that printed nothing says so in the log.
        for (size_t k = 0; k < s.grid.size(); ++k) {
            if (byField.find(k) == byField.end() && s.grid[k].xSize > 0 && s.grid[k].ySize > 0) {
                EXPECT_TRUE(s.log.contains(QStringLiteral("\n") + reports::FieldKey(s.grid[k].name) + QStringLiteral(": ")))
                    << s.grid[k].name.toStdString();
            }
        }
    }
}

// The check at opening, field by field.
TEST_F(TemplateFieldRoomTest, FieldsTooSmallForTheirNoteOrHeadsAreNamedWithWhy)
{
    const struct Case {
        const char* what;
        reports::TemplateField f;
        int labelStyle;
        const char* why; // empty: not named
    } cases[] = {
        {"a table 1 mm high", TemplateFieldAt("Table_1 & Family 1", 20, 200, 80, 1), 0, "the note"},
        {"a table 0 mm high", TemplateFieldAt("Table_1 & Family 1", 20, 200, 80, 0), 0, "the note"},
        {"a table 3 x 2 mm", TemplateFieldAt("Table_1 & Family 1", 20, 200, 3, 2), 0, "too narrow for its numbers"},
        {"a table 4 mm wide", TemplateFieldAt("Table_1 & Family 1", 20, 200, 4, 40), 0, "too narrow for its column heads"},
        {"a table too low for its heads", TemplateFieldAt("Table_1 & Family 1", 20, 200, 170, 8), 0, "too low for its column heads"},
        {"a compact table 8 mm high", TemplateFieldAt("Table_1 & Family 1", 20, 200, 170, 8), 1, ""},
        {"a table 170 x 40 mm", TemplateFieldAt("Table_1 & Family 1", 20, 200, 170, 40), 0, ""},
        {"a point table 1 mm high", TemplateFieldAt("XYTable_1 & C", 20, 200, 80, 1), 0, "the note"},
        {"a point table 80 x 30 mm", TemplateFieldAt("XYTable_1 & C", 20, 200, 80, 30), 0, ""},
        {"a text field 1 mm high", TemplateFieldAt("Text_1 & Title", 20, 200, 60, 1), 0, "a line of its text"},
        {"a text field 60 x 5 mm", TemplateFieldAt("Text_1 & Title", 20, 200, 60, 5), 0, ""},
        {"a part data table 40 x 3 mm", TemplateFieldAt("PTable_1 & 6", 20, 200, 40, 3), 0, "part data"},
        {"a part data table 40 x 100 mm", TemplateFieldAt("PTable_1 & Error", 20, 100, 40, 100), 0, ""},
        {"a box", TemplateFieldAt("Box_1", 20, 200, 0, 0), 0, ""},
    };
    for (const Case& c : cases) {
        reports::ReportTemplate t;
        t.layout = QStringLiteral("Portrait");
        reports::TemplateField f = c.f;
        f.labelStyle = c.labelStyle;
        t.fields = {f};
        const QStringList small = reports::TooSmallTemplateFields(t, [&](const QString& k) { return main.GetText(k); });
        if (QByteArray(c.why).isEmpty()) {
            EXPECT_TRUE(small.isEmpty()) << c.what << ": " << small.join(QLatin1Char('\n')).toStdString();
        } else {
            ASSERT_EQ(small.size(), 1) << c.what;
            EXPECT_TRUE(small[0].startsWith(f.name + QStringLiteral(" ("))) << small[0].toStdString();
            EXPECT_TRUE(small[0].contains(QLatin1String(c.why))) << c.what << ": " << small[0].toStdString();
        }
    }
}

// A graphic field's caption stands above it, its view's name below: only in the room the
// fields beside it leave (a box is only its outline).
TEST_F(TemplateFieldRoomTest, GraphicCaptionsTakeTheRoomTheNeighboursLeave)
{
    reports::ReportTemplate t;
    t.layout = QStringLiteral("Portrait");
    reports::TemplateField graph = TemplateFieldAt(QStringLiteral("Graph_1 & Top"), 20, 100, 80, 50);
    graph.labelStyle = 0;
    const struct {
        const char* what;
        std::vector<reports::TemplateField> others;
        double above, below;
    } cases[] = {
        {"alone", {}, 297 - 150, 100},
        {"a table touching it above", {TemplateFieldAt(QStringLiteral("Table_1 & Family 1"), 50, 150, 100, 30)}, 0, 100},
        {"a text 3 mm above, a table 2 mm below",
         {TemplateFieldAt(QStringLiteral("Text_1 & T"), 0, 153, 30, 5), TemplateFieldAt(QStringLiteral("Table_1"), 90, 60, 20, 38)}, 3, 2},
        {"a field beside it, not above", {TemplateFieldAt(QStringLiteral("Text_1 & T"), 100, 150, 30, 5)}, 297 - 150, 100},
        {"a box round it", {TemplateFieldAt(QStringLiteral("Box_1"), 10, 90, 100, 80)}, 20, 10},
    };
    for (const auto& c : cases) {
        t.fields = {graph};
        t.fields.insert(t.fields.end(), c.others.begin(), c.others.end());
        const reports::CaptionRoom room = reports::CaptionRoomOf(t, 0);
        EXPECT_NEAR(room.above, c.above, 1e-9) << c.what;
        EXPECT_NEAR(room.below, c.below, 1e-9) << c.what;
        const QStringList small = reports::TooSmallTemplateFields(t, {});
        EXPECT_EQ(small.join(QString()).contains(QStringLiteral("no room for its scale caption")), c.above < 2)
            << c.what << ": " << small.join(QLatin1Char('\n')).toStdString();
    }
}


// A table or text field that ran off the sheet printed its rows, heads and note off the paper:
// dimensions lost without a word, the note cut at the sheet's edge ("e dimension(s)"). Such a
// field is named when the template opens and holds only its part on the sheet, counting what it
// leaves out.
TEST_F(TemplateFieldRoomTest, FieldsRunningOffTheSheetPrintOnlyOnItAndCountWhatTheyLeaveOut)
{
    const struct {
        const char* prefix;
        const char* argument;
        const char* unit;   // of the count; empty for a text
    } kinds[] = {{"Table_", "Family 1", "dimension"}, {"XYTable_", "C", "point"}, {"Text_", "Bore 12 H7 checked", ""}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.prefix);
        const auto field = [&](int k, double x, double y, double w, double h) {
            return TemplateFieldAt(QStringLiteral("%1%2 & %3").arg(QLatin1String(kind.prefix)).arg(k).arg(QLatin1String(kind.argument)),
                             x, y, w, h);
        };
        // Past the right edge, the top, the left, the bottom; one wholly off the sheet.
        const Sweep s = printed({field(1, 175, 20, 60, 60), field(2, 20, 270, 80, 40), field(3, -25, 100, 60, 60),
                                 field(4, 90, -20, 80, 50), field(5, 230, 120, 40, 40)});
        ASSERT_EQ(s.pages.size(), 1u);
        EXPECT_EQ(pdfboxes::OverlappingWords(s.pages).join(QLatin1Char('\n')).toStdString(), "");
        for (const pdfboxes::PdfWord& w : s.pages[0].words)
            EXPECT_TRUE(w.xMin > -0.5 && w.yMin > -0.5 && w.xMax < 595.5 && w.yMax < 842.5)
                << w.text.toStdString() << " off the paper at " << w.xMin << ", " << w.yMin;
        const QStringList small = reports::TooSmallTemplateFields(reports::ReadTemplateFile(workDir() + QStringLiteral("/sweep.xml")),
                                                                  [&](const QString& k) { return main.GetText(k); });
        const auto byField = wordsByField(s);
        for (size_t k = 0; k < s.grid.size(); ++k) {
            SCOPED_TRACE(s.grid[k].name.toStdString());
            EXPECT_TRUE(small.join(QLatin1Char('\n')).contains(s.grid[k].name + QStringLiteral(" (")))
                << small.join(QLatin1Char('\n')).toStdString();
            if (QByteArray(kind.unit).isEmpty())
                continue;
            const auto it = byField.find(k);
            const std::vector<pdfboxes::PdfWord> words = it == byField.end() ? std::vector<pdfboxes::PdfWord>{} : it->second;
            const int counted = countOf(s, k, words, QLatin1String(kind.unit));
            const QRegularExpression listed(kind.unit[0] == 'd' ? QStringLiteral("^D\\d+$") : QStringLiteral("^\\d+$"));
            int shown = 0;
            for (size_t i = 0; i < words.size(); ++i)
                shown += listed.match(words[i].text).hasMatch() && !(i + 1 < words.size() && words[i + 1].text == QLatin1String("more"));
            EXPECT_EQ(shown + std::max(0, counted), kind.unit[0] == 'd' ? kDims : kPoints) << shown << " listed, " << counted << " counted";
        }
    }
}

} // namespace
