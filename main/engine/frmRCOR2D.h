#pragma once
// Probe-radius correction through the engine (function 3): every point of a curve moved by an
// offset along its normal, the normals turned to the material side first. RadCor2D does the
// work and is what macro replay and the evaluations call.
#include "engine/EngineCurveDialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;

class frmRCOR2D : public engine::EngineCurveDialog {
    Q_OBJECT
public:
    explicit frmRCOR2D(QWidget* parent = nullptr);

    // Opens the dialog modeless, owned by `owner`, when the current element is a curve.
    static frmRCOR2D* Open(QWidget* owner);

    // `InitCurve` corrected by `dRad` stored as `Res` with the appearance of `InitCurve`; `Res`
    // becomes current and active; nothing is redrawn. False (user told, document unchanged)
    // when `InitCurve` is missing or the engine fails.
    static bool RadCor2D(const QString& InitCurve, const QString& Res, const QString& sClosed, const QString& sSOrt,
                         double dRad, const QString& sExternal, const QString& sMaterial);

    QGroupBox* Frame3;
    QGroupBox* Frame1;
    QLabel* labInitCurve;
    QLabel* labResCurve;
    QLabel* labRad;
    QPushButton* Command1;        // "="
    QLineEdit* txtRad;
    QPushButton* Command2;        // "/ 2"
    QCheckBox* chkSort;
    QPushButton* Command3;        // Cancel

    void Command1_Click();
    void Command2_Click();
    bool OKButton_Click();
};
