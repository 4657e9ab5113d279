#pragma once
// File > Export Points > Circular Interpolation Path (CAM): the points of a circle and the step,
// closed or open, the word form; a save dialog, a question before "_CAM" files are replaced,
// then exports::ExportCamPath on the current element's points with the engine's circle fit.
// Not recorded as a macro. Invalid numbers show "G34"; a failure names the arc and why.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmExportG2 : public QDialog {
    Q_OBJECT
public:
    explicit frmExportG2(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QLabel* Label2;
    QLineEdit* Text1;            // N
    QLabel* Label3;
    QLineEdit* Text2;            // S
    QCheckBox* Check1;           // closed path
    QGroupBox* Frame3;
    QLabel* Label1;
    QComboBox* Combo1;           // "G2X#Y#R#", "G02X#Y#R#I#J#"
    QGroupBox* Frame2;
    QLabel* Label4;
    QComboBox* Combo2;           // "Single Arcs"
    QPushButton* OKButton;
    QPushButton* CancelButton;

    // False after a refusal, a cancelled file dialog or question, or a failure.
    bool OKButton_Click();

private:
    QString curve_;
};
