#include "document/TravexReader.h"

#include "common/textparser/NumberFields.h"
#include "common/textparser/QuotedHead.h"
#include "core/MainWindowLink.h"
#include "document/CommonDialog.h"
#include "document/DocumentHost.h"
#include "document/ImportSupport.h"
#include "document/TextLines.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"

#include <algorithm>

#include <vector>

namespace document {
namespace {

// The element name of a header line: the text after "(NAM=" up to the next comma, or empty
// when the header names nothing. Only the name is decoded, not the rest of the line.
QString headerName(std::string_view header)
{
    const size_t start = header.find("(NAM=");
    if (start == std::string_view::npos)
        return QString();
    const size_t from = start + 5;
    const size_t comma = header.find(',', from);
    if (comma == std::string_view::npos)
        return QString();
    return decodeLine(header.substr(from, comma - from));
}

// The number of values a row of the block holds by its header: the names listed in
// "FLD=(X,Y,Z,U,V,W,A)", or 0 when the header lists none. `list` gets the list as written.
int declaredFields(std::string_view header, std::string_view& list)
{
    const size_t start = header.find("FLD=(");
    if (start == std::string_view::npos)
        return 0;
    const size_t end = header.find(')', start + 5);
    if (end == std::string_view::npos)
        return 0;
    list = header.substr(start, end + 1 - start);
    const std::string_view names = header.substr(start + 5, end - start - 5);
    return trimmed(names).empty() ? 0 : 1 + static_cast<int>(std::count(names.begin(), names.end(), ','));
}

// The most values a row carries: X, Y, Z, I, J, K and the deviation.
constexpr int kRowValues = 7;

struct Block {
    QString name;
    qint64 line = 0;   // of the header
    std::vector<plotwerk::Point> points;
};

// Why a row of `count` values does not fit its block, or empty when it does. A number written
// with a decimal comma splits in two and shows here as a count that does not fit.
QString rowCountReason(qint64 line, int count, int declared, std::string_view list)
{
    const QString hint = QStringLiteral(" (numbers are written with \".\", values separated by \",\")");
    if (declared > kRowValues)
        return QStringLiteral("Line %1: the block's %2 gives %3 values a row; this import takes at most %4 (X, Y, Z, I, "
                              "J, K and the deviation).")
            .arg(line)
            .arg(textparser::QuotedHead(list))
            .arg(declared)
            .arg(kRowValues);
    if (declared > 0 && count != declared)
        return QStringLiteral("Line %1 holds %2 values where the block's %3 gives %4%5.")
            .arg(line)
            .arg(count)
            .arg(textparser::QuotedHead(list))
            .arg(declared)
            .arg(hint);
    if (declared == 0 && count < 3)
        return QStringLiteral("Line %1 holds %2 values; a row holds X, Y and Z at least%3.").arg(line).arg(count).arg(hint);
    if (declared == 0 && count > kRowValues)
        return QStringLiteral("Line %1 holds %2 values; a row holds at most %3 (X, Y, Z, I, J, K and the deviation)%4.")
            .arg(line)
            .arg(count)
            .arg(kRowValues)
            .arg(hint);
    return QString();
}

} // namespace

bool LoadTVX(const QString& FName, QString* error, QString* lastName)
{
    TextLines lines;
    if (!lines.open(FName, error))
        return false;
    const auto refuse = [&](const QString& reason) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(FName, reason);
        return false;
    };
    std::vector<Block> blocks;
    int unnamed = 0;
    bool ended = true;   // the last block was closed by "$END"
    std::string_view line;
    while (lines.next(line)) {
        // Lines of fewer than three characters separate blocks.
        if (line.size() < 3)
            continue;
        Block b;
        b.line = lines.lineNumber();
        // Blanks around the name are the header's layout; what is left must read back as written.
        b.name = headerName(line).trimmed();
        if (const QString why = engine::NewNameRefusal(b.name); !why.isEmpty())
            return refuse(QStringLiteral("Line %1: %2").arg(b.line).arg(why));
        if (b.name.isEmpty())
            b.name = QStringLiteral("CRV_") + QString::number(++unnamed);
        // A second block of one name would replace the first.
        for (const Block& earlier : blocks)
            if (earlier.name == b.name)
                return refuse(QStringLiteral("Line %1: the block \"%2\" has the name of the block of line %3.")
                                  .arg(b.line)
                                  .arg(textparser::QuotedHead(b.name))
                                  .arg(earlier.line));
        std::string_view list;
        const int declared = declaredFields(line, list);
        ended = false;
        while (lines.next(line)) {
            if (trimmed(line) == "$END") {
                ended = true;
                break;
            }
            const int count = 1 + static_cast<int>(std::count(line.begin(), line.end(), ','));
            std::string_view rest = line;
            double v[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
            for (int k = 0; k < kRowValues && k < count; ++k) {
                const size_t comma = rest.find(',');
                const std::string_view field = rest.substr(0, comma);
                rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
                if (!parseFiniteNumber(field, v[k]))
                    return refuse(ValueRefusalReason(lines.lineNumber(), field));
            }
            if (const QString why = rowCountReason(lines.lineNumber(), count, declared, list); !why.isEmpty())
                return refuse(why);
            if (textparser::MixedValueSeparators(line))
                return refuse(QStringLiteral("Line %1: \"%2\" separates its values by \", \" and by \",\": a number "
                                             "written with a decimal comma? Numbers are written with \".\".")
                                  .arg(lines.lineNumber())
                                  .arg(textparser::QuotedHead(trimmed(line))));
            AppendPoint(b.points, v);
        }
        blocks.push_back(std::move(b));
    }
    if (blocks.empty())
        return refuse(QStringLiteral("the file holds no element block"));
    // Blocks without rows: a file of heads only makes nothing, as any file without points; a
    // block without rows among others is imported as it stands (an element without points) and
    // named.
    QStringList empty;
    for (const Block& b : blocks)
        if (b.points.empty())
            empty << QStringLiteral("\"%1\" (line %2)").arg(textparser::QuotedHead(b.name)).arg(b.line);
    if (empty.size() == static_cast<qsizetype>(blocks.size()))
        return refuse(engine::KeyText(QStringLiteral("MERRM18"), QStringLiteral("No points found!")) +
                      QStringLiteral(" (the blocks of the file hold no rows)"));

    const size_t lastRows = blocks.back().points.size();
    plotwerk::Draw2D& store = core::mainWindow()->Draw2D1();
    for (Block& b : blocks) {
        plotwerk::PSeq e;
        e.points() = std::move(b.points);
        store.AdoptPSeq(std::move(e));
        SetImportAppearance(store);
        store.SavePseq(b.name);
    }
    if (lastName)
        *lastName = blocks.back().name;
    if (!empty.isEmpty())
        ShowNote(QStringLiteral("%1: %2 %3 no rows and %4 imported as %5 without points: %6")
                     .arg(FName)
                     .arg(empty.size() == 1 ? QStringLiteral("a block") : QStringLiteral("%1 blocks").arg(empty.size()))
                     .arg(empty.size() == 1 ? QStringLiteral("holds") : QStringLiteral("hold"))
                     .arg(empty.size() == 1 ? QStringLiteral("was") : QStringLiteral("were"))
                     .arg(empty.size() == 1 ? QStringLiteral("an element") : QStringLiteral("elements"))
                     .arg(empty.mid(0, 10).join(QStringLiteral(", ")) +
                          (empty.size() > 10 ? QStringLiteral(", ...") : QString())),
                 platform::vbExclamation);
    // Every row up to the end is kept; the word is that more may have followed.
    if (!ended)
        ShowNote(QStringLiteral("%1: the block \"%2\" of line %3 has no \"$END\"; the file may be cut off after line %4. "
                                "Its rows up to there were imported (%5).")
                     .arg(FName, textparser::QuotedHead(blocks.back().name))
                     .arg(blocks.back().line)
                     .arg(lines.lineNumber())
                     .arg(lastRows),
                 platform::vbExclamation);
    return true;
}

void mnuImportTVX_Click()
{
    DocumentHost* host = documentHost();
    CommonDialog cd;
    cd.Filter = QStringLiteral("File DAT (*.DAT)|*.dat|Tutti file (*.*)|*.*");
    if (!cd.ShowOpen(host ? host->DialogOwner() : nullptr))
        return;
    QString error, last;
    if (!LoadTVX(cd.FileName, &error, &last)) {
        ReportFileFailure(error);
        return;
    }
    engine::RecordMacro(QStringLiteral("ImportTVX"), QStringLiteral("Start"), cd.FileName);
    engine::RecordMacro(QStringLiteral("ImportTVX"), QStringLiteral("End"));
    // The last imported element becomes current, as with the other imports.
    core::mainWindow()->ActiveName() = last;
    core::mainWindow()->List_UpDate();
}

} // namespace document
