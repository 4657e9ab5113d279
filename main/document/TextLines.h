#pragma once
// Reads a text file written on any system into lines: CR LF, LF and CR all end a line, and the
// bytes are taken as Latin-1 (the 8-bit text the measuring and machining programs write).
#include <QString>
#include <QStringList>

namespace document {

// The lines of the file without their line ends; a last line end adds no empty line. False,
// with the reason in *error, when the file cannot be read.
bool ReadTextLines(const QString& path, QStringList& lines, QString* error = nullptr);

// The same split on text already in memory.
QStringList SplitTextLines(const QString& text);

} // namespace document
