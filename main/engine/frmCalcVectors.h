#pragma once
// Normal vectors of a curve through the engine (function 1): the engine may sort the points,
// drop points closer together than a threshold and insert intermediate points, and gives every
// point a unit normal turned to the material side. The dialog gathers the options; Calc2D does
// the work and is what macro replay and the evaluations call.
#include "engine/EngineCurveDialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

class frmCalcVectors : public engine::EngineCurveDialog {
    Q_OBJECT
public:
    explicit frmCalcVectors(QWidget* parent = nullptr);

    // Opens the dialog modeless, owned by `owner`, when the current element is a curve.
    static frmCalcVectors* Open(QWidget* owner);

    // The normals of `InitCurve` stored as `Res` (an element of that name is replaced) with the
    // appearance of `InitCurve`; `Res` becomes current and the active element. Codes: closed,
    // sort, external "Y"/"N", material "L"/"R". False (user told, document unchanged) when
    // `InitCurve` is missing or the engine fails.
    static bool Calc2D(const QString& InitCurve, const QString& Res, const QString& sClosed, double dThreshold,
                       int iIntermediate, const QString& sSOrt, const QString& sExternal, const QString& sMaterial,
                       double dMinLin);
    // Calc2D for a measured scan that must keep every point, in its order: the engine computes the
    // normals without the points closer than `dThreshold` (no sorting, no added points), and every
    // point of `InitCurve` takes the normal there (NormalCarry.h). The same result otherwise.
    static bool Calc2DEveryPoint(const QString& InitCurve, const QString& Res, const QString& sClosed,
                                 double dThreshold, const QString& sExternal, const QString& sMaterial);

    QGroupBox* Frame3;
    QGroupBox* Frame2;
    QLabel* labInitCurve;
    QLabel* labResCurve;
    QLabel* labThreshold;
    QLabel* labIntermediate;
    QPushButton* Command1;        // "="
    QComboBox* txtThreshold;
    QComboBox* txtIntermediate;
    QCheckBox* chkSort;
    QLineEdit* txtMinLin;         // hidden, "0"
    QPushButton* Command2;        // Cancel

    void Command1_Click();
    // True when the normals were computed and the dialog closed.
    bool OKButton_Click();
};
