#pragma once
// Import of a screw-compressor rotor's transverse profile from a RAB file, with the lead and
// the helix hand that turn the profile's normals into those of the helical flank. LoadRab does
// the import.
#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmLoadRAB : public QDialog {
    Q_OBJECT
public:
    explicit frmLoadRAB(QWidget* parent = nullptr);

    // Shows the dialog modally; its result.
    static int Open(QWidget* owner);

    // Reads the profile into a visible curve with connected points named after the file
    // (without folder and extension; an element of that name is replaced), makes it current
    // and active, turns its normals into helix normals for the lead (LeadIsLeft 1: left hand)
    // and rebuilds the element tree. 1 when imported; 0, reported ("MERRM06") and the document
    // unchanged, when the file cannot be read or a point line is not three numbers at its end.
    static int LoadRab(const QString& fn, double Lead, int LeadIsLeft);

    // The file dialog; the path goes into labFileName. False (label emptied) when cancelled.
    bool ChooseFile();

    QGroupBox* Frame1;          // "Parameters"
    QLabel* labFileName;
    QPushButton* Command1;      // chooses the file
    QRadioButton* Option1[2];   // "Helix LEFT", "Helix Right"
    QLabel* labLead;
    QLineEdit* txtLead;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    void Command1_Click();
    // Imports with the fields and closes; a lead that is not a number is refused ("G35") and
    // the dialog stays open. False when nothing was imported.
    bool OKButton_Click();
};
