#pragma once
// The dialog that sorts chosen curves by polar angle about a centre, in place. Modeless: OK
// sorts every selected curve with the one centre and start angle (through SortToAngle) and
// records one "SortToAngle" block per sorted curve; only Cancel closes it.
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace curveops {

class frmSortAngle : public QDialog {
    Q_OBJECT
public:
    explicit frmSortAngle(QWidget* parent = nullptr);

    QListWidget* ObjList = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* labRotAng = nullptr;
    QLineEdit* txtRotAng = nullptr;
    QLabel* labRefPoint = nullptr;
    QLineEdit* txtX = nullptr;
    QLineEdit* txtY = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdCancel = nullptr;

    // OK: sorts the selected curves in list order.
    void cmdApply_Click();

private:
    void ObjList_Click();
    void Combo1_Click(int index);
};

} // namespace curveops
