#pragma once
// Placing a new dimension's label with a click on the main drawing, the same for every
// command that makes a dimension:
//  1. clicks on the drawing select nothing while it runs (restored however it ends);
//  2. an element of the dimension's name is replaced only after the question "REPL01";
//  3. provisional insert with the label at the origin (finish false); when it writes nothing,
//     the placing ends there and no other element moves;
//  4. the new element follows the mouse until the next release on the drawing (cross-hair,
//     prompt "G14", the asking dialog hidden meanwhile);
//  5. final insert at the released position (finish true).
// Esc ends it at step 4: the provisional element goes, an element it replaced comes back, and
// the caller records nothing. A dimension removed during the wait is not placed either.
//
//   const auto placed = dimensions::PlaceDimensionLabel(this, name, [&](const LabelPlace& at, bool finish) {
//       return dimensions::InsertDimPos(name, at, ref, flags, finish, true);
//   });
//   if (placed.placed) RecordFlagsBlock(...);
#include "core/MainWindowLink.h"
#include "core/Picker.h"
#include "dimensions/DimensionInsert.h"

#include <functional>

class QWidget;

namespace dimensions {

using DimensionInsert = std::function<Inserted(const LabelPlace& at, bool finish)>;

struct LabelPlacement {
    bool placed = false;   // the final insert was made
    LabelPlace at;         // its label place
};

LabelPlacement PlaceDimensionLabel(QWidget* dialog, const QString& name, const DimensionInsert& insert);

// Step 4 alone: the current element's label follows the mouse until a release on the drawing
// (cross-hair, prompt "G14", `dialog` hidden meanwhile); not picked after Esc.
core::PickResult PickLabelPosition(core::MainWindowLink& main, QWidget* dialog);

} // namespace dimensions
