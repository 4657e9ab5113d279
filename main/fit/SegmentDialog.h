#pragma once
// What the two segment dialogs share: the list of the point numbers of the curve that was
// current at opening, selection by window picks on the main drawing (a run of point numbers
// between the points nearest the two corners), Invert Selection and Deselect All, the marks of
// the selected points, the preview of the fit, the proposed result name and the macro block.
// The dialog stays open after OK for the next element of the same curve. While it is open the
// element tree is off and the main window's own element picking is off; both come back however
// it closes.
//
// The kinds (frmBLDCIR_L, frmBLDLIN) gather their own options and run the fit in fitSegment.
#include <QDialog>
#include <QString>

#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace core {
class PointNumberList;
}
namespace plotwerk {
class PSeq;
}

namespace fit {

struct SegmentKind {
    QString command;          // macro block: "CreateSegmCircle", "CreateSegmLine"
    QString nameBase;         // proposed names: "CIR", "LIN"
    QString previewBase;      // base of the preview's own element names
    QString captionKey, caption;
    QString frameKey, frameText;
    QString labelKey, labelText;
    QString pickTipKey, invertKey, deselectKey;
    QString previewText;
    QString advancedKey, advancedText;
    int minimumPoints;        // OK is enabled from this many selected points
    bool deselectDisablesOK;  // Deselect All disables OK and shows "Pts:" alone
};

class SegmentDialog : public QDialog {
    Q_OBJECT
public:
    ~SegmentDialog() override;

    // ---- Replay entries (the macro player's; they record nothing of their own)
    // Selects the run between the points nearest two corners given as model positions, marks it;
    // the count label stays.
    void butSel_ClickMacro(double posx1, double posy1, double posz1, double posx2, double posy2, double posz2);
    void InvertMacro();   // Invert Selection as the button does (recorded while recording)
    void DeselectMacro(); // clears the selection and redraws
    // OK as the button does; true when the element was made.
    bool OKButton_ClickMacro() { return OKButton_Click(); }

    // ---- The user's commands
    // Two corners picked on the main drawing; Esc at either ends it without a change.
    bool butSel_Click();
    void Command2_Click(); // Invert Selection
    void Deselect_Click();
    void chkPreview_Click();
    void chkAdv_Click();
    bool OKButton_Click();
    void ProposeResultName();

    // The curve whose points are listed.
    const QString& curveName() const { return curve_; }
    // The names of the present preview elements; empty when there is none.
    QString previewName() const { return previewName_; }

    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* txtResName;
    QLineEdit* txtResName1;   // hidden: txtResName followed by "_CRV"
    core::PointNumberList* List1;
    QPushButton* butSel;
    QLabel* labPTS;
    QPushButton* Command2;    // Invert Selection
    QPushButton* cmdDeselect; // Deselect All
    QCheckBox* chkPreview;
    QLineEdit* txtAmp;
    QCheckBox* chkAdv;
    QGroupBox* frameAdv;
    QPushButton* OKButton;
    QPushButton* Command1;    // Cancel

protected:
    SegmentDialog(const SegmentKind& kind, QWidget* parent);

    // Checks the fields, asks before replacing, runs the fit with `resultName`; outside a
    // preview it also records the block's lines, adds what the kind adds and makes the curve
    // active again. False when nothing was made (told, macro error flag set).
    virtual bool fitSegment(const QString& resultName, bool preview) = 0;

    // For the kinds' fits: the selected point numbers, refusal of a name, the end of a fit.
    std::vector<int> selectedPoints() const;
    // Empty names refused ("G23"), so is the listed curve's own name; existing elements are
    // replaced only after "REPL01".
    bool mayUseName(const QString& resultName, const QStringList& names) const;
    void record(const QString& arg1, const QStringList& args = {}) const;
    void recordInside(const QString& arg1, const QStringList& args = {}) const;
    // The lines after a made element: ("Created", name), the block's end and a new start.
    void recordCreated(const QString& resultName) const;
    // The curve current and active again, the tree rebuilt.
    void restoreCurve() const;
    bool recording() const { return recording_; }

    void closeEvent(QCloseEvent* event) override;
    void done(int r) override;

    const SegmentKind kind_;
    QVBoxLayout* options_;    // the column under the list buttons, for the kinds' own boxes

private:
    void listClick();
    void showPreview();
    void deletePreview();
    void markSelectedPoints();
    void selectRun(double planeX1, double planeY1, double planeX2, double planeY2);
    void showCount(int count);
    void finish();

    QString curve_;
    bool recording_ = false;
    bool wasPickBusy_ = false;
    bool finished_ = false;
    QString previewName_;
    std::weak_ptr<const plotwerk::PSeq> previewElements_[2];
};

} // namespace fit
