#pragma once
// Three-lobed polygon profiles C3 to C10 with zone tolerances: a size fills Dm and 2e, the
// fields give the points per degree, inner or outer contour, the zone width A and the two
// tolerance bands. Modeless, records no macro block of its own; OK generates the profile
// (generate::GenerateRoder) and closes the dialog, a refused field keeps it open.
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmGenRoder : public QDialog {
    Q_OBJECT
public:
    explicit frmGenRoder(QWidget* parent = nullptr);

    // Opens the dialog over `owner`, modeless; it deletes itself when closed.
    static frmGenRoder* Open(QWidget* owner);

    QGroupBox* Frame1;          // polygon data
    QComboBox* comboTyp;
    QLineEdit* txtDm;
    QLineEdit* txtE;
    QLineEdit* txtDens;
    QRadioButton* Option1[2];   // "Int", "Ext"
    QGroupBox* Frame2;          // tolerances
    QLineEdit* txtA;
    QLineEdit* txtt1;
    QLineEdit* txtt2;
    QLineEdit* txtt3;
    QLineEdit* txtt4;
    QLabel* Image1;             // Dm and 2e on the profile
    QLabel* Image2;             // the zones A and where t1 to t4 apply
    QPushButton* OKButton;
    QPushButton* CancelButton;

    // Dm and 2e of the size at `index` of the list into their fields.
    void comboTyp_Click(int index);
    // Checks the fields in order (the first that is no number is told with "G35", selected and
    // focused) and generates; true when the profile was made (the dialog has closed then).
    bool OKButton_Click();
    // The public entry of the generation with the dialog's parameters: e is the double
    // eccentricity 2e as typed.
    bool GenerateRoder(double Dm, double e, double Dens, bool Internal, double a, double T1, double T2, double t3,
                       double t4);
};
