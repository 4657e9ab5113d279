#pragma once
// The conical projection dialog: a curve, a result name, the cone's apex angle, direction and
// centre, and the height to carry the points to. OK records a "ConicalProjection" block while
// recording, projects through MyAdjCon and redraws; the dialog stays open for further heights
// until Cancel.
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace curveops {

class frmADJCON : public QDialog {
    Q_OBJECT
public:
    explicit frmADJCON(QWidget* parent = nullptr);

    QListWidget* ObjList = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* labResName = nullptr;
    QLineEdit* txtResName = nullptr;
    QPushButton* Command1 = nullptr;  // "=": project in place
    QLabel* labConeAngle = nullptr;
    QLineEdit* txtConeAngle = nullptr;
    QPushButton* cmdX2 = nullptr;
    QLabel* labDir = nullptr;
    QComboBox* comboDir = nullptr;
    QLabel* labHeight = nullptr;
    QLineEdit* txtHeight = nullptr;
    QLabel* labRefPoint = nullptr;
    QLineEdit* txtX = nullptr;
    QLineEdit* txtY = nullptr;
    QComboBox* Combo1 = nullptr;  // centre from a point or circle
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdApply_Click();
    void cmdX2_Click();

private:
    void ObjList_Click();
    void Combo1_Click(int index);
    void selectCurve(const QString& name);
};

} // namespace curveops
