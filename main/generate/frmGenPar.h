#pragma once
// Curves from six formulas in N (X, Y, Z and the normal I, J, K), N running from a start to an
// end value in steps; a library of twelve formula pairs fills X and Y, shows a sketch and names
// the parameters, which "Substitute" puts into the formulas as typed. The dialog is modal and
// stays open after each Create; a name that exists extends that curve. Records the
// "GenerateParametric" block; a replay fills the fields and calls OK_Bitton_click_macro.
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmGenPar : public QDialog {
    Q_OBJECT
public:
    explicit frmGenPar(QWidget* parent = nullptr);

    // Opens the dialog over `owner`, modal; it deletes itself when closed.
    static frmGenPar* Open(QWidget* owner);

    QGroupBox* Frame1;          // parameters
    QComboBox* Combo2;          // curve name (editable), the curves of the document listed
    QLineEdit* txtStartI;
    QLineEdit* txtEndI;
    QLineEdit* txtStepI;
    QGroupBox* Frame2;          // expressions
    QComboBox* ComboX;
    QComboBox* ComboY;
    QComboBox* ComboZ;
    QComboBox* ComboU;
    QComboBox* ComboV;
    QComboBox* ComboW;
    QGroupBox* Frame3;          // library
    QComboBox* ComboLib;
    QLabel* L1;
    QLabel* L2;
    QLabel* L3;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QPushButton* Command1;      // substitute
    QLabel* Image1;
    QPushButton* OKButton;      // create
    QPushButton* CancelButton;  // close

    // "CRV_" and the first free number into the name field; the current element stays.
    void ProposeCurveName();
    // Library entry k into the formulas, its sketch and its parameter slots.
    void ComboLib_Click(int k);
    // The parameter values into the X, Y, Z formulas, verbatim and case-sensitive.
    void Command1_Click();
    // Create on the fields as they stand, as the button does (recorded while recording). False
    // when nothing was made because of a refusal (told; under a macro run the abort flag).
    bool OK_Bitton_click_macro();

private:
    QComboBox* formulaField(QWidget* parent, const QString& text);
};
