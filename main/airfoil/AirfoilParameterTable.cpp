#include "airfoil/AirfoilParameterTable.h"

#include <cassert>

namespace airfoil {

namespace {

const char* const kAirfoilBuiltInCaptions[AirfoilParameterTable::kRows] = {
    "Maximum Diameter", "XD", "YD", "XS", "YS", "Rotation angle", "Chord length", "LE thickness", "TE thickness",
    "LE radius", "TE radius", "Stack X", "Stack Y", "Twist"};

} // namespace

QString AirfoilParameterTable::CaptionKey(int index)
{
    return QStringLiteral("APL%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

QStringList AirfoilParameterTable::AlgorithmChoices(int index, const CaptionLookup& caption)
{
    struct Choice {
        const char* key;
        const char* builtIn;
    };
    static const Choice rotation[] = {{"APALG01", "Bitangent"}, {"APALG02", "LE-TE"}};
    static const Choice chord[] = {{"APALG03", "Ref. bitangent"}, {"APALG04", "Direct LE-TE"}, {"APALG05", "Ref. LE-TE"}};
    static const Choice cut[] = {{"APALG06", "Cut"}};
    const auto texts = [&caption](const auto& choices) {
        QStringList out;
        for (const Choice& c : choices) {
            const QString text = caption ? caption(QString::fromLatin1(c.key)) : QString();
            out << (text.isEmpty() ? QString::fromLatin1(c.builtIn) : text);
        }
        return out;
    };
    switch (index) {
    case 5:
        return texts(rotation);
    case 6:
        return texts(chord);
    case 7:
    case 8:
        return texts(cut);
    default:
        return {};
    }
}

void AirfoilParameterTable::Reset(const CaptionLookup& caption)
{
    for (int k = 0; k < kRows; ++k) {
        AirfoilParameterRow row;
        const QString text = caption ? caption(CaptionKey(k)) : QString();
        row.Caption = text.isEmpty() ? QString::fromLatin1(kAirfoilBuiltInCaptions[k]) : text;
        row.HasPosition = k >= 7 && k <= 10;
        row.PositionValue = (k == 9 || k == 10) ? 120 : 0;
        row.PositionCaption = (k == 7 || k == 8) ? QStringLiteral("At")
                              : row.HasPosition  ? QStringLiteral("Arc angle")
                                                 : QString();
        row.HasAlgorithm = k >= 5 && k <= 8;
        rows_[k] = row;
    }
    reset_ = true;
}

AirfoilParameterRow& AirfoilParameterTable::Row(int index)
{
    assert(index >= 0 && index < kRows);
    if (!reset_)
        Reset();
    return rows_[static_cast<size_t>(index)];
}

AirfoilParameterTable& airfoilParameterTable()
{
    static AirfoilParameterTable table;
    return table;
}

} // namespace airfoil
