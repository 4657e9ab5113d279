#pragma once
// Where a recorded macro's pages go: a printer, or one PDF file whose name may carry part-data
// placeholders. OK records the "PrinterSettings" block (in printer mode the printer also
// becomes current at once); Cancel records nothing.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

class frmPrintSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintSetup(QWidget* parent = nullptr);

    QGroupBox* Frame1;           // mode
    QRadioButton* Option1[2];    // 0 printer, 1 PDF file
    QGroupBox* Frame2;           // printers
    QListWidget* List1;
    QGroupBox* Frame3;           // PDF file
    QLabel* Label1;              // the file name
    QPushButton* Command1;       // select / edit the file name
    QPushButton* Command2;       // add trace fields
    QCheckBox* Check1;           // open with the desktop's program
    QCheckBox* Check2;           // ask for the file name when the macro runs
    QCheckBox* Check3;           // no date/time stamp
    QPushButton* OKButton;
    QPushButton* CancelButton;
    QMenu* mnuData;              // the six trace fields

    void Option1_Click(int index);
    void Command1_Click();
    void mnuDataP_Click(int index);
    void OKButton_Click();
};

// The file name with the trace field of part-data index (0 part name ... 5 note) appended:
// every ".pdf" removed, then "_$W<index + 1>$.pdf" added.
QString WithTraceField(const QString& fileName, int index);
