#pragma once
// Curves of evenly spaced points along a segment of the work plane (first and last point, or
// first point, direction angle and length), each point with the unit normal at a right angle to
// the segment on the chosen side, spaced by a density or a number of points. Outside recording
// the first point moves to the end of the segment just made, so clicks on Generate build one
// polyline; "No first point" keeps the joints single. Records "GenerateLine"; a replay fills
// the controls and calls OKButton_Click_Macro.
#include "generate/CurveGeneratorDialog.h"

class frmGenAxi : public generate::CurveGeneratorDialog {
    Q_OBJECT
public:
    explicit frmGenAxi(QWidget* parent = nullptr);

    // Opens the dialog over `owner`; it deletes itself when closed.
    static frmGenAxi* Open(QWidget* owner);

    QGroupBox* Frame1;        // name frame
    QLabel* Label5;
    QGroupBox* Frame2;
    QComboBox* Combo1;        // first and last point / first point, angle and length
    QGroupBox* Frame3;
    QLabel* Label1;
    QLineEdit* txtX1;
    QLineEdit* txtY1;
    QComboBox* Combo4;        // source of the first point
    QLabel* Label2;
    QLineEdit* txtX2;         // last point, or angle (degrees)
    QLineEdit* txtY2;         // last point, or length
    QComboBox* Combo5;        // source of the last point
    QComboBox* Combo6;        // density or number of points
    QLabel* labIO;

    void LoadStep(bool fill);
    // The definition chosen: the last point's label and source list follow it.
    void Combo1_Click();
    // The first point from a curve's last row or a point, circle or line's X, Y, Z.
    void Combo4_Click();
    // The last point from a curve's first row or a point, circle or line's X, Y, Z.
    void Combo5_Click();
    // Generate on the controls as they stand; false when nothing was generated (told).
    bool OKButton_Click_Macro();
    bool replayLine(const QString& arg1, const QStringList& args) override;

private:
    void takeSource(QComboBox* list, bool firstRow, QLineEdit* a, QLineEdit* b);
};
