#pragma once
// Dialog of the polar and rectangular copy patterns of the store's current element. OK checks
// the fields of the chosen type (expressions allowed) and the number of copies and points they
// make (CheckPatternCopies: a refusal, or No to the question on a large count, leaves the dialog
// open and records nothing), records "PolarPattern" or "RectPattern" and has RotatePattern or
// RectPattern (CopyPatterns.h) make the copies, then closes.
#include "autoconstruct/PatternSketch.h"
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmPattern : public QDialog {
    Q_OBJECT
public:
    explicit frmPattern(QWidget* parent = nullptr);
    static frmPattern* Open(QWidget* owner);

    QLabel* labType;
    QComboBox* comboType;   // 0 rectangular, 1 polar
    QGroupBox* Frame1;      // rectangular
    QGroupBox* Frame2;      // polar
    autoconstruct::PatternSketch* Frame01; // sketch of the first pattern
    autoconstruct::PatternSketch* Frame02; // sketch of the polar pattern
    QLabel *labNum, *labStep, *labStepX, *labNumX, *labStepY, *labNumY;
    QLineEdit *txtNum, *txtStep, *txtStepX, *txtNumX, *txtStepY, *txtNumY;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    void comboType_Click();
    // True when the copies were made and the dialog closed.
    bool OKButton_Click();
};
