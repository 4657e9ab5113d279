#pragma once
// Writing back an element edited with its points (the curve editor and the point-list editor).
//
// StorePointElement checks the fields and the grid first (a name, one of the six types, points
// for a curve, numbers in every parameter field and grid cell; a field left as loaded writes
// its loaded value whole), then finds the element by the name it was opened on. With point
// rows the element is rebuilt from the grid (its L, M, N and each kept row's extra value
// stay): under an unchanged name it replaces the old one, under a new name the old one stays.
// Without rows the element itself takes the fields (and a new name). Then the main window's
// panels go into it, it is filed at the end of the store, the block is recorded after the main
// window's own, it becomes the active element and the tree is rebuilt. On any refusal nothing
// changes.
//
//   editors::PointElementFields f = editors::LoadPointElement(store);
//   f.name = "C2";
//   if (editors::StorePointElement(f, grid, editors::PointEditor::Curve).ok()) ...
#include "editors/EditorSupport.h"

#include <QString>
#include <QStringList>

#include <array>

namespace plotwerk {
class ElementStore;
}

namespace editors {

class PointGridModel;

// Parameters in field order: X, Y, Z, I, J, K (stored U, V, W), A, B, C, D, E, F.
constexpr int kParamCount = 12;
const QStringList& ElementTypeList();   // "CRV", "PNT", "LIN", "CIR", "DIM", "TXT"

struct PointElementFields {
    QString initName;                              // the name at load
    QString name;
    QString type;                                  // empty: none chosen
    std::array<LoadedField, kParamCount> loaded;
    std::array<QString, kParamCount> texts;
    QString rif, rif1;
    QString colour;                                // decimal number
};

// The store's current element in the fields (numbers as the locale writes them, whole).
PointElementFields LoadPointElement(plotwerk::ElementStore& store);

enum class PointEditor { Curve, List };
enum class PointStore { Written, NoName, NoType, NoPoints, NotANumber, BadCell, Missing };
struct PointStoreResult {
    PointStore outcome = PointStore::Written;
    int badField = -1;          // NotANumber: the first field (0..11)
    int badRow = 0, badCol = 0; // BadCell
    bool ok() const { return outcome == PointStore::Written; }
};
// The language key of a refusal's message ("EDTA05", "EDTA09", "EDTA10", "G35").
QString RefusalKey(PointStore outcome);

PointStoreResult StorePointElement(const PointElementFields& fields, const PointGridModel& grid, PointEditor editor);

} // namespace editors
