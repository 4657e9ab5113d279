#pragma once
// The viewer's About box.
#include <QDialog>

class QLabel;
class QPushButton;

namespace curve {

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    QLabel* imgIcon;
    QLabel* lblVersion;
    QLabel* lblCopyright;
    QPushButton* cmdOK;
};

} // namespace curve
