#pragma once
// The result files written from the document's dimensions for statistics programs. Each worker
// takes the path the user chose (or the macro recorded), writes the file whole (the PCL script
// and the descriptive transfer file) or appends its block whole (XSTATS11, FLR and the value
// file), and returns false after telling the user why when it could not. The current element is
// current again afterwards and the drawing is redrawn, also after a failure.
#include "export/DimensionResultWalk.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace exports {

// ---- The file texts, from a list of characteristics
// The PCL script's lines (the kinds and rows it names; untoleranced rows are left out).
QByteArray PclScript(const std::vector<Characteristic>& walked, int decimals);
// One XSTATS11 block: the "FILE:" line, four "TRACE: " lines, a line per characteristic.
QByteArray XstatsBlock(const std::vector<Characteristic>& walked);
// One FLR block from "C1=" to the closing "$END$".
QByteArray FlrBlock(const std::vector<Characteristic>& walked, int decimals);
// Whether the transfer files carry the characteristic: a tolerance, or a form's row 6 or 7.
bool TransferKeeps(const Characteristic& c);
// The descriptive transfer file and the value line of the characteristics it keeps.
QByteArray TransferDescription(const std::vector<Characteristic>& kept, int decimals);
QByteArray TransferValueLine(const std::vector<Characteristic>& kept, int decimals);
// The value file beside the descriptive one: the last extension replaced by ".dfx", or ".dfx"
// added to a name without one.
QString TransferValuePath(const QString& descriptivePath);

// ---- The workers of the menu entries and the macro commands
bool SavePCL(const QString& fn);
bool SaveXSTAT11(const QString& fn);
bool SaveFLR(const QString& fn);
// On return `fn` holds the value file's path (when files were written).
bool SaveQDAS(QString& fn);

} // namespace exports
