#pragma once
// The axis settings of the main drawing: axes and grid shown, origin and divisions chosen
// automatically or typed, and the amplification of the work plane's second coordinate. A box
// takes effect when it is ticked; the typed values when Apply is pressed.
//
// Each change is recorded as a whole "AxisSetup" block when it takes effect (a box's line, or
// the values Apply took), so commands recorded while the dialog stays open keep their blocks.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmMain;

class frmAxisSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmAxisSetup(frmMain& main);

    // The boxes as a user's click changes them.
    void chkShowAxis_Click();
    void chkShowGrid_Click();
    void chkAutoAxis_Click();
    // Takes the numeric fields and a positive amplification; refills the others with their
    // settings. Redraws, fitted to the view when the amplification is not 1.
    void OKButton_Click();

    QGroupBox* Frame1;
    QCheckBox* chkShowAxis;
    QCheckBox* chkShowGrid;
    QCheckBox* chkAutoAxis;
    QWidget* Frame2;
    QLabel* labXOri;
    QLineEdit* txtXori;
    QLabel* labYOri;
    QLineEdit* txtYOri;
    QLabel* labXDiv;
    QLineEdit* txtXDiv;
    QLabel* labYDiv;
    QLineEdit* txtYDiv;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* labYAmp;
    QLineEdit* txtYamp;
    QLabel* Picture1;
    QPushButton* OKButton;
    QPushButton* butClose;

private:
    void showParts();
    // A whole block of keyword lines while recording.
    void record(const QList<QPair<QString, QString>>& lines);

    frmMain& main_;
};
