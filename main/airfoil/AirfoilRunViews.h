#pragma once
// Saving the run's views through the main window's views dialog: the view of that name is
// deleted first, so a later run replaces it instead of being refused.
#include <QString>

namespace plotwerk {
class Draw2D;
}

namespace airfoil {

// The axis settings a view keeps, read from and given back to the program's values.
struct RunAxisSettings {
    bool ShowAxis = true, AutoAxis = true;
    double XOri = 0, YOri = 0, XDiv = 10, YDiv = 10;
    static RunAxisSettings Current();
    void Apply() const;
};

// Axis settings of a view by the window's axis mode: 0 automatic axes, 1 axes at the origin
// divided by a tenth of the framed width, 2 no axes. `roundWidthFirst`: the width is rounded to
// a whole number before the tenth is taken (the edge views), otherwise the tenth is rounded;
// both round halves to the even neighbour.
RunAxisSettings RunViewAxes(RunAxisSettings kept, int axisMode, double width, bool roundWidthFirst);

// Hides every element of the store.
void HideAllElements();

// The store's current element drawn at the amplification's absolute value ("Amp"); a negative
// amplification also hides its deviations ("ShowDev" and "HighlightOut" off).
void ShowAmplified(plotwerk::Draw2D& store, double amp);

// Copies the element `source` to `copy` (an element of that name is replaced); false, with
// nothing changed, when the store lacks `source`.
bool CopyRunElement(const QString& source, const QString& copy, bool updateList = true);

// The curve `source` copied to `linear` and developed along the plane's first axis over half
// its perimeter `P`, shown at 3 x `amp` without deviations, points or closing, and zoomed on; then
// the axes are turned off. Returns the axis values from before, to give back once the view is saved.
RunAxisSettings DevelopLinearCurve(const QString& source, const QString& linear, const QString& wpl, double P,
                                   double amp);

// Keeps the six axis values, sets `axes`, deletes and saves the view `name`, and gives the
// kept values back (unless `restoreAxes` is false: the caller gives them back later).
void SaveRunView(const QString& name, const RunAxisSettings& axes, bool restoreAxes = true);

} // namespace airfoil
