#include "engine/CurveParameters.h"

#include "common/savefile/SaveFileWrite.h"
#include "platform/numtext/NumText.h"

#include <QSaveFile>

namespace engine {

QString realText(double value) { return numtext::NumberText(value); }

CurveParameters& CurveParameters::text(const QString& key, const QString& value)
{
    lines_ << key + QLatin1Char('=') + value;
    return *this;
}

CurveParameters& CurveParameters::integer(const QString& key, qint64 value)
{
    return text(key, QString::number(value));
}

CurveParameters& CurveParameters::real(const QString& key, double value) { return text(key, realText(value)); }

CurveParameters& CurveParameters::reals(std::initializer_list<std::pair<const char*, double>> values)
{
    for (const auto& [key, value] : values)
        real(QLatin1String(key), value);
    return *this;
}

QByteArray CurveParameters::fileText() const
{
    QByteArray out = "function=" + QByteArray::number(function_) + "\r\n";
    for (const QString& line : lines_)
        out += line.toUtf8() + "\r\n";
    return out;
}

QString CurveParameters::problem() const
{
    for (const QString& line : lines_) {
        for (const QChar c : line) {
            if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
                return QStringLiteral("The engine parameter \"%1\" holds a line break or another control character "
                                      "and cannot be passed on.")
                    .arg(line.section(QLatin1Char('='), 0, 0));
        }
    }
    return QString();
}

bool CurveParameters::write(const QString& path, QString* error) const
{
    const QString why = problem();
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }
    QSaveFile file(path);
    if (!savefile::Open(file) || !savefile::WriteAll(file, fileText()) || !file.commit()) {
        if (error)
            *error = QStringLiteral("The engine parameter file %1 cannot be written: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace engine
