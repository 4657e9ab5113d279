#pragma once
// The point lines of an element in the six fixed layouts of the system's files:
//   0 document rows:      x, y, z, u, v, w, d, ut, lt           fixed form, ", "
//   1 engine input block: "$ELE (NAM=name,TYP=APT, FLD=(X,Y,Z))", x, y, z, ut, u, v, w, d, lt
//                         in the fixed form, "$END"
//   2 Travex APT block:   "$ELE (NAM=name,TYP=APT, FLD=(X,Y,Z,U,V,W,A))", x..w, d, decimals form
//   3 Travex NPT block:   "$ELE (NAM=name,TYP=NPT, FLD=(X,Y,Z,U,V,W,T))", x..w and "PRB"
//   4 semicolon table:    "Name:;name;Points:;n", a column line, nine values with ";" in the
//                         decimals form with the user's decimal separator (it goes to the
//                         user's spreadsheet)
//   5 engine rows:        the rows of layout 1 without header and end line
// Fixed form: five decimals, ".", right-aligned in 11 characters; decimals form: the number of
// decimals of the "Decimals" setting, no padding. Every layout but 4 writes "." whatever the
// locale, as every file of the system does. Lines end with CR LF; names are written as UTF-8 in
// layout 1 and as Latin-1 in layouts 2 to 4 (callers refuse names Latin-1 cannot hold). The
// element is always the store's current one; the name only goes into the header.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

namespace plotwerk {
class ElementStore;
struct Point;
}

namespace modCurveIFC {

enum ElementLayout : int {
    LayoutDocumentRows = 0,
    LayoutEngineBlock = 1,
    LayoutTravexApt = 2,
    LayoutTravexNpt = 3,
    LayoutTable = 4,
    LayoutEngineRows = 5,
};

// Writes the current element of the document's drawing. overwrite creates or replaces the
// file (through a temporary file); otherwise the lines are appended to a file that must exist.
// A layout outside 0..5 writes nothing. False with the reason on failure.
bool WriteElementFile(const QString& path, int layout, const QString& name, bool overwrite, QString* error = nullptr);
bool WriteElementFile(plotwerk::ElementStore& store, const QString& path, int layout, const QString& name,
                      bool overwrite, QString* error = nullptr);

// The same lines appended to a buffer, for writers that frame their own file. `progress`, when
// given, hears the share of rows written now and then; false from it stops the writing
// (false returned, `out` incomplete).
bool AppendElementLines(QByteArray& out, plotwerk::ElementStore& store, int layout, const QString& name,
                        const std::function<bool(double)>& progress = {});

// Rows written between two calls of the progress of a large element.
inline constexpr int ElementRowsPerProgress = 1 << 16;

// A piece of the engine input block (layout 1) of the points `points` named `name`: the rows
// [from, to), the header before them when `from` is 0 and "$END" after them when `to` is the
// end. The pieces of a block in order give the block AppendElementLines writes; they may be put
// together on different threads.
void AppendEngineBlockPiece(QByteArray& out, const QString& name, const std::vector<plotwerk::Point>& points,
                            size_t from, size_t to);

// Writes text to a file: overwrite creates or replaces it through a temporary file, otherwise
// the text is appended to a file that must exist. False with the reason on failure.
bool WriteTextFile(const QString& path, const QByteArray& text, bool overwrite, QString* error = nullptr);

// One value in the fixed form ("    12.50000"), appended; a row of them joined by ", " and
// ended by CR LF.
void AppendFixed5(QByteArray& out, double value);
void AppendFixedRow(QByteArray& out, std::initializer_list<double> values);

} // namespace modCurveIFC
