#pragma once
// The point selection dialog: new curves out of chosen points of the curve current at opening,
// by five modes (a list of points, a cartesian window, a polar window about the plane's
// origin, a periodic split, a range of one point field), each handed to its worker in
// PointSelection.h. Modeless. The list's points are chosen by window picks on the main
// drawing, Invert Selection and Deselect All and (when no macro is recorded) by clicks; the
// chosen points are marked red, the windows drawn green and dotted. While it is open clicks on
// the drawing pick no element.
//
// While recording, the dialog gathers its "SelectPoints" block (start, picks, invert, deselect,
// created, end) and gives it to the recorder whole after a successful OK; a cancelled dialog
// records nothing. A worker that fails (it has said why) keeps the dialog open with its fields.
#include "engine/PendingBlock.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class PointNumberList;
}

namespace curveops {

class frmSLCPTS : public QDialog {
    Q_OBJECT
public:
    // The load step: lists the points of the store's current element, proposes the result name
    // and the window defaults from the main drawing's view, locks element picking.
    explicit frmSLCPTS(QWidget* parent = nullptr);
    ~frmSLCPTS() override;

    // ---- The user's commands (and the entries a caller or test drives)
    // Two corners picked on the main drawing, then the points between their nearest points are
    // added to the selection. False when a pick was cancelled (nothing changes).
    bool SLCPTS_Click();
    // The same with corners given as model positions: nothing drawn at the corners, nothing recorded.
    void butSel_ClickMacro(double posx1, double posy1, double posz1, double posx2, double posy2, double posz2);
    void Invert_Macro();   // Invert Selection, recorded while recording
    void Deselect_Macro(); // Deselect All, recorded while recording
    // A limit of the cartesian (polar) window taken from the drawing into the box that last lost
    // the focus; nothing when none of that frame's boxes has.
    void Click_Click();
    void Click1_Click();
    // OK: runs the chosen mode's worker; on success records the block, rebuilds the element
    // tree and closes. False when nothing was made.
    bool OKButton_Click();

    void DrawCartesianWindow();
    void DrawPolarWindow();

    // The curve whose points are listed.
    const QString& curveName() const { return curve_; }
    // Which window box last lost the focus: "XMin", "YMin", "XMax", "YMax", "AMin", "AMax",
    // "RMin", "RMax"; empty before.
    QString LastLimitBox;

    QLabel* labSelMode;
    QComboBox* comboSelMode;
    QLabel* labResName;
    QLineEdit* txtResName;
    QGroupBox* Frame1[5];
    core::PointNumberList* List1;
    QPushButton* butSel;
    QPushButton* Command2;  // Invert Selection
    QPushButton* Command4;  // Deselect All
    QLineEdit* txtXMin;
    QLineEdit* txtXMax;
    QLineEdit* txtYMin;
    QLineEdit* txtYMax;
    QPushButton* Click;
    QLineEdit* txtRadMin;
    QLineEdit* txtRadMax;
    QLineEdit* txtAngMin;
    QLineEdit* txtAngMax;
    QPushButton* Click1;
    QLabel* labTotalNew;
    QLineEdit* txtTotalNew;
    QComboBox* comboFld;
    QLineEdit* txtMinValue;
    QLineEdit* txtMaxValue;
    QPushButton* OKButton;
    QPushButton* CancelButton;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int r) override;

private:
    void comboSelMode_Click(int mode);
    void listClick();
    void selectRun(double x1, double y1, double z1, double x2, double y2, double z2);
    void limitPick(bool polar);
    void finish();

    QString curve_;
    engine::PendingBlock block_;
    bool wasPickLocked_ = false;
    bool finished_ = false;
};

} // namespace curveops
