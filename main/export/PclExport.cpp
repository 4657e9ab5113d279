// The PCL result script: for every shown, toleranced characteristic a definition line, a
// feature-type line for positions, and a result line, numbered K01, K02, ... through the file.
#include "export/ResultExports.h"
#include "export/ResultFileSupport.h"

#include "core/MainWindowLink.h"
#include "platform/numtext/NumText.h"

namespace exports {
namespace {

struct PclName {
    const char* suffix;
    const char* featureCode;   // nullptr: no feature-type line
    const char* featureValue;
    const char* featureDigit;
};

// The script's own naming; kind 18 and kinds the table lacks are not written.
const PclName* pclNameOf(int kind, int row)
{
    static const PclName position[] = {
        {"-X", "X", "0x000000", "2"},   {"-Y", "Y", "0x000000", "2"}, {"-Z", "Z", "0x000000", "2"},
        {"-PR", "PR", "0x000000", "2"}, {"-PA", "PA", "0x000000", "2"}, {"-D", "D", "0xff0000", "0"},
        {"-R", "R", "0x000000", "2"},
    };
    static const PclName bestFit[] = {
        {"-X", "X", "0x000000", "2"}, {"-Y", "Y", "0x000000", "2"}, {"-PA", "Z", "0x000000", "2"},
    };
    static const PclName form[] = {
        {"-MinMax", nullptr, nullptr, nullptr}, {"-Form", nullptr, nullptr, nullptr}, {"-Min", nullptr, nullptr, nullptr},
        {"-Max", nullptr, nullptr, nullptr},    {"-MaxAbs", nullptr, nullptr, nullptr}, {"-SupUT", nullptr, nullptr, nullptr},
        {"-InfLT", nullptr, nullptr, nullptr},
    };
    static const PclName plain[] = {
        {"", nullptr, nullptr, nullptr},        {"-DIST", nullptr, nullptr, nullptr}, {"-A", nullptr, nullptr, nullptr},
        {"-DIST2D", nullptr, nullptr, nullptr}, {"-A2", nullptr, nullptr, nullptr},   {"-F", nullptr, nullptr, nullptr},
        {"-L", nullptr, nullptr, nullptr},
    };
    switch (kind) {
    case 1: return row >= 1 && row <= 7 ? &position[row - 1] : nullptr;
    case 19: return row >= 1 && row <= 3 ? &bestFit[row - 1] : nullptr;
    case 20: return row >= 1 && row <= 7 ? &form[row - 1] : nullptr;
    case 2: case 3: case 4: case 5: return &plain[0];
    case 6: case 7: return &plain[1];
    case 8: return &plain[2];
    case 10: return &plain[3];
    case 11: return &plain[4];
    case 12: case 13: case 14: case 15: case 17: return &plain[5];
    case 16: return &plain[6];
    default: return nullptr;
    }
}

QString pclIdentifier(qint64 k) { return QStringLiteral("K") + numtext::FormatIntZeroPad(static_cast<double>(k), 2); }

} // namespace

QByteArray PclScript(const std::vector<Characteristic>& walked, int decimals)
{
    QByteArray out;
    qint64 k = 1;
    for (const Characteristic& c : walked) {
        const PclName* n = pclNameOf(c.kind, c.row);
        if (!n || (c.upper == 0 && c.lower == 0))
            continue;
        const QString id = pclIdentifier(k);
        AppendLine(out, QStringLiteral("Define:Meas(%1,\"%2%3\",%4,%5,%6)")
                            .arg(id, c.name, QLatin1String(n->suffix), ResultNumber(c.nominal, decimals),
                                 ResultNumber(c.upper, decimals), ResultNumber(c.lower, decimals)));
        if (n->featureCode)
            AppendLine(out, QStringLiteral("Define:Feature_Type(%1,\"%2\",%3,%4)")
                                .arg(id, QLatin1String(n->featureCode), QLatin1String(n->featureValue),
                                     QLatin1String(n->featureDigit)));
        AppendLine(out, QStringLiteral("Compute:Meas(%1,%2)").arg(id, ResultNumber(c.actual, decimals)));
        ++k;
    }
    return out;
}

bool SavePCL(const QString& fn)
{
    return RunResultExport([](const Characteristic& c) { return pclNameOf(c.kind, c.row) && (c.upper != 0 || c.lower != 0); },
                           MarkAfterCount, FileTextRule{QStringLiteral("the PCL script"), QStringLiteral("\"")}, {},
                           [&](const std::vector<Characteristic>& list, QString* error) {
                               return WriteWholeFile(fn, PclScript(list, ProgramDecimals()), error);
                           });
}

} // namespace exports
