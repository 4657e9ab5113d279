#include "core/modOthers_text.h"

#include "core/AppSettings.h"
#include "core/PartData.h"
#include "platform/numtext/NumText.h"

namespace modOthers {
namespace {

QString fileNameSafe(QString part)
{
    part.replace(QLatin1Char('/'), QLatin1Char('_'));
    part.replace(QLatin1Char('\\'), QLatin1Char('_'));
    part.replace(QStringLiteral(".."), QStringLiteral("__"));
    return part;
}

} // namespace

QString DecimalsFormat(int n) { return numtext::DecimalsPattern(u"####0.", n); }

QString ElementNameBeforeAmp(const QString& text)
{
    const qsizetype p = text.indexOf(QStringLiteral(" & "));
    return p < 0 ? text : text.left(p);
}

void ExpandPartDataPlaceholders(QString& text)
{
    const core::PartDataTexts& pd = core::PartData;
    const QString* values[] = {&pd.Header, &pd.PartName, &pd.Drawing, &pd.Order, &pd.PartNumber, &pd.Operator, &pd.Note};
    for (int k = 0; k <= 6; ++k)
        text.replace(QStringLiteral("$W%1$").arg(k), fileNameSafe(*values[k]), Qt::CaseSensitive);
}

QString ShownNumber(double value)
{
    return numtext::FileToUser(numtext::Format(value, DecimalsFormat(core::AppSettings.Decimals)));
}

} // namespace modOthers
