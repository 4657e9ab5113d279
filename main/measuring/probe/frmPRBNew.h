#pragma once
// The probe configuration editor, opened from the manager: a predefined layout of 3 to 12
// tips on a circle of radius 50, rotation, tip diameters and identifiers, saved under a name
// in the configuration folder.
#include "measuring/probe/ProbeConfiguration.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace plotwerk {
class Draw2D;
}

class frmPRBNew : public QDialog {
    Q_OBJECT
public:
    // `editName`: the manager's EditName, read on opening and set on OK.
    frmPRBNew(QString& editName, QWidget* parent = nullptr);

    // False when the configuration to edit does not load whole (said to the user): the
    // editor must not be shown, so that a partial configuration is never saved back.
    bool Loaded() const { return loaded_; }

    QLabel* labName;
    QLineEdit* txtName;
    QGroupBox* Frame1;
    QPushButton* cmdCreate[12];
    QLineEdit* txtRotate;
    QPushButton* cmdRotate;
    QLineEdit* txtD;
    QPushButton* cmdSetDiam;
    QCheckBox* chkSetForAll;
    QListWidget* List1;
    plotwerk::Draw2D* Draw2D1;
    QPushButton* CancelButton;
    QPushButton* OKButton;

    void cmdCreate_Click(int index);
    void cmdRotate_Click();
    void cmdSetDiam_Click();
    void List1_Click();
    void List1_DblClick();
    void OKButton_Click();

    const clsPRBCFG& Configuration() const { return cfg_; }

private:
    void redraw();
    int selectedTip() const;   // 1-based, 0 when none
    QString& editName_;
    clsPRBCFG cfg_;
    bool loaded_ = true;
};
