#pragma once
// The segment circle dialog: a circle fitted through the engine to the points selected in the
// list of the current curve (SegmentDialog.h), with the advanced options inside or outside,
// calculation type and fixed centre coordinates or diameter (expressions), and on request a
// radius dimension of the new circle. Macro block "CreateSegmCircle".
#include "fit/SegmentDialog.h"

class QComboBox;
class QRadioButton;
class QWidget;

class frmBLDCIR_L : public fit::SegmentDialog {
    Q_OBJECT
public:
    explicit frmBLDCIR_L(QWidget* parent = nullptr);

    // Opens the dialog modeless, owned by `owner`, when the current element is a curve; it
    // deletes itself when closed.
    static frmBLDCIR_L* Open(QWidget* owner);

    // The options of an "Advanced" macro line: internal "0" / external "1", the calculation
    // type entry, then per fix box its state "0"/"1" and its text (X, Y, diameter).
    // False when a value that must be a whole number is none (nothing changed then).
    bool applyAdvanced(const QStringList& args);

    // Checks the selection and the fixed values (in the order diameter, X, Y), then fits and
    // stores the circle `resultName` and its fitted-points curve. Outside a preview: asks
    // before replacing, adds the radius dimension on request, records the block's lines and
    // makes the listed curve active again.
    bool FitSegmentCircle(const QString& resultName, bool preview);

    QCheckBox* Check1;         // Dimension Radius
    QRadioButton* OptInOut[2]; // Internal, External
    QLabel* labCalcType;
    QComboBox* ComboCalcType;  // Gauss, Inscribed, Outscribed
    QWidget* Frame2;           // the fix boxes, shown for Gauss
    QCheckBox* chkFixX;
    QCheckBox* chkFixY;
    QCheckBox* chkFixD;
    QLineEdit* txtX;
    QLineEdit* txtY;
    QLineEdit* txtD;

protected:
    bool fitSegment(const QString& resultName, bool preview) override { return FitSegmentCircle(resultName, preview); }
};
