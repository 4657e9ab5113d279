// The FLR file: a block per export, appended: the part data and the document's date and time as
// keyed lines, "$END$", one comma-separated line per characteristic, "$END$".
#include "export/ResultExports.h"
#include "export/ResultFileSupport.h"

#include "core/PartData.h"

namespace exports {

QByteArray FlrBlock(const std::vector<Characteristic>& walked, int decimals)
{
    QByteArray out;
    const core::PartDataTexts& part = core::PartData;
    AppendLine(out, QStringLiteral("C1=") + part.PartName);
    AppendLine(out, QStringLiteral("C2=") + part.Drawing);
    AppendLine(out, QStringLiteral("C3=") + part.Order);
    AppendLine(out, QStringLiteral("C4=") + part.PartNumber);
    AppendLine(out, QStringLiteral("C5=") + part.Operator);
    AppendLine(out, QStringLiteral("C6=") + part.Note);
    AppendLine(out, QStringLiteral("C21=") + core::DocumentDate);
    AppendLine(out, QStringLiteral("C22=") + core::DocumentTime);
    AppendLine(out, QStringLiteral("C23=") + core::DocumentDate + QLatin1Char(' ') + core::DocumentTime);
    AppendLine(out, QStringLiteral("$END$"));
    const int d = decimals + 1;
    for (const Characteristic& c : walked)
        AppendLine(out, QStringLiteral("  , %1, 0, %2, %3, %4, %5, %6, 0, 0")
                            .arg(c.name, ResultLabel(c.kind, c.row, LabelColumn::Flr), ResultNumber(c.nominal, d),
                                 ResultNumber(c.upper, d), ResultNumber(c.lower, d), ResultNumber(c.actual, d)));
    AppendLine(out, QStringLiteral("$END$"));
    return out;
}

bool SaveFLR(const QString& fn)
{
    // The characteristic lines are comma-separated: a name holding a comma would move every
    // later value one column on.
    return RunResultExport([](const Characteristic&) { return true; }, MarkAfterCount,
                           FileTextRule{QStringLiteral("the FLR file"), QStringLiteral(",")}, PartDataFileTexts(),
                           [&](const std::vector<Characteristic>& list, QString* error) {
                               return AppendWholeBlock(fn, FlrBlock(list, ProgramDecimals()), error);
                           });
}

} // namespace exports
