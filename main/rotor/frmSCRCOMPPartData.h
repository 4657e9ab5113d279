#pragma once
// The rotor part-data dialog: part name, drawing, order number, part number, operator and note,
// beside the selected rotor's section. OK copies them and the rotor's file name (as the report
// header) into the program's part data and clears the rotor window's CancelMeasure; Cancel
// leaves both as they were.
#include <QDialog>

class QLineEdit;
class QPushButton;
class frmSCRCOMPMain;

namespace plotwerk {
class Draw2D;
}

class frmSCRCOMPPartData : public QDialog {
    Q_OBJECT
public:
    explicit frmSCRCOMPPartData(frmSCRCOMPMain& owner);

    QLineEdit* Text1[6];          // "WKP01" .. "WKP06"
    plotwerk::Draw2D* Draw2D1;    // the rotor's section
    QPushButton* OKButton;
    QPushButton* CancelButton;

    void OKButton_Click();

private:
    frmSCRCOMPMain& owner_;
};
