#pragma once
// The wait box of long operations: the caller sets the message in Label1, shows the box
// (modeless, with its own window as owner), lets it paint, works and closes it.
#include <QDialog>

class QLabel;
class QProgressBar;

class frmWait : public QDialog {
    Q_OBJECT
public:
    explicit frmWait(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
};
