#pragma once
// A curve scanned on a helical surface around an axis turned into one axial section: each
// point rotated about the axis into the half-plane and moved along the axis by the share of
// the pitch its rotation corresponds to, then normals through the engine (Calc2D) given the
// helix direction, optionally offset by a probe radius, and turned into the target half-plane.
// RotateToPlane does the work and is what macro replay calls.
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmADJCYL : public QDialog {
    Q_OBJECT
public:
    explicit frmADJCYL(QWidget* parent = nullptr);

    // Shows the dialog (it stays open for further runs).
    static frmADJCYL* Open(QWidget* owner);

    // The section of `SourceName` stored as `ResName` with the source's appearance, current and
    // active afterwards, the tree rebuilt. `RotAxis` "X", "Y" or "Z"; `HelixHand` "L" left,
    // anything else right; `PlaneAngle` in degrees about the axis; `sMaterial` "L"/"R";
    // `PrbRad` not 0 moves the points against their normals. The source is unchanged unless
    // `ResName` names it. False (user told, document unchanged) when the source is missing or
    // the engine fails.
    static bool RotateToPlane(const QString& SourceName, const QString& ResName, const QString& RotAxis,
                              double HelixPitch, const QString& HelixHand, double PlaneAngle, const QString& sMaterial,
                              double PrbRad);

    // The first rotation lays the section into the work plane: -90 degrees for the axis and
    // plane pairs Y/XY, Z/YZ and X/ZX, else 0.
    static double PlaneOffset(const QString& RotAxis, const QString& plane);

    QLabel* labCRV;
    QListWidget* List1;
    QPushButton* Command1;        // "="
    QLabel* labResCurve;
    QLineEdit* txtResCurve;
    QGroupBox* Frame2;            // rotation axis (set from the work plane)
    QRadioButton* Option1[3];     // X, Y, Z
    QGroupBox* Frame4;            // helix pitch
    QLineEdit* txtHelixAngle;
    QRadioButton* Option2[2];     // Left Helix, Right Helix
    QLabel* ImgHel;
    QGroupBox* Frame3;            // adjust to
    QLineEdit* txtPlaneAngle;
    QGroupBox* Frame5;            // radius correction value
    QLineEdit* txtPrbRad;
    QRadioButton* optMatLR[2];    // material left, right
    QLabel* Label1;
    QLabel* imgMat;
    QPushButton* OKButton;
    QPushButton* CancelButton;
    int imgHelPicture = 0, imgMatPicture = 0;

    void List1_Click();
    void Command1_Click();
    void Option2_Click();
    void optMatLR_Click();
    void txtHelixAngle_Change();
    bool OKButton_Click();
};
