#pragma once
// Dialog of the common tangent lines of two circles: the two circles from lists of the
// document's circles (or picked on the drawing) and a base name. OK checks the choice, records
// the "TangentCircleCircle" block and has TanCirCir (TangentLinesWorker.h) build the lines.
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class frmTanCirCir : public QDialog {
    Q_OBJECT
public:
    explicit frmTanCirCir(QWidget* parent = nullptr);

    // Opens the dialog modeless, owned by `owner`.
    static frmTanCirCir* Open(QWidget* owner);

    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* txtResName;
    QListWidget* List1;
    QListWidget* List2;
    QPushButton* Command1;   // picks the first circle
    QPushButton* Command2;   // picks the second circle
    QPushButton* OKButton;
    QPushButton* CancelButton;

    void List_Click(QListWidget* list);
    void List_DblClick(QListWidgetItem* item);
    void Command_Click(QListWidget* list);
    // True when the lines were built and the dialog closed.
    bool OKButton_Click();
};
