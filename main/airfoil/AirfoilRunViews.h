#pragma once
// Saving the run's views: the main window hands the run a saver (delete the view of that name,
// then save the drawing as it stands under it) when it starts; without one no view is saved.
#include <QString>

#include <functional>

namespace airfoil {

using RunViewSaver = std::function<void(const QString& name)>;
void SetRunViewSaver(RunViewSaver saver);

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

// Saves the view `name` with the axes as they stand.
void SaveRunViewAsItIs(const QString& name);

// Sets the axes by the mode, saves the view `name` and gives the axes back when `restoreAxes`.
void SaveRunView(const QString& name, int axisMode, double width, bool roundWidthFirst, bool restoreAxes = true);

} // namespace airfoil
