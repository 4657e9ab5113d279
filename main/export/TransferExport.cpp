// The statistics transfer files: a descriptive file of K-field lines rewritten by every export,
// and a value file beside it that gains one line of measured values per export.
#include "export/ResultExports.h"
#include "export/ResultFileSupport.h"

#include "core/ProgramValues.h"
#include "platform/msgbox/MsgBox.h"

#include <QFile>
#include <QFileInfo>

namespace exports {
namespace {

int transferLimitCode(int kind) { return kind >= 12 && kind <= 18 ? 2 : 1; }

QString transferDateText() { return ExportNow().toString(QStringLiteral("dd-MM-yyyy")); }

} // namespace

bool TransferKeeps(const Characteristic& c)
{
    return c.upper != 0 || c.lower != 0 || (c.kind == 20 && (c.row == 6 || c.row == 7));
}

QByteArray TransferDescription(const std::vector<Characteristic>& kept, int decimals)
{
    QByteArray out;
    AppendLine(out, QStringLiteral("K0100 %1").arg(kept.size()));
    AppendLine(out, QStringLiteral("K0101 2"));
    AppendLine(out, QStringLiteral("K1001 10"));
    AppendLine(out, QStringLiteral("K1002 ") + transferDateText());
    AppendLine(out, QStringLiteral("K1041 ") + transferDateText());
    for (const char* fixed : {"K1041 10", "K1201 S/N", "K1202 Zolvane", "K2004/0 0", "K2022/0 0", "K2406/0 QTR3D",
                              "K2404/0 0.0001", "K2401/0 S/N", "K2402/0 Zolvane"})
        AppendLine(out, QString::fromLatin1(fixed));
    qint64 n = 0;
    for (const Characteristic& c : kept) {
        const QString k = QString::number(++n);
        const QString label = ResultLabel(c.kind, c.row, LabelColumn::Transfer);
        AppendLine(out, QStringLiteral("K2001/%1 %2-%3").arg(k, c.name, label));
        AppendLine(out, QStringLiteral("K2002/%1 %2").arg(k, label));
        AppendLine(out, QStringLiteral("K2101/%1 %2").arg(k, ResultNumber(c.nominal, decimals)));
        AppendLine(out, QStringLiteral("K2111/%1 %2").arg(k, ResultNumber(c.nominal + c.upper, decimals)));
        AppendLine(out, QStringLiteral("K2110/%1 %2").arg(k, ResultNumber(c.nominal + c.lower, decimals)));
        AppendLine(out, QStringLiteral("K2213/%1 %2").arg(k, ResultNumber(c.nominal, decimals)));
        AppendLine(out, QStringLiteral("K2213/%1 %2").arg(k).arg(transferLimitCode(c.kind)));
    }
    return out;
}

QByteArray TransferValueLine(const std::vector<Characteristic>& kept, int decimals)
{
    const QDateTime now = ExportNow();
    const QString stamp = now.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('/') + now.toString(QStringLiteral("HH:mm:ss"));
    const QChar field(0x14), close(0x0F);
    QString line;
    bool first = true;
    for (const Characteristic& c : kept) {
        line += ResultNumber(c.actual, decimals + 1) + field + QLatin1Char('0');
        if (first)
            line += field + stamp + field + QLatin1Char('0') + field + QStringLiteral("#1");
        line += close;
        first = false;
    }
    QByteArray out;
    AppendLine(out, line);
    return out;
}

QString TransferValuePath(const QString& descriptivePath)
{
    const qsizetype slash = std::max(descriptivePath.lastIndexOf(QLatin1Char('/')), descriptivePath.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = descriptivePath.lastIndexOf(QLatin1Char('.'));
    if (dot > slash + 1)
        return descriptivePath.left(dot) + QStringLiteral(".dfx");
    return descriptivePath + QStringLiteral(".dfx");
}

bool SaveQDAS(QString& fn)
{
    QString valuePath = fn;
    // The marks' y is the number of characteristics kept so far.
    const bool ok = RunResultExport(
        TransferKeeps, [](const std::vector<Characteristic>& so) { return static_cast<double>(so.size()); },
        FileTextRule{QStringLiteral("the Q-DAS files"), QString()}, {},
        [&](const std::vector<Characteristic>& kept, QString* error) {
            if (kept.empty()) {
                // A note, not a failure: a macro that meets it goes on.
                platform::MsgBox(QStringLiteral("No dimensions with tolerances found!"),
                                 core::MacroRunningFlag ? platform::vbInformation : platform::vbExclamation);
                return true;
            }
            const int decimals = ProgramDecimals();
            valuePath = TransferValuePath(fn);
            // The pair is written together: when the value line cannot be added, the descriptive
            // file goes back to what it was, so the two never describe different exports.
            return WriteWholeFileThen(fn, TransferDescription(kept, decimals), [&](QString* why) {
                return AppendWholeBlock(valuePath, TransferValueLine(kept, decimals), why);
            }, error);
        });
    if (ok)
        fn = valuePath;
    return ok;
}

} // namespace exports
