#pragma once
// The mean line dialog: the user picks blade sections from the document's curves, the
// leading-edge direction, the two edge percentages and which results to make; OK records one
// "CalcAirfoil" block per section while a macro is recorded and builds them (CalcMeanLine,
// MeanLine.h). The dialog stays open after OK; a small drawing previews the picked sections.
#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace plotwerk {
class Draw2D;
}

class frmMeanLine : public QDialog {
    Q_OBJECT
public:
    explicit frmMeanLine(QWidget* parent = nullptr);
    ~frmMeanLine() override;

    // Shown modeless, owned by `owner`.
    static frmMeanLine* Open(QWidget* owner);

    QGroupBox* Frame1;
    QLabel* labObjList;
    QListWidget* objList;          // extended multiple selection
    QLabel* labLEDir;
    QComboBox* Combo1;             // "Auto", "+first", "+second", "-first", "-second"
    QLabel* labLETE;
    QLineEdit* txtLEperc;
    QLineEdit* txtTEPerc;
    plotwerk::Draw2D* Draw2D1;     // the preview
    QGroupBox* Frame2;
    std::array<QCheckBox*, 6> chkCalcs; // max diameter, MCL, MCL points, contact line, length points, segments
    QPushButton* CancelButton;
    QPushButton* OKButton;

    void RefreshPreview();
    // Checks, records and builds; false when nothing was built (refused, nothing chosen, or a
    // construction failed).
    bool OKButton_Click();
};
