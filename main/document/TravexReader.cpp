#include "document/TravexReader.h"

#include "common/textparser/FieldSplit.h"
#include "core/MainWindowLink.h"
#include "document/CommonDialog.h"
#include "document/DocumentHost.h"
#include "document/ImportSupport.h"
#include "document/TextLines.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"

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

struct Block {
    QString name;
    std::vector<plotwerk::Point> points;
};

} // namespace

bool LoadTVX(const QString& FName, QString* error, QString* lastName)
{
    TextLines lines;
    if (!lines.open(FName, error))
        return false;
    std::vector<Block> blocks;
    int unnamed = 0;
    std::string_view line;
    while (lines.next(line)) {
        // Lines of fewer than three characters separate blocks.
        if (line.size() < 3)
            continue;
        Block b;
        b.name = headerName(line);
        if (b.name.isEmpty())
            b.name = QStringLiteral("CRV_") + QString::number(++unnamed);
        while (lines.next(line) && trimmed(line) != "$END") {
            std::string_view fields[8];
            // One field more than read tells whether the row ends after its seventh value.
            int count = 1;
            for (std::string_view rest = line; count <= 8;) {
                const size_t comma = rest.find(',');
                fields[count - 1] = rest.substr(0, comma);
                if (comma == std::string_view::npos)
                    break;
                rest.remove_prefix(comma + 1);
                ++count;
            }
            double v[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
            for (int k = 0; k < 7 && k < count; ++k) {
                if (!parseFiniteNumber(fields[k], v[k])) {
                    if (error)
                        *error = QStringLiteral("%1: %2").arg(FName, ValueRefusalReason(lines.lineNumber(), fields[k]));
                    return false;
                }
            }
            AppendPoint(b.points, v);
        }
        blocks.push_back(std::move(b));
    }
    if (blocks.empty()) {
        if (error)
            *error = QStringLiteral("%1: the file holds no element block").arg(FName);
        return false;
    }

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
