#pragma once
// Comparison of a measured curve with its nominal through the engine (function 4): a result
// curve whose points carry the deviations, with the nominal's appearance and tolerance band.
// Comp2D does the work and is what macro replay, the direct-measuring dialog and the
// evaluations call.
#include "engine/EngineCurveDialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;

class frmACNO : public engine::EngineCurveDialog {
    Q_OBJECT
public:
    explicit frmACNO(QWidget* parent = nullptr);

    // Opens the dialog modeless, owned by `owner`, when the current element is a curve.
    static frmACNO* Open(QWidget* owner);

    // Compares `MeaCurve` with `NomCurve` and stores the result as `ResCurve` with the nominal's
    // appearance, deviations shown and connected; current and active afterwards, nothing
    // redrawn. Options: closed, external, material left (any value but 0 is yes), evaluation
    // place and direction (1 nominal, 2 measured), nominal tolerance (0: keep every point).
    // False (user told, document unchanged) when a curve is missing, the engine fails or no
    // point is left to compare; the message then says what became of the points. How many
    // points had no counterpart (their normal missed the other curve, or, beyond an end of an
    // open curve, met it only far beyond their distance from it, through the gap of its seam)
    // and how many reached the tolerance goes to the status bar.
    static bool Comp2D(const QString& NomCurve, const QString& MeaCurve, const QString& ResCurve, int iClosed,
                       int iExternal, int iMaterial, int iEvaPlace, int iEvaDir, double dNomTol);

    QGroupBox* Frame3;
    QLabel* labMeaCurve;
    QLabel* labNomCurve;
    QLabel* labResCurve;
    QLabel* labNomTol;
    QLineEdit*& txtMeaCurve = txtInitCurve;
    QListWidget* comboNomCurve;
    QCheckBox* Check1;            // "Show Advanced"
    QLineEdit* txtNomTol;
    QWidget* advanced;            // the frames shown with "Show Advanced"
    QGroupBox* Frame5;
    QGroupBox* Frame6;
    QRadioButton* optEvaPlace[2]; // Nominal, Measured
    QRadioButton* optEvaDir[2];   // Nominal, Measured
    QPushButton* Command1;        // Cancel

    void Check1_Click();
    void comboNomCurve_Click();
    bool OKButton_Click();
};
