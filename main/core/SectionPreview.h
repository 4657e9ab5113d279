#pragma once
// The small drawing of a dialog that shows the curves chosen in its list(s). It never changes
// the document: the chosen curves are copied (CopyElementFromControl) into the dialog's own
// drawing and drawn there, framed with equal scales in the current work plane.
//   - single-list form: every selected curve is copied under its own name at each refresh and
//     drawn blue;
//   - paired form: the list handlers copy the chosen curves under two fixed names (copyPair),
//     the refresh draws the first green and the second blue.
// With nothing chosen the preview shows "No Data".
#include <QString>
#include <QStringList>

namespace plotwerk {
class Draw2D;
}

namespace core {

class SectionPreview {
public:
    explicit SectionPreview(plotwerk::Draw2D& preview) : preview_(preview) {}

    // Screen output, frame "A" centred at 90 % of the control, window -100..100 on both axes,
    // the user's background colour.
    void SetUp();

    // Single-list form. `anyCurrent`: the list has a current item; `selected`: the selected
    // names in list order. A name the document lacks is left out. `widen` scales the fitted
    // window about its centre. True when curves were drawn (the window is theirs).
    bool RefreshSingle(bool anyCurrent, const QStringList& selected, const QString& workPlane, double widen = 1);

    // Paired form: a list's chosen curve copied from the document under `copyName`, made
    // visible; false when the document has no such element.
    bool CopyChosen(const QString& documentName, const QString& copyName);
    // `anyChosen`: either list has a current item; `first`, `second` the fixed copy names.
    void RefreshPaired(bool anyChosen, const QString& first, const QString& second, const QString& workPlane);
    // One copy `name` in `colour`, framed so that the work plane's origin is always inside.
    void RefreshWithOrigin(bool chosen, const QString& name, int colour, const QString& workPlane);

private:
    void noData();
    // The work-plane box (first-axis min, max, second-axis min, max) of a copy; false when it
    // is missing or has no points.
    bool planeBox(const QString& name, const QString& workPlane, double box[4]);
    void drawCopy(const QString& name, int colour, const QString& workPlane);

    plotwerk::Draw2D& preview_;
};

} // namespace core
