#pragma once
// What the dimension and label workers share: where the label goes, what an insert came to,
// and the checks every worker makes before it changes the store (a name to write under, the
// references present, an existing element replaced only when the user agrees).
#include <QString>

namespace dimensions {

// The label's position in model coordinates and the normal of the work plane it was placed in.
struct LabelPlace {
    double x = 0, y = 0, z = 0;
    double u = 0, v = 0, w = 1;
};

// The place (0, 0, 0) with the normal of the current work plane.
LabelPlace OriginOfWorkPlane();

enum class Inserted {
    Yes,      // written under its name
    Refused,  // reported (missing reference, reference of another type, curve without points,
              // empty name) or declined; the store is unchanged
};

// Checks before a worker writes `name` from the references `refs` (empty ones skipped):
// an empty name is refused ("G23"), a reference the store lacks is reported, and an existing
// element of `name` is replaced only after the question "REPL01" outside macro runs, unless
// the caller has asked already (`replaceAsked`). Reports go through engine::ReportFailure.
bool MayWrite(const QString& name, std::initializer_list<QString> refs, bool replaceAsked);
// The question "REPL01" for an existing element of that name; true without a question when
// there is none or a macro runs.
bool MayReplace(const QString& name);

// The end of a worker called with FinishIt: the element becomes the active one and the main
// window rebuilds its tree and redraws.
void FinishInsert(const QString& name);

// A double click on an element in a dialog's list: it becomes the active element, its Visible
// flag turns over, the main window shows its flags and redraws.
void ToggleVisible(const QString& name);

} // namespace dimensions
