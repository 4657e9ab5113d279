#pragma once
// The about box: the program's picture, its version and the credit of the engine's libraries.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class frmInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmInfo(QWidget* parent = nullptr);

    // "Zolvane version " and major.minor.revision, without leading zeros.
    static QString VersionText(int major, int minor, int revision);
    static QString VersionText();

    QLabel* Image1 = nullptr;
    QFrame* Shape1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* OKButton = nullptr;
};
