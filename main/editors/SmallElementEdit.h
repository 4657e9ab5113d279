#pragma once
// Editing a text, circle, line or point element by value: what the editor shows at load, and
// the one way to write the edited fields back.
//
// ApplySmallElement checks every number field first (a field left as loaded writes its loaded
// value whole), then finds the element it was loaded from (the same element under its name:
// another document opened meanwhile, or the element made anew, is refused), writes the fields into
// it, takes the main window's display panels into it, files it again under its name (it moves
// to the end of the store's order), redraws and, while recording, records its "ShowOptions"
// block after the main window's own (both naming it). Nothing changes when a field holds no
// number or the element is gone.
//
//   editors::SmallElementFields f = editors::LoadSmallElement(store, editors::SmallKind::Circle);
//   f.texts[0] = "5";                                  // X
//   if (editors::ApplySmallElement(editors::SmallKind::Circle, f).ok) ...
#include "editors/EditorSupport.h"
#include "engine/EditedElement.h"

#include <QString>

#include <array>

namespace plotwerk {
class ElementStore;
}

namespace editors {

enum class SmallKind { Text, Circle, Line, Point };

// What one member of the family shows.
struct SmallEditorTraits {
    QString type;         // "TXT", "CIR", "LIN", "PNT"
    QString caption;      // "Edit TXT" ...
    QString frame;        // "TXT" ...
    QString nameLabel;    // "Text Name" ...
    bool hasA;            // text size or diameter
    bool hasText;         // the text (Rif) and "IMG..."
    bool hasColour;
};
const SmallEditorTraits& TraitsOf(SmallKind kind);
// The editor of an element type; false for the types these editors do not take.
bool SmallKindOfType(const QString& type, SmallKind* kind);

// Field order: X, Y, Z, I, J, K, A.
constexpr int kSmallFieldCount = 7;
constexpr int kSmallFieldA = 6;

struct SmallElementFields {
    QString name;
    engine::EditedElement element;                      // the element loaded
    std::array<LoadedField, kSmallFieldCount> loaded;   // as loaded (or as picked)
    std::array<QString, kSmallFieldCount> texts;        // as the user left them
    QString text;                                       // Rif of a text element
    QString colour;                                     // the colour as a decimal text
};

// The store's current element in the fields. The text size shows as a whole number (halves to
// the even neighbour); every other number in the load format.
SmallElementFields LoadSmallElement(plotwerk::ElementStore& store, SmallKind kind);

// A picked position (model coordinates, the one across `plane` 0) into the fields: the two
// plane coordinates in the pick format and the third as "0", each remembered whole.
void PutPickedPosition(SmallElementFields& fields, const QString& plane, double x, double y, double z);

enum class SmallApply { Written, NotANumber, Missing };
struct SmallApplyResult {
    SmallApply outcome = SmallApply::Written;
    int badField = -1;   // the first field (0..6) that holds no number
    bool ok() const { return outcome == SmallApply::Written; }
};
// Writes the fields into the element named fields.name of the main window's store (see the
// header comment). Messages are the caller's, except a missing element, which is reported.
SmallApplyResult ApplySmallElement(SmallKind kind, const SmallElementFields& fields);

} // namespace editors
