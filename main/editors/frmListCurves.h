#pragma once
// The point-list editor: any element in its raw form (type, name, the twelve parameters, the
// references, the colour) and its points in the point grid, with a position pick for X, Y, Z.
#include "editors/PointElementWindow.h"

class frmListCurves : public PointElementWindow {
    Q_OBJECT
public:
    explicit frmListCurves(QWidget* parent = nullptr);

    QPushButton* comChangePos;
    // Takes X, Y, Z from a click on the drawing (rubber line from the element's position).
    void comChangePos_Click();
};
