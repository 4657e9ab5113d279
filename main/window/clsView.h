#pragma once
// A saved view of the main drawing: its scale and offsets, work plane, axis and grid settings
// and Y amplification, and one record per element of the document with the element's display
// flags, parameters, references and colour, matched to elements by name. The values are those
// the document file keeps (document::SavedView); this class adds taking and giving back the
// element records.
//
// A recall brings back how the elements were shown (flags, amplification, tolerances, colour);
// an element moved, re-fitted or edited since keeps its parameters and references, and an
// element the view has no record of is left as it is (hidden when the view is printed).
#include "document/ViewStore.h"

namespace plotwerk {
class ElementStore;
}

class clsView : public document::SavedView {
public:
    clsView() = default;
    explicit clsView(document::SavedView saved) : document::SavedView(std::move(saved)) {}

    // Appends a record for every element of the store; the current element does not change.
    void SaveElementProps(const plotwerk::ElementStore& store);
    // Gives each element that has a record its recorded display properties and colour. Records
    // of elements no longer in the store are skipped. Each restored element is made current
    // in turn; a caller that needs another one current looks it up afterwards. With
    // hideUnrecorded (a view printed in a report field) an element made after the view was saved
    // is hidden, so the field shows what the view showed.
    void RestoreElementProps(plotwerk::ElementStore& store, bool hideUnrecorded = false) const;
};
