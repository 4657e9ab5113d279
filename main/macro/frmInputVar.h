#pragma once
// Recording of "AssignMacroVar": the variable (MacroVar1 .. MacroVar5) gets a value now, and
// the replay will ask the operator for it with the message and the default given here.
#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

class frmInputVar : public QDialog {
    Q_OBJECT
public:
    explicit frmInputVar(QWidget* parent = nullptr);

    // Shows the value of the variable k + 1 in txtVal and txtDef.
    void optVarNum_Click(int k);
    // Checks the value, stores it, records the block and closes; stays on a value that is no number.
    void OKButton_Click();

    std::array<QRadioButton*, 5> optVarNum{};
    QLineEdit* txtVal = nullptr;
    QLineEdit* txtDef = nullptr;
    QLineEdit* txtMessage = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

private:
    int chosen() const;
};
