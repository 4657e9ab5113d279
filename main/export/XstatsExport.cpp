// The XSTATS11 statistics file: a block per export, appended, with the part data in its header
// and one fixed-layout line per characteristic.
#include "export/ResultExports.h"
#include "export/ResultFileSupport.h"

#include "core/PartData.h"
#include "engine/DialogSupport.h"
#include "platform/numtext/NumText.h"

namespace exports {
namespace {

QString xstatsValue(double value, int width)
{
    return numtext::PadLeft(numtext::Format(value, u"####0.000000"), width);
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
    return RunResultExport([](const Characteristic&) { return true; }, MarkAfterCount, false,
                           [&](const std::vector<Characteristic>& list, QString* error) {
                               return AppendWholeBlock(fn, XstatsBlock(list), error);
                           });
}

} // namespace exports
