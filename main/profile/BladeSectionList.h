#pragma once
// What the blade tool dialogs share: places in twips, the list of the document's curves with
// the current element preselected, and the preview of the selected ones.
#include <QRect>

class QListWidget;

namespace plotwerk {
class Draw2D;
}

namespace blade {

// A place given in twips as a widget rectangle (15 twips to a pixel).
inline QRect BladeDialogTwips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// The document's "CRV" elements in store order; the store's current element is selected and current.
void FillSectionList(QListWidget& list);
// The selected sections copied into the preview and drawn, the fitted window scaled by `widen`;
// true when sections were drawn.
bool RefreshSectionPreview(plotwerk::Draw2D& preview, const QListWidget& list, double widen = 1);

} // namespace blade
