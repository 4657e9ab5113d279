#pragma once
// The command line of the simulator programs, read whole before an application object is made,
// so that help and a wrong option need no display. `--help` prints the usage on standard output
// (exit 0); an unknown option, a missing or bad value or a stray argument prints
// "<program>: <message>" and the usage on standard error (exit 2). Numbers are read with "."
// whatever the locale; a value that is not finite is refused.
//
//   QCommandLineParser options;  options.addOption(...);
//   if (const int end = cmdline::ParseToolLine(options, argc, argv); end >= 0)
//       return end;
//   double d = 0;
//   if (options.isSet(delta) && !cmdline::FiniteValue(options.value(delta), &d))
//       return cmdline::RefuseToolLine(options, "--delta needs a number");
#include <QCommandLineParser>
#include <QString>
#include <QtGlobal>

namespace cmdline {

// Adds the help option and parses the arguments; -1 when the program goes on, else the exit
// code after the usage or the refusal was printed. Options of one dash and a word ("-port")
// are read like those of two.
int ParseToolLine(QCommandLineParser& parser, int argc, char** argv);
// Prints "<program>: <message>" and the usage on standard error; returns 2.
int RefuseToolLine(const QCommandLineParser& parser, const QString& message);

// A finite number written with "." ("1e3" too); false for anything else.
bool FiniteValue(const QString& text, double* value);
// A whole number from `lowest` to `highest` written in digits (a sign allowed); false otherwise.
bool WholeValue(const QString& text, qint64 lowest, qint64 highest, qint64* value);

} // namespace cmdline
