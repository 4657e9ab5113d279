#pragma once
// What the runout and pitch dialogs share: places in twips, the document's lists of curves and
// of reference elements, and the centre of a reference element in the work plane.
#include <QRect>
#include <QString>
#include <QStringList>

#include <utility>

class QComboBox;

namespace plotwerk {
class ElementStore;
}

namespace gearpitch {

// A place given in twips as a widget rectangle (15 twips to a pixel).
inline QRect DialogTwips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// The document's "CRV" elements and its "CIR" and "PNT" elements in store order, and the name
// of the element current before the walk (current again afterwards).
struct DocumentLists {
    QStringList curves, references;
    QString current;
};
DocumentLists ListDocumentElements();
// Fills a source list with the curves and chooses the current one (its change handler runs
// then only); another current element chooses none.
void FillSourceList(QComboBox& list, const DocumentLists& lists);

// The centre (X, Y, Z parameters) of the current element in the two coordinates of the plane:
// "XY" X and Y, "YZ" Y and Z, "ZX" Z and X.
std::pair<double, double> CentreInPlane(plotwerk::ElementStore& store, const QString& plane);

} // namespace gearpitch

namespace plotwerk {
class Draw2D;
}

namespace gearpitch {

struct PitchCurves;

// Puts the pitch curves into a dialog's control as "fp" and "Fp" and draws them on its screen:
// fp in the upper half, Fp in the lower, each labelled at its top left corner. The circular
// layout uses frame "A" (defined at load) and "B"; the linear one "A1", "A2", "B1", "B2".
// The two label values are returned.
std::pair<double, double> ShowPitchPreview(plotwerk::Draw2D& d, PitchCurves&& curves, bool linear);

// The number in an amplification field, or `last` when it holds none.
double PreviewAmplification(const QString& text, double last, bool expression);

} // namespace gearpitch
