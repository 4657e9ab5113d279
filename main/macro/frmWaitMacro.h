#pragma once
// The run box of a playing macro: the command being played and its line, a progress bar over
// the macro's lines, Stop and (one command at a time) Next Step. It sits at the top right
// corner of the screen and has no close button: Stop is the way out.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class frmWaitMacro : public QDialog {
    Q_OBJECT
public:
    explicit frmWaitMacro(QWidget* parent = nullptr);

    // Stop: the run stops at the next command (and a single-step wait ends).
    void Command1_Click();
    // Next Step: the waiting command is played.
    void Command2_Click();

    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};
