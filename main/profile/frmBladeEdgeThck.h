#pragma once
// The edge thickness dialog: the user picks a blade section, the leading-edge direction for its
// mean line and, for each edge, the distance from the edge and whether a dimension is made. OK
// builds the mean line (recording "CalcAirfoil"), then measures each ticked edge (recording one
// "CalcAirfoilEdge" block each; EdgeThickness.h). The dialog stays open after OK; a small drawing
// previews the picked sections.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace plotwerk {
class Draw2D;
}

class frmBladeEdgeThck : public QDialog {
    Q_OBJECT
public:
    explicit frmBladeEdgeThck(QWidget* parent = nullptr);
    ~frmBladeEdgeThck() override;

    // Shown modeless, owned by `owner`.
    static frmBladeEdgeThck* Open(QWidget* owner);

    QListWidget* objList;          // extended multiple selection; the current item is treated
    plotwerk::Draw2D* Draw2D1;     // the preview
    QLabel* labLEDir;
    QComboBox* Combo1;             // "Auto", "+first", "+second", "-first", "-second"
    QCheckBox* chkCreateLE;
    QFrame* frmLE;
    QLabel* labLEDist;
    QLineEdit* txtLEDist;
    QCheckBox* chkLEDim;
    QCheckBox* chkCreateTE;
    QFrame* frmTE;
    QLabel* labTEDist;
    QLineEdit* txtTEDist;
    QCheckBox* chkTEDim;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    void RefreshPreview();
    // Checks, records and builds; false when nothing was built (refused, nothing to do, or a step
    // failed and was reported).
    bool OKButton_Click();
};
