#pragma once
// Curves of evenly spaced points on a circle or an arc of the work plane (centre, radius, start
// and end angle in degrees; from the start angle to the end angle), each point with the radial
// unit normal away from the centre or towards it, spaced by a density or a number of points.
// Points are appended to a curve of that name when it exists; outside recording the fields stay,
// so several arcs can go into one curve. Records "GenerateCircle"; a replay fills the controls
// and calls OKButton_Click_Macro.
#include "generate/CurveGeneratorDialog.h"

class frmGenCir : public generate::CurveGeneratorDialog {
    Q_OBJECT
public:
    explicit frmGenCir(QWidget* parent = nullptr);

    // Opens the dialog over `owner`; it deletes itself when closed.
    static frmGenCir* Open(QWidget* owner);

    QGroupBox* Frame3;        // name frame
    QLabel* Label5;
    QGroupBox* Frame1;
    QComboBox* Combo1;        // kind of definition
    QGroupBox* Frame2;
    QLabel* Label1;
    QLineEdit* txtX;
    QLineEdit* txtY;
    QComboBox* Combo4;        // source of the centre
    QLabel* Label2;
    QLineEdit* txtR;
    QPushButton* Command1;    // "/ 2"
    QLabel* Label3;
    QLineEdit* txtSA;
    QLineEdit* txtEA;
    QComboBox* Combo5;        // density or number of points
    QLabel* labIO;

    // Fields back to their defaults, lists refilled, a new name proposed, a block opened while
    // recording; `fill` also fills the fixed lists (first load).
    void LoadStep(bool fill);
    // The centre from the chosen element: a curve's last row, a point, circle or line's X, Y, Z.
    void Combo4_Click();
    // Halves a radius that is a plain number.
    void Command1_Click();
    // Generate on the controls as they stand; false when nothing was generated (told).
    bool OKButton_Click_Macro();
    bool replayLine(const QString& arg1, const QStringList& args) override;
};
