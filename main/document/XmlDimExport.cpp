#include "document/XmlDimExport.h"

#include "common/textparser/QuotedHead.h"
#include "common/textparser/TextEncoding.h"
#include "document/TextLines.h"
#include "engine/DialogSupport.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>

namespace document {
namespace {

// The dimension export nests a handful of levels; a file nested deeper is no such export.
constexpr int kDimExportMaxDepth = 64;
// Its values are numbers and names between short tags. A stretch of more characters than this
// without a tag is no such export; the XML reader would take seconds and gigabytes per billion
// characters to find out (it copies every character of a value).
constexpr size_t kDimExportLongestStretch = size_t(1) << 20;

// The start of the first stretch of the bytes longer than kDimExportLongestStretch without a
// "<", or npos; one linear pass.
size_t longStretchWithoutTag(std::string_view bytes)
{
    for (size_t at = 0; at < bytes.size();) {
        const size_t tag = bytes.find('<', at);
        const size_t end = tag == std::string_view::npos ? bytes.size() : tag;
        if (end - at > kDimExportLongestStretch)
            return at;
        if (tag == std::string_view::npos)
            break;
        at = tag + 1;
    }
    return std::string_view::npos;
}

// One pass over the file's elements (no tree: a value of a billion characters is read once,
// not kept in a document besides the file), element nesting counted.
class DimExportReader {
public:
    DimExportReader(QIODevice& device, const QString& path, QString& reason) : xml_(&device), path_(path), reason_(reason) {}

    bool read(DimExportFile& file)
    {
        bool basicsSeen = false, scansSeen = false;
        while (next()) {
            if (xml_.isEndElement())
                continue;
            if (!basicsSeen && xml_.name() == u"BASICSCANS") {
                basicsSeen = true;
                if (!readBasics(file))
                    return false;
            } else if (!scansSeen && xml_.name() == u"SCANS") {
                scansSeen = true;
                const int level = depth_;
                while (nextChildOf(level))
                    if (depth_ == level + 1)
                        file.scanIds << xml_.attributes().value(QLatin1String("ID")).toString();
            }
        }
        if (failed_)
            return false;
        if (xml_.hasError())
            return fail(xml_.errorString());
        if (!basicsSeen) {
            reason_ = engine::KeyText(QStringLiteral("SIMP06"), QStringLiteral("The file %1 holds no BASICSCANS element."))
                          .arg(path_);
            return false;
        }
        return true;
    }

private:
    // The next start or end element; false at the end of the file, a fault or too deep a nesting.
    bool next()
    {
        while (!failed_ && !xml_.atEnd()) {
            const QXmlStreamReader::TokenType t = xml_.readNext();
            if (t == QXmlStreamReader::StartElement) {
                if (++depth_ > kDimExportMaxDepth)
                    return fail(QStringLiteral("elements nested deeper than %1 levels").arg(kDimExportMaxDepth));
                return true;
            }
            if (t == QXmlStreamReader::EndElement) {
                --depth_;
                return true;
            }
        }
        return false;
    }
    // The next element start inside the element open at `level`; false once it ends.
    bool nextChildOf(int level)
    {
        while (next()) {
            if (xml_.isEndElement() && depth_ < level)
                return false;
            if (xml_.isStartElement())
                return true;
        }
        return false;
    }

    bool fail(const QString& message)
    {
        failed_ = true;
        reason_ = engine::KeyText(QStringLiteral("SIMP05"), QStringLiteral("The file %1 is not valid XML: %2 (line %3)."))
                      .arg(path_, message, QString::number(xml_.lineNumber()));
        return false;
    }

    // The scans: each child of BASICSCANS; its points are the children of its second child.
    bool readBasics(DimExportFile& file)
    {
        const int level = depth_;
        while (nextChildOf(level)) {
            if (depth_ != level + 1)
                continue;
            DimExportScan scan;
            scan.id = xml_.attributes().value(QLatin1String("ID")).toString();
            scan.aln = xml_.attributes().value(QLatin1String("ALN")).toString();
            const int scanLevel = depth_;
            int child = 0;
            while (nextChildOf(scanLevel)) {
                if (depth_ == scanLevel + 1)
                    ++child;
                else if (child == 2 && depth_ == scanLevel + 2 && !readPoint(scan))
                    return false;
            }
            file.basicScans.push_back(std::move(scan));
        }
        return !failed_;
    }

    bool readPoint(DimExportScan& scan)
    {
        ImportedPoint p;
        double* values[3] = {&p.x, &p.y, &p.z};
        const char* names[3] = {"MEAS_X", "MEAS_Y", "MEAS_Z"};
        const QXmlStreamAttributes a = xml_.attributes();
        for (int k = 0; k < 3; ++k) {
            const QStringView value = a.value(QLatin1String(names[k]));
            if (ReadFileNumber(value, *values[k]))
                continue;
            const QByteArray bytes = value.trimmed().toUtf8();
            reason_ = path_ + QStringLiteral(": ") +
                      engine::KeyText(QStringLiteral("SIMP07"),
                                      QStringLiteral("Line %1: a point of the scan \"%2\" has no number in %3."))
                          .arg(QString::number(xml_.lineNumber()), textparser::QuotedHead(scan.id), QLatin1String(names[k]))
                      + QStringLiteral(" (\"%1\" is %2)")
                            .arg(textparser::QuotedHead(value.trimmed()),
                                 refusalWords(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))));
            failed_ = true;
            return false;
        }
        scan.points.push_back(p);
        return true;
    }

    QXmlStreamReader xml_;
    const QString& path_;
    QString& reason_;
    int depth_ = 0;
    bool failed_ = false;
};

} // namespace

const DimExportScan* DimExportFile::lastBasicScan(const QString& id) const
{
    for (auto it = basicScans.rbegin(); it != basicScans.rend(); ++it)
        if (it->id == id)
            return &*it;
    return nullptr;
}

QStringList DimExportFile::listEntries() const
{
    QStringList entries;
    for (const DimExportScan& s : basicScans)
        entries << s.id + QStringLiteral("\t\t\t(") + s.aln + QLatin1Char(')');
    entries << scanIds;
    return entries;
}

bool ReadDimExport(const QString& path, DimExportFile& file, QString& reason)
{
    file = DimExportFile();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        reason = FileNotReadableReason(path, f.errorString());
        return false;
    }
    // Mapped, the stretches are found without a copy of the file.
    const qint64 size = f.size();
    if (const uchar* mapped = size > 0 ? f.map(0, size) : nullptr) {
        const std::string_view bytes(reinterpret_cast<const char*>(mapped), static_cast<size_t>(size));
        // XML tells its own encoding (UTF-8, UTF-16 and UTF-32 are read as XML defines them);
        // binary content is named rather than reported as a fault of the XML.
        if (textparser::RecognizeTextForm(bytes) == textparser::TextForm::Binary) {
            reason = FileNotReadableReason(path, QString::fromStdString(textparser::UnreadableTextReason(bytes)));
            return false;
        }
        if (const size_t at = longStretchWithoutTag(bytes); at != std::string_view::npos) {
            const qint64 line = 1 + std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at), '\n');
            const size_t end = bytes.find('<', at);
            const std::string_view stretch = bytes.substr(at, end == std::string_view::npos ? end : end - at);
            reason = engine::KeyText(QStringLiteral("SIMP05"), QStringLiteral("The file %1 is not valid XML: %2 (line %3)."))
                         .arg(path,
                              QStringLiteral("\"%1\" is no value of a dimension export (more than %2 characters "
                                             "without a tag)")
                                  .arg(textparser::QuotedHead(stretch))
                                  .arg(kDimExportLongestStretch),
                              QString::number(line));
            return false;
        }
        f.unmap(const_cast<uchar*>(mapped));
    }
    DimExportFile read;
    if (!DimExportReader(f, path, reason).read(read))
        return false;
    file = std::move(read);
    return true;
}

} // namespace document
