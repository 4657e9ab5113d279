#pragma once
// The dialog of the XY-only import: the file, the number of header lines to skip and, while a
// macro is recorded, whether a replay asks for the file. OK reads the file (LoadXYOnly),
// records "LoadXYOnly" and closes.
#include "document/CommonDialog.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace document {

class frmLoadXYOnly : public QDialog {
    Q_OBJECT
public:
    explicit frmLoadXYOnly(QWidget* parent = nullptr);

    // Shows the open dialog; the chosen path goes to labFileName. False (labFileName emptied,
    // the macro error flag set while a macro runs) on Cancel.
    bool ChooseFile();

    QLabel* labFileName;
    QPushButton* Command1;
    QLabel* Label2;
    QLineEdit* Text2;
    QCheckBox* Check1;
    QPushButton* OKButton;
    QPushButton* CancelButton;
    CommonDialog CD1;

    void Command1_Click();
    void OKButton_Click();
};

} // namespace document
