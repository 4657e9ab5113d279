#pragma once
// Extreme points of the curve that is current when the dialog opens: by directions (four check
// boxes, captions by work plane) or by reference (nearest and farthest point from a point or
// circle of List1). OK checks the result names, records "Activate" and "FindExtPntCSY" or
// "FindExtPntREF" and has the worker build the points on that curve, then closes.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class frmFGEX2D : public QDialog {
    Q_OBJECT
public:
    explicit frmFGEX2D(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* txtResName;
    QLabel* labType;
    QComboBox* Combo1;          // 0 by directions, 1 by reference
    QWidget* Frame2[2];         // the pages of the two modes
    QCheckBox* Option1[4];      // the four directions (right, left, top, bottom)
    QCheckBox* Check1[2];       // nearest, farthest
    QListWidget* List1;         // reference points and circles
    QPushButton* OKButton;
    QPushButton* Command1;      // Cancel

    void Combo1_Click();
    void List1_Click();
    void List1_DblClick(QListWidgetItem* item);
    // True when the points were built.
    bool OKButton_Click();
    const QString& curveName() const { return curve_; }

private:
    QString curve_;   // the current element at opening
};
