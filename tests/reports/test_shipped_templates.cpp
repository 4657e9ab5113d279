// The report templates shipped in "Reports" printed on the virtual PDF printer: every field lies
// inside the page frame above its part-data block and apart from the others, and nothing a field
// draws (curves, texts, table rows) lands outside its own box; the page rendered with its fields
// differs from the page of the bare frame only inside the fields. A dimension table that cannot
// hold its family gives its last line to a note of how many dimensions are not shown in full.
#include "PdfPageTest.h"
#include "PdfTools.h"

#include "platform/msgbox/MsgBox.h"
#include "platform/lexlang/LexLang.h"
#include "reports/ReportTemplate.h"
#include "reports/TemplateFieldRoom.h"
#include "reports/StandardPageFrame.h"
#include "reports/TemplatePrint.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRectF>
#include <QRegularExpression>

#include <cmath>

namespace {

constexpr double kPtPerMm = 72 / 25.4;
constexpr double kPartDataBlock = 37; // height of the title and part-data blocks at the frame's foot

struct PdfWord {
    QRectF box; // millimetres, y upwards from the sheet's lower left corner: top() is the lower edge
    QString text;
};

class ShippedTemplateTest : public PdfPageTest {
protected:
    void SetUp() override
    {
        PdfPageTest::SetUp();
        main.draw.InitPSeq();
        // A thin closed section, 120 x 20, with deviations.
        for (int k = 0; k <= 72; ++k) {
            const double a = 2 * M_PI * k / 72;
            main.draw.LoadLine(60 * std::cos(a), 10 * std::sin(a), 0, 0, 1, 0, 0.02 * std::sin(3 * a), 0.05, -0.05);
        }
        main.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        main.draw.SetBoolProp(QStringLiteral("Visible"), true);
        main.draw.SavePseq(QStringLiteral("S1"));
        main.active = QStringLiteral("S1");
    }

    // A dimension of family `family` with `rows` shown rows of a diameter, out of tolerance.
    void addDimension(const QString& name, double family, int rows)
    {
        main.draw.InitPSeq();
        for (int j = 0; j < rows; ++j)
            main.draw.LoadLine(1, 40, 0, 0, 0, 40.2 + j, 0, 0.05, -0.05);
        main.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("DIM"));
        main.draw.SetDoubleProp(QStringLiteral("A"), 3);
        main.draw.SetDoubleProp(QStringLiteral("C"), family);
        main.draw.SetBoolProp(QStringLiteral("Visible"), false);
        main.draw.SavePseq(name);
    }

    QString print(const reports::ReportTemplate& t, const QString& name)
    {
        const QString path = workDir() + QLatin1Char('/') + name;
        QString error;
        EXPECT_TRUE(reports::WriteTemplateFile(path, t, &error)) << error.toStdString();
        QFile::remove(pdf);
        platform::MsgBoxRecorder boxes; // the test's program folder has no logo pictures
        reports::DrawP_T(main, path);
        const QString out = workDir() + QStringLiteral("/printed-") + name + QStringLiteral(".pdf");
        QFile::remove(out);
        EXPECT_TRUE(QFile::copy(pdf, out)) << name.toStdString();
        return out;
    }

    static std::vector<PdfWord> words(const QString& file, double sheetHeightMm)
    {
        const QString html = RunPdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
        static const QRegularExpression word(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        std::vector<PdfWord> out;
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            const double x0 = m.captured(1).toDouble() / kPtPerMm, y0 = m.captured(2).toDouble() / kPtPerMm;
            const double x1 = m.captured(3).toDouble() / kPtPerMm, y1 = m.captured(4).toDouble() / kPtPerMm;
            out.push_back({QRectF(QPointF(x0, sheetHeightMm - y1), QPointF(x1, sheetHeightMm - y0)), m.captured(5)});
        }
        return out;
    }

    static QImage render(const QString& file, int dpi)
    {
        const QString png = file + QStringLiteral("-page");
        RunPdfTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                                QStringLiteral("-singlefile"), file, png});
        return QImage(png + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }
};

// Where a field draws: its box, for a graphic the band above it that holds its scale caption and
// the top axis letter and the band right of it with the axis letter, for a dimension table the
// height of a text below it where its last row may hang.
QRectF fieldBox(const reports::TemplateField& f)
{
    const QRectF box(f.xOffset, f.yOffset, f.xSize, f.ySize);
    switch (reports::FieldKindOf(f.name)) {
    case reports::FieldKind::Graphic:
        return box.adjusted(0, 0, 4, 5);
    case reports::FieldKind::DimTable:
        return box.adjusted(0, -2.5, 0, 0);
    default:
        return box;
    }
}

TEST_F(ShippedTemplateTest, EveryFieldAndWhatItDrawsStaysInsideItsBox)
{
    // Dimensions of family 9 as an airfoil run leaves them, more than a table field holds.
    for (int i = 1; i <= 16; ++i)
        addDimension(QStringLiteral("S1_Dim%1").arg(i, 2, 10, QLatin1Char('0')), 9, 1 + i % 3);
    const QStringList files = QDir(programFile(QStringLiteral("Reports"))).entryList({QStringLiteral("*.xml")});
    ASSERT_FALSE(files.isEmpty());
    platform::LexLang language; // the column heads as the program prints them
    ASSERT_TRUE(language.LoadTable(programFile(QStringLiteral("c1.csv")), 1));
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const reports::ReportTemplate t = reports::ReadTemplateFile(programFile(QStringLiteral("Reports/") + file));
        ASSERT_TRUE(t.readable);
        ASSERT_TRUE(t.stdFormat) << "the shipped reports carry the standard frame";
        // Every field holds its note, heads and captions: an evaluation's report opens without a word.
        EXPECT_EQ(reports::TooSmallTemplateFields(t, [&](const QString& k) { return language.GetText(k); })
                      .join(QLatin1Char('\n'))
                      .toStdString(),
                  "");
        const reports::PageFrameGeometry g = reports::StandardFrameGeometry(t.isPortrait());
        const QRectF usable(g.mainX, g.mainY + kPartDataBlock, g.width, g.height - kPartDataBlock);
        std::vector<QRectF> boxes;
        for (const reports::TemplateField& f : t.fields) {
            const QRectF box = fieldBox(f);
            EXPECT_TRUE(usable.contains(box)) << f.name.toStdString() << " leaves the frame or covers its blocks";
            for (size_t i = 0; i < boxes.size(); ++i) {
                EXPECT_FALSE(boxes[i].intersected(box).isValid())
                    << f.name.toStdString() << " overlaps " << t.fields[i].name.toStdString();
            }
            boxes.push_back(box);
        }

        reports::ReportTemplate bare = t;
        bare.fields.clear();
        const QString full = print(t, file);
        const QString frame = print(bare, QStringLiteral("bare-") + file);
        const double sheetW = t.isPortrait() ? 210 : 297, sheetH = t.isPortrait() ? 297 : 210;

        // The printer places the template's millimetres from the corner of its printable area:
        // where the bare frame's left and bottom border lines stand on the sheet tells how far.
        const int dpi = 100;
        const double pxPerMm = dpi / 25.4;
        const QImage b = render(frame, dpi);
        ASSERT_FALSE(b.isNull());
        int left = 0, bottom = b.height() - 1;
        while (left < b.width() && qGray(b.pixel(left, b.height() / 2)) > 128)
            ++left;
        while (bottom > 0 && qGray(b.pixel(b.width() / 2, bottom)) > 128)
            --bottom;
        const QPointF shift((left + 0.5) / pxPerMm - g.mainX, sheetH - (bottom + 0.5) / pxPerMm - g.mainY);
        ASSERT_LT(std::abs(shift.x()), 10);
        ASSERT_LT(std::abs(shift.y()), 10);
        for (QRectF& box : boxes)
            box.translate(shift);

        // Texts: inside the page; those the frame does not print inside a field of their own.
        const std::vector<PdfWord> printed = words(full, sheetH), framed = words(frame, sheetH);
        ASSERT_FALSE(printed.empty());
        for (const PdfWord& w : printed) {
            EXPECT_TRUE(QRectF(0, 0, sheetW, sheetH).contains(w.box)) << w.text.toStdString();
            const bool ofFrame = std::any_of(framed.begin(), framed.end(), [&](const PdfWord& f) {
                return f.text == w.text && (f.box.center() - w.box.center()).manhattanLength() < 0.2;
            });
            if (ofFrame)
                continue;
            const bool inField = std::any_of(boxes.begin(), boxes.end(), [&](const QRectF& b) {
                return b.adjusted(-0.3, -0.3, 0.3, 0.3).contains(w.box);
            });
            EXPECT_TRUE(inField) << "\"" << w.text.toStdString() << "\" at " << w.box.x() << ", " << w.box.y();
        }

        // Everything drawn: outside the fields the page equals the bare frame.
        const QImage a = render(full, dpi);
        ASSERT_EQ(a.size(), b.size());
        int stray = 0;
        QString first;
        for (int py = 0; py < a.height(); ++py)
            for (int px = 0; px < a.width(); ++px) {
                if (a.pixel(px, py) == b.pixel(px, py))
                    continue;
                const QPointF mm((px + 0.5) / pxPerMm, sheetH - (py + 0.5) / pxPerMm);
                const bool inField = std::any_of(boxes.begin(), boxes.end(), [&](const QRectF& box) {
                    return box.adjusted(-0.6, -0.6, 0.6, 0.6).contains(mm);
                });
                if (!inField && stray++ == 0)
                    first = QStringLiteral("%1, %2 mm").arg(mm.x()).arg(mm.y());
            }
        EXPECT_EQ(stray, 0) << "pixels drawn outside every field, the first at " << first.toStdString();

        const QString text = RunPdfTool(QStringLiteral("pdftotext"), {full, QStringLiteral("-")});
        EXPECT_TRUE(text.contains(QStringLiteral("S1_Dim01"))) << "the table lists the run's dimensions";
    }
}

// A table field 100 mm high with rows 150/51 mm apart below a head of 2.5 rows; a row is printed
// when a whole row's height lies inside below its top. Dimensions of three lines each (name and
// two rows): the last row of the tenth starts 2.5 + 29 rows (92.6 mm) below the top, that of the
// eleventh 101.5 mm. Eight fit and print no note; with fifteen the note takes the two lowest
// rows and 94.1 mm are left: nine are shown in full, the tenth's last row would reach 95.5 mm,
// so its name and first row stand and six are named as not shown in full.
TEST_F(ShippedTemplateTest, TableThatCannotHoldItsFamilySaysHowManyAreLeftOut)
{
    struct Case {
        int dimensions;
        int named; // dimensions whose name is printed
        QString note;
    } cases[] = {{8, 8, QString()},
                 {15, 10, QStringLiteral("6 more dimension(s) of family 9 not shown in full: the field is full")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dimensions);
        while (main.draw.CountPSeq() > 1)
            main.draw.DeletePseq(2);
        for (int i = 1; i <= c.dimensions; ++i)
            addDimension(QStringLiteral("D%1").arg(i, 2, 10, QLatin1Char('0')), 9, 2);
        addDimension(QStringLiteral("Other"), 3, 2);
        reports::ReportTemplate t;
        t.layout = QStringLiteral("Portrait");
        t.stdFormat = true;
        reports::TemplateField table;
        table.name = QStringLiteral("Table_1 & Family 9");
        table.xOffset = 20;
        table.yOffset = 70;
        table.xSize = 170;
        table.ySize = 100;
        t.fields = {table};
        const QString file = print(t, QStringLiteral("table.xml"));
        const QString text = RunPdfTool(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).simplified();
        for (int i = 1; i <= c.dimensions; ++i) {
            const QString name = QStringLiteral("D%1").arg(i, 2, 10, QLatin1Char('0'));
            EXPECT_EQ(text.contains(name), i <= c.named) << name.toStdString();
        }
        EXPECT_FALSE(text.contains(QStringLiteral("Other")));
        if (c.note.isEmpty()) {
            EXPECT_FALSE(text.contains(QStringLiteral("not shown"))) << text.toStdString();
        } else {
            EXPECT_TRUE(text.contains(c.note)) << text.toStdString();
            // The note is the table's lowest text and touches none of its rows.
            const std::vector<PdfWord> all = words(file, 297);
            const auto note = std::find_if(all.begin(), all.end(), [](const PdfWord& w) { return w.text == "field"; });
            ASSERT_NE(note, all.end());
            for (const PdfWord& w : all) {
                if (w.box.bottom() < 65 || w.box.top() > 190 || std::abs(w.box.center().y() - note->box.center().y()) < 0.5)
                    continue; // the frame's texts and the note's own words
                EXPECT_GT(w.box.top(), note->box.bottom()) << w.text.toStdString() << " reaches the note";
            }
        }
    }
}

} // namespace
