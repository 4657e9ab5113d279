#pragma once
// The resampling dialog: the chosen curves (several at once) resampled by CurveResampling.h
// into curves named after them with a suffix. Modeless; it stays open after Apply. Each
// resampled curve records its own "NormalizePoints" block.
#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace engine {
class CurveOptionsPanel;
}

namespace curveops {

class frmPointsOnCurve : public QDialog {
    Q_OBJECT
public:
    explicit frmPointsOnCurve(QWidget* parent = nullptr);

    void ObjList_Click();
    // Resamples the selected curves in list order; the number of curves made.
    int cmdApply_Click();

    QListWidget* ObjList;
    QLabel* labResName;
    QLineEdit* txtResName;
    QRadioButton* optMode[2];  // Points Number, Density (pts/mm)
    QLabel* labValue;
    QLineEdit* txtValue;
    engine::CurveOptionsPanel* options;
    QPushButton* cmdApply;
    QPushButton* cmdCancel;
};

} // namespace curveops
