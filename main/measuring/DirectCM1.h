#pragma once
// Measuring straight from a machine controller: scans (mode 1), point-by-point curves (mode 2)
// and single points (mode 3) become elements of the document as the controller reports them.
// After a curve run the curve can be corrected by the probe radius and compared with the
// nearest visible nominal curve; the measured curve is replaced only once a result is in hand.
// A connection that drops during a curve run ends the run and puts the run's element back as
// it was before the run's first point.
#include "engine/NominalSide.h"

#include <QDialog>

#include <array>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;
class QAction;
class VantrelCOMCtrl;

namespace plotwerk {
class PSeq;
}

class DirectCM1 : public QDialog {
    Q_OBJECT
public:
    explicit DirectCM1(QWidget* parent = nullptr);
    ~DirectCM1() override;

    // The opening steps: captions, settings, connecting the controller. Called once when shown.
    void Form_Load();

    // Dialog state.
    int MeasureMode = 0;
    int PointsTaken = 0;
    bool ScanRunning = false;
    std::array<double, 3> LastPos{0, 0, 0};
    std::array<double, 3> PosBeforeHit{0, 0, 0};

    QToolBar* Toolbar1;
    std::array<QAction*, 6> ToolButtons{};   // index 0 is the separator slot
    VantrelCOMCtrl* VantrelCOMCtrl1;
    QCheckBox* Check1;
    QGroupBox* frmName;
    QLineEdit* txtResCurve;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* labPointCount;
    QPushButton* Command1;
    QPushButton* CancelButton;
    QWidget* frmSC;
    QGroupBox* frmSC1;
    std::array<QRadioButton*, 2> Option2{};
    QLabel* labTolNom;
    QLineEdit* txtTolNom;
    QGroupBox* frmSC2;
    std::array<QRadioButton*, 2> Option1{};
    QGroupBox* frmSC4;
    std::array<QRadioButton*, 2> Option3{};
    QLabel* Image1;
    QGroupBox* frmSC3;
    QComboBox* comboScanPlane;
    QComboBox* comboStartDir;
    QComboBox* comboDirScan;
    QLineEdit* txtVel;
    QLineEdit* txtDens;
    QWidget* frmPNT;
    QComboBox* ComboPNTR;
    QComboBox* comboPNT;
    QLabel* Label8;
    QLabel* lab1;

    void Toolbar1_ButtonClick(int index);   // 2..6
    void Command1_Click();
    void PointArrived(double X, double Y, double Z);
    void PosArrived(double X, double Y, double Z);
    // The controller's connection dropped: the run in progress ends, its element goes back to
    // what it was, the run button is disabled and `message` is told.
    void ConnectionLost(const QString& message);

    void ProposeResultName();
    void ShowModeFrames();
    void AddScanPoint(double x, double y, double z);
    void StorePointElement(double x, double y, double z);
    // Radius correction of the measured curve through the engine, towards the material the run
    // found along its travel (approach and scan direction, or the operator's side); a run that
    // comes round to its start is corrected as a closed contour. False when refused or failed
    // (the measured curve then stays as it was).
    bool CorrectProbeRadius(double radius, int approach, int scanDirection);
    // Compare with the nearest visible nominal curve; false with "Nominal not found!". The
    // material side comes from the nominal's vectors (pointing away from the material), else
    // from `measuredSide`, where the run found the material along its own travel; closed when
    // the nominal is closed and the run comes round to its start. A deviation is positive where
    // the measured curve lies away from the material (a boss oversize, a bore undersize).
    bool CompareWithNominal(engine::MaterialSide measuredSide = engine::MaterialSide::Unknown);

private:
    void comboScanPlane_Click();
    void comboStartDir_Click();
    void ComboPNTR_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void txtTolNom_LostFocus();
    void finishCurveRun(int approach, int scanDirection, bool compare);
    void requestRedraw();
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The curve run in progress: its element's name and what stood under that name before.
    QString runName_;
    std::shared_ptr<const plotwerk::PSeq> runFormer_;
    bool redrawPending_ = false;
    bool loaded_ = false;
};
