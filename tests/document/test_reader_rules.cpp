// One rule, every reader: each table writes the same line (a number that is no one number, a
// row of a value more or fewer, a letter twice or missing, another encoding, another line end,
// a head without data) in every format the system reads, and checks what each reader does:
// refused naming the file and the line, skipped and named in a note, or read as it stands. A
// refusal leaves the document as it was; a read that fills the document is saved and reopened.
#include "DocumentHostStub.h"
#include "ReaderFormats.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

using readerformats::Point3;

class ReaderRulesTest : public ReaderFormatsTest {
protected:
    void clearStore()
    {
        d.InitPSeq();
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
    }
    // Whether the text names a line of the row that begins at `from` and ends before `to`
    // ("line 7", "Line 7", "lines 1, 7").
    static bool namesLine(const QString& told, qint64 from, qint64 to)
    {
        static const QRegularExpression line(QStringLiteral("\\blines? ((?:\\d+, )*)(\\d+)"),
                                             QRegularExpression::CaseInsensitiveOption);
        for (auto m = line.globalMatch(told); m.hasNext();) {
            const QRegularExpressionMatch found = m.next();
            QStringList numbers = found.captured(1).split(QStringLiteral(", "), Qt::SkipEmptyParts);
            numbers << found.captured(2);
            for (const QString& n : numbers)
                if (n.toLongLong() >= from && n.toLongLong() < to)
                    return true;
        }
        return false;
    }
    // Every element's name and the nine values of each point, in store order.
    std::vector<std::pair<QString, std::vector<double>>> everything()
    {
        std::vector<std::pair<QString, std::vector<double>>> all;
        for (const QString& n : SpecialImportTest::names()) {
            std::vector<double> values;
            for (const plotwerk::Point& p : points(n))
                values.insert(values.end(), {p.x, p.y, p.z, p.U, p.V, p.w, p.d, p.UT, p.LT});
            all.emplace_back(n, values);
        }
        return all;
    }
    // The document saved and reopened into an empty store holds the same elements and points,
    // to the five decimals the document keeps of a point.
    void expectSavedAndReopened()
    {
        DocumentHostStub host;
        const auto before = everything();
        const QString saved = workDir() + QStringLiteral("/saved.crv");
        QString error;
        ASSERT_TRUE(document::FileSave(saved, &error)) << error.toStdString();
        clearStore();
        ASSERT_TRUE(document::LoadCRV(saved, false, &error)) << error.toStdString();
        const auto after = everything();
        ASSERT_EQ(after.size(), before.size());
        for (size_t e = 0; e < before.size(); ++e) {
            EXPECT_EQ(after[e].first, before[e].first);
            ASSERT_EQ(after[e].second.size(), before[e].second.size());
            for (size_t k = 0; k < before[e].second.size(); ++k)
                EXPECT_NEAR(after[e].second[k], before[e].second[k], 5e-6) << before[e].first.toStdString() << " " << k;
        }
    }
};

const std::vector<Point3> kSamplePoints = {{50, 0, 50}, {0, 50, 50}, {-50, 0, 50}, {0, -50, 50}};

// Formats whose points are the rows as written (the others compute theirs: a profile's steps,
// arcs of a milling path, a rotor profile's polar form, three variables a point).
bool pointsAreRows(const std::string& name)
{
    return name != "PRF" && name != "XY-only" && name != "milling path" && name != "RAB rotor profile" &&
           name != "macro variables";
}

TEST_F(ReaderRulesTest, EveryReaderReadsEveryLineEndAndAByteOrderMarkAlike)
{
    const struct {
        const char* what;
        QByteArray eol;
        bool mark, lastEnded;
    } ways[] = {
        {"LF", "\n", false, true},          {"CR", "\r", false, true},         {"CR LF, a mark", "\r\n", true, true},
        {"CR, a mark", "\r", true, true},   {"LF, a mark", "\n", true, true},  {"no last line end", "\r\n", false, false},
        {"CR, no last end", "\r", false, false},
    };
    for (const ReaderFormat& f : formats()) {
        SCOPED_TRACE(f.name);
        clearStore();
        std::vector<qint64> at;
        const Outcome reference = f.read(write(f, readerformats::SampleRows(), at));
        ASSERT_TRUE(reference.read) << reference.told.toStdString();
        ASSERT_FALSE(reference.points.empty());
        if (pointsAreRows(f.name)) {
            EXPECT_EQ(reference.points, kSamplePoints);
        }
        if (f.fillsDocument)
            expectSavedAndReopened();
        for (const auto& w : ways) {
            SCOPED_TRACE(w.what);
            clearStore();
            const Outcome o = f.read(write(f, readerformats::SampleRows(), at, w.eol, w.mark, w.lastEnded));
            EXPECT_TRUE(o.read) << o.told.toStdString();
            EXPECT_EQ(o.points, reference.points);
        }
    }
}

TEST_F(ReaderRulesTest, EveryReaderRefusesAValueThatIsNotOneNumberNamingTheFileAndLine)
{
    // A doubled sign, a sign inside, two points, a decimal comma inside a row of values, a cut
    // exponent, a hexadecimal number.
    const char* values[] = {"+-5", "-+5", "--5", "5-3", "1.2.3", "1,5", "1e", "0x10"};
    for (const ReaderFormat& f : formats()) {
        for (const char* value : values) {
            SCOPED_TRACE(std::string(f.name) + " " + value);
            clearStore();
            addCurve(QStringLiteral("KEEP"), 2);
            const QString before = snapshot();
            std::vector<Row> rows = readerformats::SampleRows();
            rows[1].x = QLatin1String(value);
            std::vector<qint64> at;
            const QString path = write(f, rows, at);
            const Outcome o = f.read(path);
            // A list of values separated by "," alone cannot tell "1,5" from two values.
            if (std::string(f.name) == "macro variables" && std::string(value) == "1,5") {
                EXPECT_TRUE(o.read);
                continue;
            }
            EXPECT_TRUE(namesLine(o.told, at[1], std::max(at[2], at[1] + 1))) << o.told.toStdString();
            // The ASCII import skips the line and names it; every other reader refuses the file.
            if (std::string(f.name) == "ASCII columns") {
                EXPECT_TRUE(o.read);
                EXPECT_EQ(o.points.size(), 3u);
                continue;
            }
            EXPECT_FALSE(o.read) << o.told.toStdString();
            EXPECT_TRUE(o.told.contains(QFileInfo(path).fileName())) << o.told.toStdString();
            EXPECT_EQ(snapshot(), before);
        }
    }
}

TEST_F(ReaderRulesTest, EveryReaderChecksTheValuesOfARowAndTheLettersThatCarryThem)
{
    enum Expect { Refused, Noted, Read, NotInTheFormat };
    const struct {
        const char* format;
        Expect more, fewer, firstTwice, firstMissing;
    } table[] = {
        {"document", Refused, Refused, NotInTheFormat, NotInTheFormat},
        {"Travex", Refused, Refused, NotInTheFormat, NotInTheFormat},
        // A coordinate given again replaces the earlier with a note; one missing inside the
        // file would build points of two: refused.
        {"Kestrin", Refused, Noted, Noted, Refused},
        {"PRF", Refused, Refused, NotInTheFormat, NotInTheFormat},
        // A line of X and Y takes its Y as Z, as 2D scans are read.
        {"Pivora", Refused, Read, Refused, Refused},
        {"XY-only", Refused, Refused, NotInTheFormat, NotInTheFormat},
        {"ASCII columns", Noted, Noted, NotInTheFormat, NotInTheFormat},
        // A missing Z (group 30) is 0, as the drawing format has it.
        {"DXF", Refused, Read, Refused, Refused},
        {"DXF points only", Refused, Read, Refused, Refused},
        {"XML dimension export", Refused, Refused, Refused, Refused},
        {"milling path", Refused, Refused, Refused, Refused},
        // Its last three fields are the point: a field more is a field before them.
        {"RAB rotor profile", Read, Refused, NotInTheFormat, NotInTheFormat},
        {"point text file", Refused, Refused, NotInTheFormat, NotInTheFormat},
        {"rotor file", Refused, Refused, NotInTheFormat, NotInTheFormat},
        {"probe configuration", Refused, Refused, Refused, Refused},
        {"macro variables", NotInTheFormat, NotInTheFormat, NotInTheFormat, NotInTheFormat},
    };
    const std::vector<ReaderFormat> all = formats();
    ASSERT_EQ(all.size(), std::size(table));
    for (size_t i = 0; i < all.size(); ++i) {
        const ReaderFormat& f = all[i];
        ASSERT_EQ(std::string(f.name), table[i].format);
        const std::pair<Shape, Expect> shapes[] = {{Shape::OneMore, table[i].more},
                                                   {Shape::OneFewer, table[i].fewer},
                                                   {Shape::FirstTwice, table[i].firstTwice},
                                                   {Shape::FirstMissing, table[i].firstMissing}};
        // The row in the first, a middle and the last place.
        for (const size_t row : {size_t{0}, size_t{1}, size_t{3}}) {
            for (const auto& [shape, given] : shapes) {
                if (given == NotInTheFormat)
                    continue;
                // A Kestrin point that lacks a coordinate at the end of the file is left out with
                // a note: no point follows that it could take a coordinate from.
                const Expect expect =
                    std::string(f.name) == "Kestrin" && shape == Shape::FirstMissing && row == 3 ? Noted : given;
                SCOPED_TRACE(std::string(f.name) + " shape " + std::to_string(static_cast<int>(shape)) + " row " +
                             std::to_string(row));
                clearStore();
                addCurve(QStringLiteral("KEEP"), 2);
                const QString before = snapshot();
                std::vector<Row> rows = readerformats::SampleRows();
                rows[row].shape = shape;
                std::vector<qint64> at;
                const QString path = write(f, rows, at);
                const Outcome o = f.read(path);
                EXPECT_EQ(o.read, expect != Refused) << o.told.toStdString();
                if (expect == Refused) {
                    const qint64 end = row + 1 < at.size() ? std::max(at[row + 1], at[row] + 1) : at[row] + 16;
                    EXPECT_TRUE(namesLine(o.told, at[row], end) ||
                                (row == 0 && o.told.contains(QLatin1String("first line"), Qt::CaseInsensitive)))
                        << o.told.toStdString();
                    EXPECT_TRUE(o.told.contains(QFileInfo(path).fileName())) << o.told.toStdString();
                    EXPECT_EQ(snapshot(), before);
                } else if (expect == Noted) {
                    static const QRegularExpression someLine(QStringLiteral("\\blines? \\d"),
                                                             QRegularExpression::CaseInsensitiveOption);
                    EXPECT_TRUE(o.told.contains(someLine)) << o.told.toStdString();
                }
            }
        }
    }
}

TEST_F(ReaderRulesTest, EveryReaderNamesAnEncodingItDoesNotTake)
{
    const auto utf16 = [](const QByteArray& text, bool little, bool mark) {
        QByteArray out = mark ? (little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF")) : QByteArray();
        for (const char c : text)
            out += little ? QByteArray(1, c) + QByteArray(1, '\0') : QByteArray(1, '\0') + QByteArray(1, c);
        return out;
    };
    const auto utf32 = [](const QByteArray& text) {
        QByteArray out("\xFF\xFE\0\0", 4);
        for (const char c : text)
            out += QByteArray(1, c) + QByteArray(3, '\0');
        return out;
    };
    const struct {
        const char* what;
        std::function<QByteArray(const QByteArray&)> convert;
        const char* named;
    } forms[] = {
        {"UTF-16 with its mark", [&](const QByteArray& t) { return utf16(t, true, true); }, "UTF-16 (little-endian)"},
        {"UTF-16 big-endian", [&](const QByteArray& t) { return utf16(t, false, true); }, "UTF-16 (big-endian)"},
        {"UTF-16 without a mark", [&](const QByteArray& t) { return utf16(t, true, false); }, "UTF-16 (little-endian)"},
        {"UTF-32", utf32, "UTF-32 (little-endian)"},
        {"binary", [](const QByteArray& t) { return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + t; }, "binary"},
    };
    for (const ReaderFormat& f : formats()) {
        std::vector<qint64> at;
        const QByteArray text = bytes(f, readerformats::SampleRows(), at);
        for (const auto& form : forms) {
            SCOPED_TRACE(std::string(f.name) + " " + form.what);
            clearStore();
            addCurve(QStringLiteral("KEEP"), 2);
            const QString before = snapshot();
            const QString path = writeFile(QLatin1String(f.file), form.convert(text));
            const Outcome o = f.read(path);
            // XML names its own encoding: UTF-16 and UTF-32 are read as XML defines them.
            if (std::string(f.name) == "XML dimension export" && std::string(form.what) != "binary") {
                EXPECT_TRUE(o.read) << o.told.toStdString();
                EXPECT_EQ(o.points, kSamplePoints);
                continue;
            }
            EXPECT_FALSE(o.read);
            EXPECT_TRUE(o.told.contains(QLatin1String(form.named))) << o.told.toStdString();
            EXPECT_TRUE(o.told.contains(QFileInfo(path).fileName())) << o.told.toStdString();
            EXPECT_EQ(snapshot(), before);
        }
    }
}

// A file with its head and no data: the readers of points refuse it alike, nothing is made; the
// program's own records read, as their writer writes such files.
TEST_F(ReaderRulesTest, EveryReaderRefusesAFileWithAHeadAndNoDataAlike)
{
    const struct {
        const char* format;
        const char* told;   // empty: read
    } table[] = {
        {"document", ""},
        {"Travex", "No points found"},
        {"Kestrin", "No points found"},
        {"PRF", "No points found"},
        {"Pivora", "No points found"},
        {"XY-only", "holds no line"},
        {"ASCII columns", "No line could be interpreted"},
        {"DXF", "has no vertices"},
        {"DXF points only", "No points found"},
        {"XML dimension export", "No points found"},
        {"milling path", "incorrect format"},
        {"RAB rotor profile", "No points found"},
        {"point text file", "holds no line"},
        {"rotor file", ""},
        {"probe configuration", ""},
        {"macro variables", "holds no value"},
    };
    const std::vector<ReaderFormat> all = formats();
    ASSERT_EQ(all.size(), std::size(table));
    for (size_t i = 0; i < all.size(); ++i) {
        const ReaderFormat& f = all[i];
        SCOPED_TRACE(f.name);
        ASSERT_EQ(std::string(f.name), table[i].format);
        clearStore();
        addCurve(QStringLiteral("KEEP"), 2);
        const QString before = snapshot();
        std::vector<qint64> at;
        const Outcome o = f.read(write(f, {}, at));
        const bool refused = table[i].told[0] != '\0';
        EXPECT_EQ(o.read, !refused) << o.told.toStdString();
        EXPECT_TRUE(o.points.empty());
        if (!refused)
            continue;
        EXPECT_TRUE(o.told.contains(QLatin1String(table[i].told))) << o.told.toStdString();
        EXPECT_EQ(snapshot(), before);
    }
}

} // namespace
