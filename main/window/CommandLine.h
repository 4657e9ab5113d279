#pragma once
// The main program's command line: keys "/TVX=" (a Travex point file), "/P1=" to "/P7=" (part
// data and report header) and "/MACRO=" (a macro to play), or the path of a document. Keys
// match without case; values keep their case (paths are case-sensitive) and run up to the next
// key or the end of the line, trimmed. Double quotes are removed from the whole line first.
#include <QString>
#include <QStringList>

#include <array>

namespace mainwindow {

struct CommandLineKeys {
    QString TVX;                    // empty: not given
    std::array<QString, 7> P;       // P1 .. P7
    QString MACRO;
    QString Document;               // the whole line, when it holds no key at all
    bool anyKey = false;
};

CommandLineKeys ParseCommandLine(const QString& line);

// The line as the program received it: the arguments joined by blanks.
QString JoinArguments(const QStringList& arguments);

// Whether the arguments ask for the usage ("--help", "-h" or "/?" alone); the program then
// prints CommandLineUsage() on standard output and ends with 0, without a window.
bool AsksForUsage(const QStringList& arguments);
QString CommandLineUsage();

} // namespace mainwindow
