#pragma once
// Measuring chosen curves on the machine through the measuring software, point by point or as
// a scan, with the part data of the reports. The dialog hides while the curves are measured
// and closes after the last.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmMeasureMRD : public QDialog {
    Q_OBJECT
public:
    explicit frmMeasureMRD(QWidget* parent = nullptr);
    ~frmMeasureMRD() override;

    QGroupBox* Frame1;
    QListWidget* List1;
    QGroupBox* Frame2;
    QLabel* Label2;
    QLineEdit* txtPartNumber;
    QLabel* Label1;
    QLineEdit* txtOperator;
    QLabel* Label3;
    QLineEdit* txtNote;
    QGroupBox* Frame3;
    QLabel* labMeasMode;
    QComboBox* comboMeasMode;
    QCheckBox* chkAutoPrint;
    QCheckBox* chkSaveToFile;
    QCheckBox* Check3;
    QLabel* labPPName;
    QPushButton* Command1;
    QPushButton* CancelButton;
    QPushButton* OKButton;

    // The visible curves of the document in store order.
    void FillCurveList();
    // "Measure!": measures the selected curves; with "Print automatically" ticked, the page of
    // each one's comparison element (name + "$COMP") follows its measurement. The names
    // measured without failure.
    QStringList OKButton_Click();
};
