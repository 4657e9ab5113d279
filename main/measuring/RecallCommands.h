#pragma once
// What the call-back insertions put into a part program: the command line that starts Zolvane
// (optionally playing a macro of the "Macro" folder), the arguments of the recall script and
// those of the scripts that save scans to a file. Pure functions of their inputs.
//
// The measuring software splits a command line at blanks outside double quotes and drops the
// quotes, so a path holding a blank is quoted; a double quote inside a quoted script argument
// is doubled.
#include <QString>
#include <QStringList>

namespace modMRD {

// `folder` is the program folder with a trailing "/"; `macroFile` the macro's absolute path, or
// a file name of the program folder's "Macro", empty for none:
// <folder>Zolvane [/macro=<path>].
QString RecallCommandLine(const QString& folder, const QString& macroFile);

// The text in double quotes, inner double quotes doubled.
QString QuotedScriptArgument(const QString& text);

// The eight arguments of the recall script: "/macro=<folder>Macro/<macroFile>" (or an empty
// quoted text without a macro), then the seven values, each quoted.
QStringList RecallScriptArguments(const QString& folder, const QString& macroFile, const QStringList& values);

// The file number with every *, ?, /, \, ", :, > and < replaced by "_".
QString CleanFileNumber(const QString& number);

// The scan script's path and its three arguments: the scans joined by ",", the output file
// (<folder>ScansToCSV<number>.csv or <folder>ScansToTVX<number>.dat) and the column format
// (Travex: always the first format).
struct ScanScriptCall {
    QString script;
    QStringList arguments;
};
ScanScriptCall ScanScript(const QString& folder, const QStringList& scans, const QString& fileNumber, bool csv,
                          const QString& format);

// The column formats of the CSV script, the first also the Travex one.
QStringList ScanScriptFormats();

} // namespace modMRD
