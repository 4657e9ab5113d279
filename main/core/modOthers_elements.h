#pragma once
// Element routines shared by the windows: a point element with the display defaults, copying
// an element between drawing controls, joining elements, deleting by a name fragment, the
// orientation of two curves and the proposal of a free result name.
#include <QString>
#include <QStringList>

namespace plotwerk {
class ElementStore;
}

namespace modOthers {

// The display defaults of a new element, on the store's current element: visible, points
// shown, every 5th point numbered, amplification 20, general tolerances +0.02 / -0.02.
void SetNewElementDefaults(plotwerk::ElementStore& store);

// Stores a point element ("PNT", no rows) with the display defaults in the document's drawing,
// makes it current and the main window's active element.
void CreatePointElement(const QString& name, double x, double y, double z, double u, double v, double w);

// Copies the rows and properties (not the colour) of an element of `source` into `target` under
// a new name. False, and the target untouched, when the source has no such element.
bool CopyElementFromControl(const QString& sourceName, const QString& newName, plotwerk::ElementStore& source,
                            plotwerk::ElementStore& target);

// Joins the rows of the named elements, in list order, into one element; the properties come
// from the element of the list's entry with index 1. Names the store lacks are skipped.
void MergeElements(plotwerk::ElementStore& store, const QString& resultName, const QStringList& names);

// Deletes every element whose name contains the text (case-sensitive); returns how many.
int DeleteElementsContaining(plotwerk::ElementStore& store, const QString& text);

// True when the last row of curve A is farther from the first row of curve B than A's first
// row is, in the current work plane. False when either is missing or has no rows.
bool StartIsNearerToNext(const QString& nameA, const QString& nameB);

// base, "_" and the smallest n from 1 for which the store holds no element of that name.
// The current element does not change.
QString ProposeName(const plotwerk::ElementStore& store, const QString& base);

// A double click on an element's name in a dialog's list: the element becomes the active one,
// its Visible flag is turned over, the panels show it and the drawing is redrawn without
// zooming. False (nothing changed but the active name) when the store has no such element.
bool ToggleElementVisible(const QString& name);

} // namespace modOthers
