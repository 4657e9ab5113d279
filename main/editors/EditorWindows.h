#pragma once
// Opening the element editors from the main window. Each editor window exists once: opening it
// again while it is open brings the open one forward without loading it anew.
class QWidget;

namespace editors {

// "Edit object ...": the editor of the active element's type ("CRV" the curve editor, "TXT",
// "CIR", "LIN", "PNT" their own editors, "DIM" none (the main window has the dimension
// editor), any other type the point-list editor). Nothing for an empty document.
void OpenEditObject(QWidget* owner);
// "Edit points ...": the point-list editor on the active element, whatever its type.
void OpenEditPoints(QWidget* owner);

} // namespace editors
