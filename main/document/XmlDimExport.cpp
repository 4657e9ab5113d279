#include "document/XmlDimExport.h"

#include "engine/DialogSupport.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QXmlStreamReader>

namespace document {
namespace {

bool readPoint(const QDomElement& e, const QString& scanId, ImportedPoint& p, QString& reason)
{
    double* values[3] = {&p.x, &p.y, &p.z};
    const char* names[3] = {"MEAS_X", "MEAS_Y", "MEAS_Z"};
    for (int k = 0; k < 3; ++k) {
        if (!ReadFileNumber(e.attribute(QLatin1String(names[k])), *values[k])) {
            reason = engine::KeyText(QStringLiteral("SIMP07"),
                                     QStringLiteral("Line %1: a point of the scan \"%2\" has no number in %3."))
                         .arg(QString::number(e.lineNumber()), scanId, QLatin1String(names[k]));
            return false;
        }
    }
    return true;
}

bool readBasicScan(const QDomElement& e, DimExportScan& scan, QString& reason)
{
    scan.id = e.attribute(QStringLiteral("ID"));
    scan.aln = e.attribute(QStringLiteral("ALN"));
    const QDomElement group = e.firstChildElement().nextSiblingElement();
    for (QDomElement p = group.firstChildElement(); !p.isNull(); p = p.nextSiblingElement()) {
        ImportedPoint point;
        if (!readPoint(p, scan.id, point, reason))
            return false;
        scan.points.push_back(point);
    }
    return true;
}

// The dimension export nests a handful of levels; a file nested deeper is no such export, and
// the tree reader would spend quadratic time on it.
constexpr int kDimExportMaxDepth = 64;

// The line of the first element nested deeper than kDimExportMaxDepth, 0 when none is; one
// linear pass over the bytes.
qint64 tooDeepLine(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType t = xml.readNext();
        if (t == QXmlStreamReader::StartElement && ++depth > kDimExportMaxDepth)
            return xml.lineNumber();
        if (t == QXmlStreamReader::EndElement)
            --depth;
    }
    return 0;
}

QDomElement firstElement(const QDomDocument& doc, const QString& tag)
{
    return doc.elementsByTagName(tag).item(0).toElement();
}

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
    const QByteArray bytes = f.readAll();
    if (const qint64 deep = tooDeepLine(bytes)) {
        reason = engine::KeyText(QStringLiteral("SIMP05"), QStringLiteral("The file %1 is not valid XML: %2 (line %3)."))
                     .arg(path,
                          QStringLiteral("elements nested deeper than %1 levels").arg(kDimExportMaxDepth),
                          QString::number(deep));
        return false;
    }
    QDomDocument doc;
    QString message;
    int line = 0, column = 0;
    if (!doc.setContent(bytes, &message, &line, &column)) {
        reason = engine::KeyText(QStringLiteral("SIMP05"), QStringLiteral("The file %1 is not valid XML: %2 (line %3)."))
                     .arg(path, message, QString::number(line));
        return false;
    }
    const QDomElement basics = firstElement(doc, QStringLiteral("BASICSCANS"));
    if (basics.isNull()) {
        reason = engine::KeyText(QStringLiteral("SIMP06"), QStringLiteral("The file %1 holds no BASICSCANS element."))
                     .arg(path);
        return false;
    }
    for (QDomElement e = basics.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        DimExportScan scan;
        if (!readBasicScan(e, scan, reason))
            return false;
        file.basicScans.push_back(std::move(scan));
    }
    const QDomElement scans = firstElement(doc, QStringLiteral("SCANS"));
    for (QDomElement e = scans.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        file.scanIds << e.attribute(QStringLiteral("ID"));
    return true;
}

} // namespace document
