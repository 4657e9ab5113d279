#pragma once
// What the blade tool dialogs with one section list share: the list of the document's curves
// with the current element preselected, and the preview of the selected ones.
class QListWidget;

namespace plotwerk {
class Draw2D;
}

namespace blade {

// The document's "CRV" elements in store order; the store's current element is selected and current.
void FillSectionList(QListWidget& list);
// The selected sections copied into the preview and drawn, the fitted window scaled by `widen`;
// true when sections were drawn.
bool RefreshSectionPreview(plotwerk::Draw2D& preview, const QListWidget& list, double widen = 1);

} // namespace blade
