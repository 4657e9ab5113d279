#pragma once
// Dialog of the circles centred into every gap of the toothed curve that is current: diameter,
// start point of the first gap (typed or picked, with a red preview circle), name prefix and
// internal or external toothing. OK checks the fields, records "AutoCenterPattern" and runs
// AutoCenterPattern (AutoCentring.h) with the made count in the caption; the dialog closes
// when done and is usable again after a refusal (such as an odd number of teeth).
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmAutoCenterPattern : public QDialog {
    Q_OBJECT
public:
    explicit frmAutoCenterPattern(QWidget* parent = nullptr);
    ~frmAutoCenterPattern() override;
    static frmAutoCenterPattern* Open(QWidget* owner);

    QGroupBox* Frame0;
    QLabel *labDia, *labX, *labY, *labName;
    QLineEdit *txtDia, *txtX, *txtY, *txtName;
    QPushButton* Command1;   // picks the start point
    QGroupBox* Frame1;
    QRadioButton* optIntExt[2];   // 0 internal, 1 external
    QPushButton* OKButton;
    QPushButton* CancelButton;

    bool Command1_Click();
    // True when the circles were made and the dialog closed.
    bool OKButton_Click();
};
