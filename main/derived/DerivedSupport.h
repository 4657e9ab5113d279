#pragma once
// What the derived workers and dialogs share: reading an element by name (a missing one is
// reported, under a macro run with the abort flag and no box), the refusal of an empty result
// name, the check of result names before a dialog builds, the name proposal that counts the
// derived results of a name, and storing a constructed line.
#include "drawcontrol/Point.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace plotwerk {
class ElementStore;
struct PlaneAxes;
}

namespace derived {

// X, Y, Z into x, y, z and U, V, W into U, V, w of `values`; the diameter "A" when asked for.
// False, reported, when the document has no element of that name.
bool ReadElementValues(const QString& name, plotwerk::Point& values, double* diameter = nullptr);
// True when every name is in the document; the first missing one is reported.
bool ElementsExist(const QStringList& names);
// True when every element named is of one of the types the construction's dialog lists
// (engine::ElementTypesListed; the first other one is reported naming `construction`).
bool ElementsListed(std::initializer_list<QString> names, const QStringList& types, const QString& construction);

// The axes of the current work plane; reported and nullptr for an unknown plane word.
const plotwerk::PlaneAxes* CurrentPlaneAxes();

// An empty result name is refused with "G23", one that would not read back as written with
// "NAME01" (engine::AcceptNewName); both reported.
bool ResultNameGiven(const QString& name);
// Before a dialog records and builds: every result name is given and recordable, and the
// elements that already bear one of them may be replaced (the user's answer to "REPL01"; no
// question while a macro runs). False when any is refused.
bool AcceptResultNames(const QStringList& names);

// base, "_" and the smallest n from 1 such that no element is named base_n nor begins with
// base_n followed by "_" (so the points "PNT_1_XMax" of an earlier run keep PNT_1 taken).
QString ProposeCountedName(const plotwerk::ElementStore& store, const QString& base);

// Stores a constructed line element: position (x, y, z) and direction (u, v, w), the display
// of a new element with the points shown (pointsShown) or hidden and connected, the default
// line colour. An element of that name is replaced by the new one at the end of the document.
void StoreLineElement(plotwerk::ElementStore& store, const QString& name, const plotwerk::Point& geometry,
                      bool pointsShown);

} // namespace derived
