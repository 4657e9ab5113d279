#pragma once
// Recording of "ExecuteShellCommand": a command line for the shell, whether the replay waits
// for it, and (only without waiting) whether it runs hidden; "Execute now!" also runs it.
#include "document/CommonDialog.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

class frmShell : public QDialog {
    Q_OBJECT
public:
    explicit frmShell(QWidget* parent = nullptr);

    void Check1_Click();
    void Command1_Click();
    void OKButton_Click();

    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QCheckBox* Check1 = nullptr; // Wait
    QCheckBox* Check2 = nullptr; // Hide
    QCheckBox* Check3 = nullptr; // Execute now!
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    document::CommonDialog CommonDialog1;
};
