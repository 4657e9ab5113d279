#pragma once
// The angle dimension between two lines (kind 11): the angle of their directions in the work
// plane (0..180) and its supplement, the chosen one shown. A double click on a list reverses
// that line in the document (recorded as "InvertAxis"), which exchanges the two readings.
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace plotwerk {
class Draw2D;
}

class frmDimAng2 : public QDialog {
    Q_OBJECT
public:
    explicit frmDimAng2(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* txtName;
    QListWidget* List1;           // first line
    QListWidget* List2;           // second line
    QPushButton* Command3;        // pick the first line
    QPushButton* Command4;        // pick the second line
    QRadioButton* Option[2];      // the angle, the supplement
    QLineEdit* txtA[2];
    plotwerk::Draw2D* Draw2D1;    // the preview
    QPushButton* Command2;        // OK
    QPushButton* Command1;        // Cancel

    void ProposeName();
    void List_Click(int side);    // 0: List1, 1: List2
    void List_DblClick(int side);
    void Command_Click(int side);
    // True when a dimension was made.
    bool Command2_Click();
    void Draw2D1_MouseDown();
    void DrawPreview();

protected:
    void done(int r) override;

private:
    QListWidget* list(int side) const { return side == 0 ? List1 : List2; }
    // The selected name of a list; empty without a selection.
    QString chosenLine(int side) const;
    bool Loading = false;
};
