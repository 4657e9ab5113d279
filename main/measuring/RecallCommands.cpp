#include "measuring/RecallCommands.h"

namespace modMRD {

namespace {

// A piece of a command line: quoted when it holds a blank.
QString recallLinePiece(const QString& piece)
{
    return piece.contains(QLatin1Char(' ')) ? QLatin1Char('"') + piece + QLatin1Char('"') : piece;
}

// "/macro=" and the macro's path: a bare name lies in the program folder's "Macro".
QString macroArgument(const QString& folder, const QString& macroFile)
{
    const QString path = macroFile.startsWith(QLatin1Char('/')) ? macroFile : folder + QStringLiteral("Macro/") + macroFile;
    return QStringLiteral("/macro=") + path;
}

} // namespace

QString RecallCommandLine(const QString& folder, const QString& macroFile)
{
    const QString program = recallLinePiece(folder + QStringLiteral("Zolvane"));
    if (macroFile.isEmpty())
        return program;
    return program + QLatin1Char(' ') + recallLinePiece(macroArgument(folder, macroFile));
}

QString QuotedScriptArgument(const QString& text)
{
    QString inner = text;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QStringList RecallScriptArguments(const QString& folder, const QString& macroFile, const QStringList& values)
{
    QStringList out;
    out << QuotedScriptArgument(macroFile.isEmpty() ? QString() : macroArgument(folder, macroFile));
    for (int i = 0; i < 7; ++i)
        out << QuotedScriptArgument(values.value(i));
    return out;
}

QString CleanFileNumber(const QString& number)
{
    QString out = number;
    for (const QChar c : QStringLiteral("*?/\\\":><"))
        out.replace(c, QLatin1Char('_'));
    return out;
}

ScanScriptCall ScanScript(const QString& folder, const QStringList& scans, const QString& fileNumber, bool csv,
                          const QString& format)
{
    const QString number = CleanFileNumber(fileNumber);
    ScanScriptCall call;
    call.script = folder + (csv ? QStringLiteral("ScansToCsv.bas") : QStringLiteral("ScansToTVX.bas"));
    call.arguments << scans.join(QLatin1Char(','))
                   << folder + (csv ? QStringLiteral("ScansToCSV") + number + QStringLiteral(".csv")
                                    : QStringLiteral("ScansToTVX") + number + QStringLiteral(".dat"))
                   << (csv ? format : ScanScriptFormats().front());
    return call;
}

QStringList ScanScriptFormats()
{
    return {QStringLiteral("XM,YM,ZM,I,J,K,T"), QStringLiteral("XM,YM,ZM,I,J,K"), QStringLiteral("XM,YM,ZM"),
            QStringLiteral("XM,YM")};
}

} // namespace modMRD
