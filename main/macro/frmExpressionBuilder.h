#pragma once
// The expression builder: composes an expression over the document's points, lines and
// circles (name.X, name.PR, ...) and the macro variables for a numeric field, showing the
// value of each chosen reference and of the whole expression as it is typed. A field opens
// it with Ctrl+E once core::AttachExpressionBuilder has been called on it; the text travels
// through core::ExpressionText.
#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmExpressionBuilder : public QDialog {
    Q_OBJECT
public:
    explicit frmExpressionBuilder(QWidget* parent = nullptr);

    void List2_Click();                // also List1_Click
    void Command1_Click(int index);    // "+", "-", "*", "/"
    void Command2_Click();             // Add
    void Command3_Click();             // Clear
    void Command4_Click();             // Show Variables
    void Text1_Change();
    void OKButton_Click();

    QListWidget* List1 = nullptr;      // points, lines and circles
    QListWidget* List2 = nullptr;      // their variables
    std::array<QPushButton*, 4> Command1{};
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

namespace macro {

// Makes this builder the one Ctrl+E opens in every field attached with
// core::AttachExpressionBuilder: the field's text goes in, and comes back changed after OK
// (unchanged after Cancel).
void InstallExpressionBuilder();

} // namespace macro
