#pragma once
// The simulator's window: the open part programs, the command list of the one picked, the
// machine position and the part model; "Open part program..." opens a program file or, when
// the name chosen is new, creates it.
#include <QWidget>

class QLabel;
class QPushButton;
class QListWidget;
class QTableWidget;

namespace meridel::sim {

class SimCore;

class frmMeridelSim : public QWidget {
public:
    explicit frmMeridelSim(SimCore& core, QWidget* parent = nullptr);
    // Shows the core's state anew.
    void Refresh();
    // Opens the program file, or creates it when missing; the text says which, or names the
    // path and why it failed. False on failure (nothing opened).
    bool OpenProgramFile(const QString& path, QString* text);
    void cmdOpen_Click();
    // Places the window in the middle of the free area of the screen it opens on (the one under
    // the pointer), made smaller where that area is smaller than the window.
    void PlaceCentred();

private:
    void showCommands();

    SimCore& core_;
    QListWidget* lstPrograms;
    QTableWidget* grdCommands;
    QLabel* labModel;
    QPushButton* cmdOpen;
};

} // namespace meridel::sim
