// The XSTATS11 statistics file: a block per export, appended, with the part data in its header
// and one fixed-layout line per characteristic.
#include "export/ResultExports.h"
#include "export/ResultFileSupport.h"

#include "core/PartData.h"
#include "engine/DialogSupport.h"
#include "platform/numtext/NumText.h"

namespace exports {
namespace {

// The value right-aligned in its column, and always a blank before it: a value that fills its
// column must not touch the field before it, or a reader that splits at blanks takes the two
// for one ("-0.100000-12345.678900").
QString xstatsValue(double value, int width)
{
    const QString text = numtext::Format(value, u"####0.000000");
    return text.size() < width ? numtext::PadLeft(text, width) : QLatin1Char(' ') + text;
}

QString xstatsCaption(const char* key) { return engine::KeyText(QString::fromLatin1(key), QString()); }

} // namespace

QByteArray XstatsBlock(const std::vector<Characteristic>& walked)
{
    QByteArray out;
    const core::PartDataTexts& part = core::PartData;
    const QDateTime now = ExportNow();
    const QString sep = ShortDateSeparator();
    const QString date = now.toString(QStringLiteral("MM")) + sep + now.toString(QStringLiteral("dd")) + sep +
                         now.toString(QStringLiteral("yy"));
    const QString name = part.PartName.isEmpty() ? QStringLiteral("emptyname") : part.PartName.left(20);
    AppendLine(out, QStringLiteral("FILE: %1 1 %2 %3").arg(name, date, now.toString(QStringLiteral("HH:mm:ss"))));
    AppendLine(out, QStringLiteral("TRACE: %1 : %2").arg(xstatsCaption("WKP02"), part.Drawing));
    AppendLine(out, QStringLiteral("TRACE: %1 : %2").arg(xstatsCaption("WKP03"), part.Order));
    AppendLine(out, QStringLiteral("TRACE: %1 : %2").arg(xstatsCaption("WKP04"), part.PartNumber));
    AppendLine(out, QStringLiteral("TRACE: %1 : %2").arg(xstatsCaption("WKP05"), part.Operator));
    const QChar code3(3);
    for (const Characteristic& c : walked) {
        const QString shortName = c.name.left(15);
        AppendLine(out, QStringLiteral("DIM2: ") + shortName + code3 + shortName + code3 +
                            ResultLabel(c.kind, c.row, LabelColumn::Xstats) + xstatsValue(c.nominal, 14) +
                            xstatsValue(c.upper, 13) + xstatsValue(c.lower, 13) + xstatsValue(c.actual, 13));
    }
    return out;
}

bool SaveXSTAT11(const QString& fn)
{
    const std::vector<FileText> all = PartDataFileTexts();
    // The header carries the part name, the drawing, the order number, the part number and the operator.
    const std::vector<FileText> written(all.begin(), all.begin() + 5);
    return RunResultExport([](const Characteristic&) { return true; }, MarkAfterCount,
                           FileTextRule{QStringLiteral("the XSTATS11 file"), QString()}, written,
                           [&](const std::vector<Characteristic>& list, QString* error) {
                               return AppendWholeBlock(fn, XstatsBlock(list), error);
                           });
}

} // namespace exports
