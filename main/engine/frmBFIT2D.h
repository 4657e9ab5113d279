#pragma once
// Best fit of a measured curve onto a nominal one through the engine (function 6): the shift
// along the work plane's two axes and the rotation about its origin, each allowed or held. The
// moved curve is stored as the result with its deviations, and the movement in the hidden
// best-fit element "<result>_BF". The workers are what macro replay and the evaluations call.
#include "engine/BestFitElement.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmBFIT2D : public QDialog {
    Q_OBJECT
public:
    explicit frmBFIT2D(QWidget* parent = nullptr);

    // Shows the dialog modally, owned by `owner`, when the current element is a curve; the
    // dialog's result, or -1 when it was not shown.
    static int Open(QWidget* owner);

    // Moves `InitCurve` onto `MeaName` and stores it as `ResCurve` (current and active
    // afterwards) with the appearance of `InitCurve` and deviations, tolerances hidden; writes
    // the best-fit element and, outside a macro run, shows the movement. Flags: exactly 1 means
    // yes. Metod 0 points to curve, 1 point to point (equal point counts needed), another value
    // the engine's default. `progress` (optional) shows "Performing calculations..." as its
    // caption while the engine runs; `result` (optional) receives the run's result for the
    // readers below. False (user told, document unchanged) on any failure.
    static bool BestFit(const QString& ResCurve, const QString& MeaName, const QString& InitCurve, int Closed,
                        int xshift, int yshift, int Rot, int Metod, QWidget* progress = nullptr,
                        engine::ResultFile* result = nullptr);
    // The readers of a fit's movement take the result of the call that made it (never a result
    // file another run may have left since) and find nothing in another function's result.
    // Shows the movement outside a macro run and writes the best-fit element of `ResCurve`.
    // False (nothing written) when the result holds no best-fit movement.
    static bool ShowBFData(const QString& ResCurve, const engine::ResultFile& result);

    // Fit into the tolerance band of `MeaName`: the mean of the fits onto the band's upper and
    // lower edge, recorded in the best-fit element; a copy of `InitCurve` moved by it is stored
    // as `ResCurve`. Always points to curve.
    static bool BestFitTB(const QString& ResCurve, const QString& MeaName, const QString& InitCurve, int Closed,
                          int xshift, int yshift, int Rot, QWidget* progress = nullptr);
    // The fit with the curves the other way round (`MeaName` moved onto `InitCurve`); a copy of
    // `InitCurve` moved by that movement is stored as `ResCurve`.
    static bool BestFit1(const QString& ResCurve, const QString& MeaName, const QString& InitCurve, int Closed,
                         int xshift, int yshift, int Rot, int Metod, QWidget* progress = nullptr);
    // The best-fit element of the reverse movement (-A, -B, -C) of the fit.
    static bool ShowBFData1(const QString& ResCurve, const engine::ResultFile& result);
    // The movement of the fit; false when the result holds none.
    static bool GetBFData(const engine::ResultFile& result, double& Xoff, double& Yoff, double& rotat);

    QGroupBox* Frame3;
    QGroupBox* Frame1;
    QLabel* labMeaName;
    QLabel* labInitCurve;
    QLabel* labResCurve;
    QLineEdit* txtInitCurve;
    QListWidget* comboMeaName;
    QLineEdit* txtResCurve;
    QPushButton* cmdEqual;
    QComboBox* Combo1;
    QCheckBox* chkClosed;
    QCheckBox* chkXShift;
    QCheckBox* chkYShift;
    QCheckBox* chkRot;
    QLabel* Image[8];             // Image1 .. Image7 (index 0 unused)
    QPushButton* OKButton;
    QPushButton* Command1;        // Cancel

    void comboMeaName_Click();
    void Combo1_Click();
    void chkXShift_Click();
    void chkYShift_Click();
    void chkRot_Click();
    void cmdEqual_Click();
    bool OKButton_Click();

private:
    static bool showMovement(const QString& ResCurve, const engine::BestFitMove& move, bool reverse);
};
