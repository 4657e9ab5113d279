#pragma once
// The tolerance assignment dialog: the user picks nominal blade sections and a constant band or
// a band with narrower edge zones (BladeTolerances.h); OK treats each selected section in list
// order, recomputes its normal vectors and deselects it. Nothing is recorded. The dialog stays
// open; a small drawing previews the picked sections.
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace plotwerk {
class Draw2D;
}

class frmBladeAssignTols : public QDialog {
    Q_OBJECT
public:
    explicit frmBladeAssignTols(QWidget* parent = nullptr);
    ~frmBladeAssignTols() override;

    // Shown modeless, owned by `owner`.
    static frmBladeAssignTols* Open(QWidget* owner);

    QLabel* labObjList;
    QListWidget* objList;          // extended multiple selection
    plotwerk::Draw2D* Draw2D1;     // the preview
    QComboBox* comboType;          // "Constant tolerance", "Type 1 - Edges"
    QGroupBox* frmType[2];
    QLineEdit* txtUT;
    QLineEdit* txtLT;
    QLineEdit* txtUTT1;
    QLineEdit* txtLTT1;
    QLineEdit* txtUTT2;
    QLineEdit* txtLTT2;
    QGroupBox* Frame2;             // the edge settings
    QLabel* Image1;                // the picture of the chosen kind (4001 + kind)
    QLabel* labLEDir;
    QComboBox* Combo1;
    QLabel* labLETE;
    QLineEdit* txtLEperc;
    QLineEdit* txtTEPerc;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    void RefreshPreview();
    // Treats every selected section; false when there was no current item.
    bool OKButton_Click();

private:
    void comboType_Click();
};
