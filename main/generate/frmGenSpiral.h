#pragma once
// A nominal helix about the Z axis through a chosen point element: name, axial pitch, Z max,
// Z min, points per degree and hand. Modeless, records no macro block; works in the "XY" plane
// only. OK calls generate::GenerateSpiral with the field texts and closes the dialog; a refusal
// keeps it open with the fields as typed.
#include <QDialog>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmGenSpiral : public QDialog {
    Q_OBJECT
public:
    explicit frmGenSpiral(QWidget* parent = nullptr);

    // Opens the dialog over `owner` at the screen's top-left corner; it deletes itself when
    // closed. In another plane than "XY" it says so and closes again (nullptr).
    static frmGenSpiral* Open(QWidget* owner);

    QGroupBox* Frame2;          // source point
    QListWidget* List1;         // the "PNT" elements
    QGroupBox* Frame1;
    QLineEdit* txtResName;
    QLineEdit* txtPitch;
    QLineEdit* txtZMax;
    QLineEdit* txtZMin;
    QLineEdit* txtDens;
    QRadioButton* Option1[2];   // right, left
    QPushButton* OKButton;
    QPushButton* CancelButton;

    // False (told) when the work plane is not "XY".
    static bool PlaneAccepted();
    // Generates with the fields; true (and the dialog closes) when the helix was made.
    bool OKButton_Click();

private:
    void ProposeResName();
};
