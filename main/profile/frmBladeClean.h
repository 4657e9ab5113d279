#pragma once
// The join dialog: the user picks two scans of one section (curve 1 green, curve 2 blue in the
// preview), the result name and whether both are sorted first; OK records the "WorkPlane" and
// "CollectCross" blocks while a macro is recorded and joins them (BladeJoin.h). The dialog stays
// open with a new proposed name and nothing chosen.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace plotwerk {
class Draw2D;
}

class frmBladeClean : public QDialog {
    Q_OBJECT
public:
    explicit frmBladeClean(QWidget* parent = nullptr);
    ~frmBladeClean() override;

    // Shown modeless, owned by `owner`.
    static frmBladeClean* Open(QWidget* owner);

    QLabel* labResName;
    QLineEdit* txtResName;
    QCheckBox* chkSort;
    QLabel* labRemove;
    QLineEdit* txtRemove;     // the equal-point limit, "0.05"
    QLabel* labNom;
    QListWidget* lstNom;      // curve 1
    QLabel* labMea;
    QListWidget* lstMea;      // curve 2
    plotwerk::Draw2D* Draw2D1;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    // The document's curves into both lists, nothing chosen, and a fresh result name.
    void FillLists();
    void RefreshPreview();
    // Checks, records and joins; false when refused or the join failed (reported).
    bool OKButton_Click();
};
