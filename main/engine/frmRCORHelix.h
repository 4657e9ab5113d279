#pragma once
// Probe-radius correction of a transverse profile measured on a helical flank: the points are
// turned along the helix into the plane at their mean Z, get normals there (Calc2D), whose
// normals become those of the helical surface; the points move by the probe radius along them
// and are turned along the helix into the plane Z = ZNom. RCorHelix does the work and is what
// macro replay and the rotor and gear evaluations call.
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmRCORHelix : public QDialog {
    Q_OBJECT
public:
    explicit frmRCORHelix(QWidget* parent = nullptr);

    // Shows the dialog modally in the work plane "XY"; in another plane it says the function
    // works only there. The dialog's result, or -1 when it was not shown.
    static int Open(QWidget* owner);

    // The corrected curve stored as `ResCurve` in the plane Z = `ZNom`, with 3-D normals and
    // the appearance of `InitCurve`; current and active afterwards. `InitCurve` itself ends
    // turned into the plane at its mean Z (unless the result replaces it). Points closer than
    // `MinDist` are dropped by the normals, or with `EveryPoint` kept with the normal there
    // (frmCalcVectors::Calc2DEveryPoint). False (user told, document unchanged) when
    // `InitCurve` is missing or has no points, the lead is 0 or the engine fails.
    static bool RCorHelix(const QString& InitCurve, const QString& ResCurve, double Pitch, double Rad, double ZNom,
                          const QString& sHelixSense, const QString& sMaterial, double MinDist,
                          bool EveryPoint = false);

    QListWidget* txtInitCurve;
    QLineEdit* txtResCurve;
    QPushButton* Command1;        // "="
    QGroupBox* Frame2;            // helix
    QLineEdit* txtPitch;
    QRadioButton* optLR[2];       // Left Helix, Right Helix
    QLabel* ImgHel;
    QGroupBox* Frame1;            // nominal Z
    QLineEdit* txtZNom;
    QGroupBox* Frame3;            // limit for closer points
    QLineEdit* txtMinDist;
    QGroupBox* Frame4;            // radius compensation
    QLineEdit* txtRad;
    QRadioButton* optMatLR[2];    // material left, right
    QLabel* imgMat;
    QLabel* labInitCurve;
    QLabel* labResCurve;
    QPushButton* OKButton;
    QPushButton* CancelButton;
    int imgHelPicture = 0, imgMatPicture = 0;

    void txtInitCurve_Click();
    void optLR_Click();
    void optMatLR_Click();
    void Command1_Click();
    bool OKButton_Click();
};
