#pragma once
// The distance dimension between two lines, circles or points: along the first or the second
// axis of the work plane (kinds 6 and 7) or in the plane (kind 10), to a circle's centre or,
// with "+R" / "-R", to its far or near edge. The dialog keeps the first element after each
// dimension, so a chain of distances from one reference needs a new second element only.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmDimDis : public QDialog {
    Q_OBJECT
public:
    explicit frmDimDis(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* txtResCurve;
    QRadioButton* Option1[3];     // first axis, second axis, "2D"
    QListWidget* List1;
    QListWidget* List2;
    QPushButton* Command1;
    QPushButton* Command2;
    QGroupBox* Frame3;            // radius of the first element: "No", "+R", "-R"
    QRadioButton* optAdd[3];
    QGroupBox* Frame4;            // radius of the second element
    QRadioButton* OptAdd1[3];
    QGroupBox* Frame2;            // object snap
    QCheckBox* Check1[3];         // "LIN", "CIR", "PNT"
    QPushButton* CancelButton;
    QPushButton* OKButton;

    void ProposeName();
    void List_Click(int side);    // 0: List1, 1: List2
    void List_DblClick(int side);
    void Command_Click(int side);
    // True when a dimension was made.
    bool OKButton_Click();
    int kind() const;

protected:
    void done(int r) override;

private:
    QListWidget* list(int side) const { return side == 0 ? List1 : List2; }
};
