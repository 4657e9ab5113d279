#pragma once
// Dialog of the automatic segmentation of a curve into fitted lines and circle arcs. OK runs
// the engine segmentation (EngineSegmentation.h) on the active curve and records the
// "AutoConstruct" block; Test runs it under the prefix "$Dummy_" and shows the segment curves
// with amplified deviations. The elements of its own test runs are removed before the next
// test and when the dialog is unloaded; other elements are never touched. The replayed block
// runs the growing-range segmentation (GrowingSegmentation.h) and shows its progress here.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class frmAutoConstruct : public QDialog {
    Q_OBJECT
public:
    explicit frmAutoConstruct(QWidget* parent = nullptr);
    ~frmAutoConstruct() override;

    // Opens the dialog modeless, owned by `owner`.
    static frmAutoConstruct* Open(QWidget* owner);

    // The driver: checks the fields, records the block (not in a test), and segments. Test runs
    // name their elements "$Dummy_" ... and keep the dialog open; OK unloads it. True when the
    // segmentation ran.
    bool AutoConstructObjects(bool Test);
    // Progress of the growing-range segmentation: shows Frame2 in place of Frame1.
    void ShowProgress(int value, int maximum, int lines, int circles);
    // The unload steps (amplification saved, test elements removed, tree rebuilt); run once.
    void Unload();
    // Elements made by this dialog's test runs and still to be removed.
    const QStringList& TestElements() const { return testMade_; }

    QLabel* labCalcType;
    QComboBox* comboCalcType;
    QGroupBox* Frame1;
    QLineEdit* txtPrefix;
    QLineEdit* txtMaxForm;
    QLineEdit* txtMaxRad;
    QLineEdit* txtInitPoints;   // hidden
    QGroupBox* Frame2;
    QProgressBar* ProgressBar1;
    QLabel* Label1;
    QLabel* Label2;
    QGroupBox* Frame3;
    QLineEdit* txtAmp;
    QPushButton* Command1;      // Test
    QGroupBox* Frame4;
    QCheckBox* chkIntPnt;
    QLineEdit* txtIntPnt;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    bool OKButton_Click();
    void Command1_Click();

protected:
    void done(int result) override;

private:
    void removeTestElements();
    QStringList testMade_;
    bool unloaded_ = false;
};
