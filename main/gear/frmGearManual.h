#pragma once
// The gear evaluation window: four pages switched by a five-button toolbar (gear data,
// profile, helix, pitch and runout; the fifth takes every page out of view), the probe
// diameter, and the window's own drawing controls. It prepares each page when it comes into
// view, offers the plane test `FindWorkPlane`, keeps the helix page's Z limits in step with its
// discards, reads out a point clicked on the profile chart and computes the profile tolerances
// of a quality grade. Modeless, one at a time; its entries are kept in the settings.
#include <QWidget>

#include <QHash>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedWidget;

namespace gear {
class GearDataPage;
struct GearChartSetup;
}
namespace platform {
class JornToolBar;
}
namespace plotwerk {
class Draw2D;
}

class frmGearManual : public QWidget {
    Q_OBJECT
public:
    explicit frmGearManual(QWidget* parent = nullptr);
    ~frmGearManual() override;

    // Opens the window over `owner` (or brings the open one forward); it deletes itself when closed.
    static frmGearManual* Open(QWidget* owner);

    // The toolbar's event: brings page 1..4 into view and prepares it; any other position
    // takes every page out of view.
    void JornToolBar1_ButtonClick(int position);
    // The page in view (1..4), 0 when none is.
    int PageInView() const;
    // The plane of the main store's current element: "XY", "YZ", "ZX", or empty without points.
    QString FindWorkPlane();
    // Recomputes txtSA and txtEE from the discards (nothing while a discard is not a number).
    void UpdateHelixZLimits();
    // The readout of a point of the profile chart at roll length y.
    void ProfileChartClick(double y);
    // "Calculate" of the profile page: the tolerances of the grade under "ISO 1328-1:1995".
    void cmdQua_Click();

    // Profile, helix and pitch pages at work (frmGearManual_evaluation.cpp): evaluation of the
    // selected scans, removal, the chart of a clicked measurement, the print sheets, the
    // preparation of pitch points. Failures are told (ReportFailure) and leave the page usable.
    void Command5_Click();             // profile "Evaluate"
    void Command3_Click();             // profile "Remove"
    void List2_Click();
    void Command4_Click();             // helix "Evaluate"
    void Command6_Click();             // helix "Remove"
    void List2B_Click();
    void cmdPrintProf_Click();
    void cmdPrintLead_Click();
    void cmdPitch_Click();
    // The limits and amplifications the charts and the print use now; a start or end diameter
    // below the base circle is first written back as Db x 1.00001.
    gear::GearChartSetup ChartSetup();

    gear::GearDataPage* Page;          // page 1, "Gear parameters"
    platform::JornToolBar* JornToolBar1;
    QStackedWidget* Pages;
    QGroupBox* Frame01;
    QGroupBox* Frame02;
    QGroupBox* Frame03;
    QGroupBox* Frame04;
    // Page 2: profile
    QListWidget* List1;
    QListWidget* List2;
    QLineEdit* txtSAP;
    QLineEdit* txtEAP;
    QComboBox* comboSAP;
    QComboBox* comboEAP;
    QLineEdit* txtAmp;
    QSlider* Slider1;
    QComboBox* comboQua;
    QLineEdit* txtGrade;
    QPushButton* cmdQua;
    QLineEdit* txtErrProfA;
    QLineEdit* txtErrTotA;
    QLineEdit* txtErrFormA;
    QCheckBox* chkErrProfA;
    QCheckBox* chkErrTotA;
    QCheckBox* chkErrFormA;
    plotwerk::Draw2D* Draw2D2;
    // Page 3: helix
    QListWidget* List1B;
    QListWidget* List2B;
    QRadioButton* optLR[2];
    QLineEdit* txtSADiscard;
    QLineEdit* txtEEDiscard;
    QLineEdit* txtSA;
    QLineEdit* txtEE;
    QLineEdit* txtAmpB;
    QSlider* Slider1B;
    QComboBox* comboQuaB;
    QLineEdit* txtGradeB;
    QPushButton* cmdQuaB;
    plotwerk::Draw2D* Draw2D3;
    // Page 4: pitch and runout
    QListWidget* List3;
    QRadioButton* optTG[2];
    QPushButton* cmdPitch;             // "Evaluate"
    QLineEdit* txtAmpP;
    plotwerk::Draw2D* Draw2D4;
    // Outside the pages
    QGroupBox* FrameProbe;             // "Probe diameter"
    QLineEdit* txtPRBDia;
    plotwerk::Draw2D* Draw2DProf;
    plotwerk::Draw2D* Draw2DLead;
    plotwerk::Draw2D* Draw2DPrint;
    QListWidget* Print_Left;
    QListWidget* Print_Right;
    QPushButton* Command5;             // profile "Evaluate"
    QPushButton* Command3;             // profile "Remove"
    QPushButton* cmdPrintProf;         // profile "Print"
    QPushButton* Command4;             // helix "Evaluate"
    QPushButton* Command6;             // helix "Remove"
    QPushButton* cmdPrintLead;         // helix "Print"
    QPushButton* OKButton;             // "Close"
    QPushButton* CancelButton;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildProfilePage();
    void buildHelixPage();
    void buildPitchPage();
    void prepareProfilePage();
    void prepareHelixPage();
    void preparePitchPage();
    // Names of the main store's curves, in store order, whose plane passes the test; each
    // element is made current in turn.
    QStringList curvesWhere(const std::function<bool(const QString& plane)>& take);
    // Adds the evaluation buttons to the pages and wires the lists, amplifications and buttons.
    void buildEvaluationControls();
    void RefreshEvaluatedProfiles();
    void RefreshEvaluatedHelices();
    void evaluateSelection(bool helix);
    void showMeasurement(bool helix);
    void drawChart(bool helix);
    void printPage(bool helix);
    void amplificationTyped(bool helix);
    // The name of a work element: `base` unless an element of the user bears it.
    QString workName(const QString& base);

    QHash<QString, QString> workNames_;
    double lastAmp_ = 100;             // the last valid amplification of each chart page
    double lastAmpB_ = 100;
};
