#include "core/RecordedValues.h"

#include "platform/numtext/NumText.h"

namespace core {

std::optional<double> RecordedNumber(const QString& text)
{
    bool ok = false;
    const double v = numtext::ParseFileNumber(text, &ok);
    if (!ok)
        return std::nullopt;
    return v;
}

std::optional<qint32> RecordedInt(const QString& text)
{
    const std::optional<double> v = RecordedNumber(text);
    qint32 out = 0;
    if (!v || !numtext::RoundToInt32(*v, &out))
        return std::nullopt;
    return out;
}

std::optional<bool> RecordedBool(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    const std::optional<double> v = RecordedNumber(t);
    if (!v)
        return std::nullopt;
    return *v != 0;
}

} // namespace core
