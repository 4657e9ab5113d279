#pragma once
// Reading the macro variables from a text file (first line: up to ten numbers separated by
// ","), by hand from the main window's macro menu, and while recording also as a "LoadVars"
// block whose "Ask for file name" box lets the replay ask the operator for the file.
#include "document/CommonDialog.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class frmLoadVars : public QDialog {
    Q_OBJECT
public:
    explicit frmLoadVars(QWidget* parent = nullptr);

    // The open-file dialog; the chosen path goes to labFileName. False on Cancel, which stops a
    // running macro.
    bool ChooseFile();
    void Command1_Click();
    void OKButton_Click();

    QLabel* labFileName = nullptr;
    QPushButton* Command1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    document::CommonDialog CD1;
};
