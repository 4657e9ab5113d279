#pragma once
// The segment line dialog: a line fitted through the engine to the points selected in the list
// of the current curve (SegmentDialog.h), the points' normals on the material side chosen in
// the advanced frame. Macro block "CreateSegmLine".
#include "fit/SegmentDialog.h"

class QRadioButton;

class frmBLDLIN : public fit::SegmentDialog {
    Q_OBJECT
public:
    explicit frmBLDLIN(QWidget* parent = nullptr);

    // Opens the dialog modeless, owned by `owner`, when the current element is a curve; it
    // deletes itself when closed.
    static frmBLDLIN* Open(QWidget* owner);

    // The material side of an "Advanced" macro line: "0" left, "1" right.
    // False when a value that must be a whole number is none (nothing changed then).
    bool applyAdvanced(const QStringList& args);

    // Checks the selection, then fits and stores the line `resultName` and its fitted-points
    // curve. Outside a preview: asks before replacing, records the block's lines (the material
    // side among them) and makes the listed curve active again.
    bool FitSegmentLine(const QString& resultName, bool preview);

    QRadioButton* optLR[2]; // Material Left, Material Right

protected:
    bool fitSegment(const QString& resultName, bool preview) override { return FitSegmentLine(resultName, preview); }
};
