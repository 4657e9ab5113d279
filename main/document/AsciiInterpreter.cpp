#include "document/AsciiInterpreter.h"

#include "core/modMath.h"
#include "platform/numtext/NumText.h"

namespace document {
namespace {

// The absent mark of a radius or an angle.
constexpr double kAbsent = 9999999.0;

// Only blanks are trimmed: a tab is a separator and keeps its meaning.
QString trimBlanks(const QString& text)
{
    qsizetype a = 0, b = text.size();
    while (a < b && text.at(a) == QLatin1Char(' '))
        ++a;
    while (b > a && text.at(b - 1) == QLatin1Char(' '))
        --b;
    return text.mid(a, b - a);
}

} // namespace

bool ParseColumnList(const QString& text, QList<int>& columns)
{
    columns.clear();
    QString rest = text;
    while (!rest.isEmpty()) {
        const QString piece = modMath::CutToken(rest, QStringLiteral(","));
        if (piece.trimmed().isEmpty())
            break;
        bool ok = false;
        const int c = piece.trimmed().toInt(&ok);
        if (!ok || columns.size() >= 9)
            return false;
        columns << c;
    }
    return true;
}

QStringList ParseFieldList(const QString& text)
{
    QStringList fields;
    QString rest = text;
    while (!rest.isEmpty() && fields.size() < 9) {
        const QString piece = modMath::CutToken(rest, QStringLiteral(",")).trimmed().toUpper();
        if (piece.isEmpty())
            break;
        fields << piece;
    }
    return fields;
}

QString ValueSeparatorOf(const QString& text)
{
    return text == QLatin1String("Tab") ? QStringLiteral("\t") : text;
}

std::optional<std::array<double, 9>> InterpretLine(const QString& line, const AsciiInterpretation& how)
{
    std::array<double, 9> p{};
    double r = kAbsent, a = kAbsent;
    static const QStringList names = {QStringLiteral("X"),  QStringLiteral("Y"), QStringLiteral("Z"),
                                      QStringLiteral("I"),  QStringLiteral("J"), QStringLiteral("K"),
                                      QStringLiteral("D"),  QStringLiteral("UT"), QStringLiteral("LT")};
    const QString& sep = how.valueSeparator;
    QString rest = trimBlanks(line);
    qsizetype k = 0;
    for (int position = 1; position <= 200 && k < how.columns.size() && !rest.isEmpty(); ++position) {
        const qsizetype cut = sep.isEmpty() ? -1 : rest.indexOf(sep);
        QString value = cut < 0 ? rest : rest.left(cut);
        rest = cut < 0 ? QString() : trimBlanks(rest.mid(cut + sep.size()));
        if (value.isEmpty())
            break;
        if (!how.decimalSeparator.isEmpty())
            value.replace(how.decimalSeparator, QStringLiteral("."));
        bool numeric = false;
        const double v = numtext::ParseFileNumber(value, &numeric);
        if (!numeric || position != how.columns.at(k))
            continue;
        const QString& field = how.fields.value(k);
        const qsizetype slot = names.indexOf(field);
        if (slot >= 0)
            p[static_cast<size_t>(slot)] = v;
        else if (field == QLatin1String("R"))
            r = v;
        else if (field == QLatin1String("A"))
            a = v;
        ++k;
    }
    if (k < how.columns.size() || how.columns.isEmpty())
        return std::nullopt;
    if (r != kAbsent && a != kAbsent) {
        p[0] = r * modMath::CosDeg(a);
        p[1] = r * modMath::SinDeg(a);
    }
    return p;
}

} // namespace document
