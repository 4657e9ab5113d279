#pragma once
// Mirroring curves by negating one coordinate and the same normal component: the current curve,
// every visible curve or every curve. Apply mirrors and records "MirrorObj". No menu entry opens
// the dialog; macros replay its block through generate::MirrorObj.
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class frmMirror : public QDialog {
    Q_OBJECT
public:
    explicit frmMirror(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QLabel* labExport;
    QComboBox* Combo2;        // scope
    QLabel* labMirrorAxis;
    QComboBox* Combo1;        // coordinate to negate
    QLabel* Label1;
    QPushButton* cmdApply;
    QPushButton* cmdCancel;

    void cmdApply_Click();
};
