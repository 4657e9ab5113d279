#pragma once
// The simulator's window: the open part programs, the command list of the one picked, the
// machine position and the part model.
#include <QWidget>

class QLabel;
class QListWidget;
class QTableWidget;

namespace meridel::sim {

class SimCore;

class frmMeridelSim : public QWidget {
public:
    explicit frmMeridelSim(SimCore& core, QWidget* parent = nullptr);
    // Shows the core's state anew.
    void Refresh();
    // Places the window in the middle of the free area of the screen it opens on (the one under
    // the pointer), made smaller where that area is smaller than the window.
    void PlaceCentred();

private:
    void showCommands();

    SimCore& core_;
    QListWidget* lstPrograms;
    QTableWidget* grdCommands;
    QLabel* labModel;
};

} // namespace meridel::sim
