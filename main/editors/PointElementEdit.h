#pragma once
// Writing back an element edited with its points (the curve editor and the point-list editor).
//
// StorePointElement checks the fields and the grid first (a name, one a recorded macro can
// play back and, when it is a new one, not another element's; one of the six types, points for
// a curve, numbers in every parameter field and grid cell; a field left as loaded writes its
// loaded value whole), then finds the element it was opened on: the same element under its
// name (another document opened meanwhile, or the element made anew, is refused). With point
// rows the element is rebuilt from the grid (its L, M, N and each kept row's extra value
// stay); without rows the element itself takes the fields. Either way it keeps one place in the
// document under the name in the field: a new name renames it. Then the main window's panels
// go into it, it is filed at the end of the store, its block is recorded after the main
// window's own (both on the name it was opened on, so that a replay finds it and renames it),
// it becomes the active element and the tree is rebuilt. On any refusal nothing changes.
//
//   editors::PointElementFields f = editors::LoadPointElement(store);
//   f.name = "C2";
//   if (editors::StorePointElement(f, grid, editors::PointEditor::Curve).ok()) ...
#include "editors/EditorSupport.h"
#include "engine/EditedElement.h"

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
    engine::EditedElement element;                 // the element loaded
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
// Missing (the element opened on is not in the store as it was) and BadName (a name a macro
// cannot carry) are reported where they are found; the others are the window's to say.
enum class PointStore { Written, NoName, BadName, NameTaken, NoType, NoPoints, NotANumber, BadCell, Missing };
struct PointStoreResult {
    PointStore outcome = PointStore::Written;
    int badField = -1;          // NotANumber: the first field (0..11)
    int badRow = 0, badCol = 0; // BadCell
    bool ok() const { return outcome == PointStore::Written; }
};
// The message of a refusal the window has to say ("EDTA05", "MERRM12", "EDTA09", "EDTA10",
// "G35"); empty for one already reported.
QString RefusalText(const PointStoreResult& result, const PointElementFields& fields);

PointStoreResult StorePointElement(const PointElementFields& fields, const PointGridModel& grid, PointEditor editor);

} // namespace editors
