#pragma once
// Deleting several elements at once: the document's element names, narrowed by a type filter;
// the selected ones are deleted without a question by Delete. While recording, each deleted
// element gives one "Delete" block (replayed by the main window's replay of that block). A
// click makes an element active and highlights it; a double click also switches its
// visibility.
#include <QDialog>

class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;

namespace curveops {

class frmDeleteAll : public QDialog {
    Q_OBJECT
public:
    explicit frmDeleteAll(QWidget* parent = nullptr);

    // The filter: the names of the elements of the chosen type (index 0: all) in store order.
    void Combo1_Click();
    void List1_Click();
    void List1_DblClick();
    // Deletes the selected elements in list order, rebuilds the tree, filters again.
    void OKButton_Click();

    QGroupBox* Frame1;
    QComboBox* Combo1;
    QListWidget* List1;
    QPushButton* Command1;  // Select All
    QPushButton* Command2;  // Deselect
    QPushButton* OKButton;
    QPushButton* CancelButton;

private:
    void showClicked(bool switchVisibility);
};

} // namespace curveops
