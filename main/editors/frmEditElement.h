#pragma once
// The editor window of a text, circle, line or point element: the element's position, vector
// and by type its diameter or text size, its text or its colour, by value or by a click on the
// drawing. Opened on the main window's current element; writes only into that element, found
// by the name it was opened on. frmEditTXT, frmEditCIR, frmEditLIN and frmEditPNT are its
// four members.
#include "editors/SmallElementEdit.h"

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmEditElement : public QDialog {
    Q_OBJECT
public:
    frmEditElement(editors::SmallKind kind, QWidget* parent);
    ~frmEditElement() override;

    editors::SmallKind kind() const { return kind_; }

    QGroupBox* Frame1;
    QLabel* labName;
    QLineEdit* txtName;
    QLineEdit* txtX;
    QLineEdit* txtY;
    QLineEdit* txtZ;
    QLineEdit* txtI;
    QLineEdit* txtJ;
    QLineEdit* txtK;
    QLineEdit* txtA;          // diameter or text size; hidden for lines and points
    QLineEdit* txtTXT;        // text editor only
    QPushButton* Command1;    // "IMG...", text editor only
    QPushButton* cmdColor;    // not in the text editor
    QLineEdit* comboColor;    // hidden: the colour as a decimal number
    QFrame* Shape1;           // colour swatch
    QPushButton* comChangePos;
    QPushButton* Command3;    // OK
    QPushButton* Command2;    // Cancel

    // Checks, writes the element, records the block; false (window open, element unchanged)
    // when a field holds no number or the element is gone.
    bool ApplyElementFields();
    void Command3_Click();     // OK
    void Command2_Click();     // Cancel
    void cmdColor_Click();
    void Command1_Click();     // "IMG..."
    void comChangePos_Click(); // position pick

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* field(int k) const;
    void release();

    editors::SmallKind kind_;
    editors::SmallElementFields fields_;
    bool picking_ = false;
    bool released_ = false;
};
