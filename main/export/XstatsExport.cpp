// The XSTATS11 statistics file: a block per export, appended, with the part data in its header
// and one fixed-layout line per characteristic.
#include "export/ResultExports.h"
#include "export/ResultFileSupport.h"

#include "common/textparser/QuotedHead.h"
#include "core/PartData.h"
#include "core/UnattendedMessage.h"
#include "engine/DialogSupport.h"
#include "platform/numtext/NumText.h"

#include <QHash>

namespace exports {
namespace {

// The characters of an element's name and of the part name the file holds.
constexpr qsizetype kXstatsNameChars = 15;
constexpr qsizetype kXstatsPartNameChars = 20;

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
    const QString name = part.PartName.isEmpty() ? QStringLiteral("emptyname") : part.PartName.left(kXstatsPartNameChars);
    AppendLine(out, QStringLiteral("FILE: %1 1 %2 %3").arg(name, date, now.toString(QStringLiteral("HH:mm:ss"))));
    AppendLine(out, QStringLiteral("TRACE: %1 : %2").arg(xstatsCaption("WKP02"), part.Drawing));
    AppendLine(out, QStringLiteral("TRACE: %1 : %2").arg(xstatsCaption("WKP03"), part.Order));
    AppendLine(out, QStringLiteral("TRACE: %1 : %2").arg(xstatsCaption("WKP04"), part.PartNumber));
    AppendLine(out, QStringLiteral("TRACE: %1 : %2").arg(xstatsCaption("WKP05"), part.Operator));
    const QChar code3(3);
    for (const Characteristic& c : walked) {
        const QString shortName = c.name.left(kXstatsNameChars);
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
    QStringList cut;
    const bool ok = RunResultExport(
        [](const Characteristic&) { return true; }, MarkAfterCount, FileTextRule{QStringLiteral("the XSTATS11 file"), QString()},
        written, [&](const std::vector<Characteristic>& list, QString* error) {
            // The file holds the first 15 characters of a name: two names with the same head
            // would reach the statistics as one characteristic's element.
            QHash<QString, QString> byHead;
            for (const Characteristic& c : list) {
                const QString head = c.name.left(kXstatsNameChars);
                const QString other = byHead.value(head, c.name);
                if (other != c.name) {
                    *error = QStringLiteral("The XSTATS11 file holds the first %1 characters of an element's name: the "
                                            "elements \"%2\" and \"%3\" would both be written as \"%4\". Nothing was "
                                            "written.")
                                 .arg(kXstatsNameChars)
                                 .arg(textparser::QuotedHead(other), textparser::QuotedHead(c.name), head);
                    return false;
                }
                // A name is noted once, the first time its head is met.
                if (c.name.size() > kXstatsNameChars && !byHead.contains(head))
                    cut << c.name;
                byHead.insert(head, c.name);
            }
            return AppendWholeBlock(fn, XstatsBlock(list), error);
        });
    // Names the format writes cut are not changed without a word.
    if (ok && (!cut.isEmpty() || core::PartData.PartName.size() > kXstatsPartNameChars)) {
        QStringList said;
        for (qsizetype i = 0; i < cut.size() && i < 10; ++i)
            said << QStringLiteral("\"%1\" as \"%2\"").arg(textparser::QuotedHead(cut[i]), cut[i].left(kXstatsNameChars));
        if (cut.size() > 10)
            said << QStringLiteral("and %1 more").arg(cut.size() - 10);
        if (core::PartData.PartName.size() > kXstatsPartNameChars)
            said << QStringLiteral("the part name \"%1\" as \"%2\"")
                        .arg(textparser::QuotedHead(core::PartData.PartName), core::PartData.PartName.left(kXstatsPartNameChars));
        core::TellUser(QStringLiteral("The XSTATS11 file %1 holds %2 characters of an element's name and %3 of the part "
                                      "name; written cut: %4.")
                           .arg(fn)
                           .arg(kXstatsNameChars)
                           .arg(kXstatsPartNameChars)
                           .arg(said.join(QStringLiteral(", "))));
    }
    return ok;
}

} // namespace exports
