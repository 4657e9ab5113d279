#pragma once
// What the curve editor and the point-list editor share: the element's name, type, twelve
// parameters, references and colour as fields, the point grid, OK and Cancel. Opened on the
// main window's active element; OK writes only the element it was opened on (found by name).
#include "editors/PointElementEdit.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace editors {
class PointGridPanel;
}

class PointElementWindow : public QDialog {
    Q_OBJECT
public:
    ~PointElementWindow() override;

    QGroupBox* Frame1;
    QLabel* labName;
    QLineEdit* txtName;
    QLineEdit* txtInitCurve;     // hidden: the name at load
    QComboBox* Combo1;           // type
    QLineEdit* txtX;
    QLineEdit* txtY;
    QLineEdit* txtZ;
    QLineEdit* txtI;
    QLineEdit* txtJ;
    QLineEdit* txtK;
    QLineEdit* txtA;
    QLineEdit* txtB;
    QLineEdit* txtC;
    QLineEdit* txtD;
    QLineEdit* txtE;
    QLineEdit* txtF;
    QLineEdit* txtRif1;          // Rif
    QLineEdit* txtRif2;          // Rif1
    QPushButton* Command1;       // colour
    QLineEdit* comboColor;       // hidden: the colour as a decimal number
    QFrame* Shape1;
    editors::PointGridPanel* grid;
    QPushButton* butOK;
    QPushButton* butClose;

    // Checks and writes; false (window open, document unchanged) when refused.
    bool butOK_Click();
    void Command1_Click();

protected:
    PointElementWindow(editors::PointEditor editor, QWidget* parent);
    void closeEvent(QCloseEvent* event) override;
    QLineEdit* paramBox(int k) const;
    QGridLayout* fieldGrid;
    editors::PointElementFields fields_;

private:
    void release();
    editors::PointEditor editor_;
    bool released_ = false;
};
