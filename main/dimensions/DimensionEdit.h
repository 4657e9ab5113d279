#pragma once
// What the dimension editor changes, as workers: the texts of a dimension's fields, checked
// all together and then written; nominals and tolerances copied onto other dimensions; a
// dimension moved to the end of the store, and all of them sorted by name there. The editor
// window and the replay of "EditDim", "SortDim" and "MoveDimToEnd" call the same workers.
//
// Guarantees: a text that does not evaluate refuses the whole save or the whole copy, with a
// message naming the field (and the dimension and row), and nothing is written. A move keeps
// the element itself, every property included, and leaves other elements alone.
//
//   dimensions::DimEditValues v;
//   if (dimensions::ReadDimEditValues("ANG_1", v)) { v.rows[0].nominal = "30.15.0"; SaveDimData("ANG_1", v, true); }
#include "engine/EngineMacroReplay.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class clsCommand;

namespace dimensions {

struct DimEditRow {
    bool shown = false;                 // show flag X
    QString nominal, upper, lower;      // Y, UT, LT as angle texts
    QString actual;                     // W, shown only
};

// The editor's fields as texts: label position and the parameters by expression, the rows as
// angle texts ("30.15.0" is 30 degrees 15 minutes).
struct DimEditValues {
    QString x, y, z;                    // label position
    QString rif1, rif2;                 // Rif, Rif1
    QString family;                     // C
    QString A, B, D, E, F;              // kind, B, radius factors, F
    std::vector<DimEditRow> rows;
};

// The rows of the dimension editor (a dimension has at most as many).
inline constexpr int kDimEditorRows = 7;

// The texts of the dimension of that name as the editor shows them; false when the store has
// no "DIM" element of that name.
bool ReadDimEditValues(const QString& name, DimEditValues& out);

// Checks every text with the evaluator that saves it; on failure the message names the field.
bool CheckDimEditValues(const DimEditValues& v, QString* failure);

// Writes the texts into the dimension: rows (show flag, nominal, tolerances), label position,
// the work plane's normal, the parameters, Visible, EleType, Rif, Rif1; with `writePanel` the
// main window's appearance panel as well. Checks everything first: false (reported with key
// "G25") leaves the element as it was. The actual values are not written.
bool SaveDimData(const QString& name, const DimEditValues& v, bool writePanel);

// The editor's "EditDim" block of a save (DimData, AddRad, Family, one Tols line per row).
void RecordEditDimBlock(const QString& name, const DimEditValues& v);
// The short "EditDim" block of a label move (Start, DimData, End).
void RecordEditDimPositionBlock(const QString& name, const DimEditValues& v);

// Copies the nominals and show flags, the tolerances and the family of the editor's rows onto
// each named dimension, row by row (a row the editor does not have keeps its values). All
// texts are checked first: a failure names the dimension and row, and nothing is applied.
// Records one "EditDim" block per dimension while recording.
struct ApplyChoice {
    bool nominals = true, tolerances = true, family = true;
};
bool ApplyToSelection(const QStringList& names, const std::vector<DimEditRow>& rows, const QString& familyText,
                      const ApplyChoice& choice);

// Moves the element to the end of the store, as it is; false when the store lacks it.
bool MoveToTheEnd(const QString& DimName);
// The names in ascending order, stable: a name that reads wholly as a number compares as a
// number and comes before the others, the others compare as text.
QStringList SortedDimensionNames(const QStringList& names);
// The "DIM" elements of the store in store order.
QStringList DimensionNames();
// Moves every dimension to the end of the store in ascending name order; the last one moved
// becomes the active element.
void SortAZ();

// Replay of "EditDim", "SortDim" and "MoveDimToEnd"; nothing for other commands.
std::optional<engine::ReplayOutcome> ReplayEditorBlock(const std::vector<clsCommand>& block);

} // namespace dimensions
