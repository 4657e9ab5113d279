#pragma once
// The curve editor: a curve's name, colour, deviation display options and its points in the
// point grid; the other parameters are carried through unchanged.
#include "editors/PointElementWindow.h"

namespace menorvix {
class Jorn_Special_menu;
}

class frmEditCRV : public PointElementWindow {
    Q_OBJECT
public:
    explicit frmEditCRV(QWidget* parent = nullptr);

    QComboBox* Combo2;       // numerical deviations: No, Worst, Each N (A)
    QComboBox* Combo3;       // tolerance value at point: No, 1..n (B)
    QPushButton* Command2;   // pick the point of Combo3
    QPushButton* Command3;   // pick a point for "Add. points"
    QLabel* labRif2;
    menorvix::Jorn_Special_menu* Jorn_Special_menu1;   // draws the grid's menus, no pictures

    void Combo2_Click();
    void Combo3_Click();
    void Command2_Click();
    void Command3_Click();

private:
    int pickNearestPoint();
    bool loading_ = true;
};
