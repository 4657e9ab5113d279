#pragma once
// The blade scan-path dialog: the user picks sections of the document, the side to scan, the
// speeds and densities of the edge zones and the side, the approach distance, the stop diameter
// and the overtravel; Generate builds one scan path per selected section in list order
// (BladeScanPath.h) and deselects each section done. A click in the preview steps the side.
// Generating records no macro block.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace plotwerk {
class Draw2D;
}

class frmBladePathGen : public QDialog {
    Q_OBJECT
public:
    explicit frmBladePathGen(QWidget* parent = nullptr);
    ~frmBladePathGen() override;

    QListWidget* objList;        // the document's curves, extended multiple selection
    QLabel* labSide;
    QComboBox* comboSide;        // "Down", "Right", "Up", "Left"
    QLabel* labEdgeP;
    QLabel* labSideP;
    QLabel* labSpeed;
    QLabel* labDensity;
    QLineEdit* txtEdgeSpeed;
    QLineEdit* txtSideSpeed;
    QLineEdit* txtEdgeDensity;
    QLineEdit* txtSideDensity;
    QLabel* labMove;
    QLineEdit* txtMove;
    QLabel* Image1;              // the stop-diameter picture
    QLineEdit* txtPrbDia;
    QLabel* labOvertravel;
    QLineEdit* txtOverTravel;
    QCheckBox* chkProbeComp;
    QPushButton* Command1;       // Generate
    QPushButton* CancelButton;
    plotwerk::Draw2D* Draw2D1;   // the preview

    void RefreshPreview();
    // Generates for each selected section; the number of scan paths built. Stops at the first
    // section refused (it stays selected); a refused field then has the focus.
    int Command1_Click();
    // The next side, after "Left" again "Down".
    void Draw2D1_FieldClick();
};
