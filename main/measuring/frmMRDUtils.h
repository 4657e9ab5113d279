#pragma once
// The two insertions of a call-back into the active part program:
//   frmMRDUtils1 "Insert ZL recall": an external command that starts Zolvane (optionally with a
//     macro of the "Macro" folder), or the recall script with the macro and seven values taken
//     from the part program's type-195 texts; closes after inserting.
//   frmMRDUtils2 "Insert ScanToCSV recall": the script that saves the chosen scans to a CSV
//     file in a column format or to a Travex file; stays open for more.
// A failure of the measuring software is reported and nothing more happens.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmMRDUtils1 : public QDialog {
    Q_OBJECT
public:
    explicit frmMRDUtils1(QWidget* parent = nullptr);
    ~frmMRDUtils1() override;

    QRadioButton* Option1[2];
    QGroupBox* Frame1;
    QCheckBox* Check1;
    QListWidget* File1;
    QGroupBox* Frame2;
    QLabel* labPartName;
    QLabel* labDrawing;
    QLabel* labOrder;
    QLabel* labPartNumber;
    QLabel* labOperator;
    QLabel* labNote;
    QLabel* Label1;
    QComboBox* comboPartName;
    QComboBox* comboDrawing;
    QComboBox* comboOrder;
    QComboBox* comboPartNumber;
    QComboBox* comboOperator;
    QComboBox* comboNote;
    QComboBox* comboName;
    QPushButton* CancelButton;
    QPushButton* OKButton;

    void Option1_Click();
    // Inserts the command; false when the measuring software failed (reported).
    bool OKButton_Click();
};

class frmMRDUtils2 : public QDialog {
    Q_OBJECT
public:
    explicit frmMRDUtils2(QWidget* parent = nullptr);
    ~frmMRDUtils2() override;

    QListWidget* List1;
    QGroupBox* Frame2;
    QRadioButton* Option1[2];
    QLabel* Label2;
    QLineEdit* Text1;
    QLabel* Label1;
    QComboBox* Combo1;
    QPushButton* CancelButton;
    QPushButton* OKButton;

    void Option1_Click();
    bool OKButton_Click();
};
