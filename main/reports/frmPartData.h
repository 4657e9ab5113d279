#pragma once
// The part data dialog: the six workpiece texts and the report header that every report shows.
// OK stores them (PutPartData) and, while a macro is recorded, records the "PartData" block;
// Cancel keeps the texts as they were.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmPartData : public QDialog {
    Q_OBJECT
public:
    explicit frmPartData(QWidget* parent = nullptr);

    // Copies the seven boxes into core::PartData; records "PartData" while recording. The
    // dialog stays open.
    void PutPartData();

    QLineEdit* txtPartName;
    QLineEdit* txtDrawing;
    QLineEdit* txtOrder;
    QLineEdit* txtPartNumber;
    QLineEdit* txtOperator;
    QLineEdit* txtNote;
    QLineEdit* Text1;           // the report header
    QCheckBox* chkStop;         // "Stop in this window when macro runs", shown while recording
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QLabel* Label[6];

    // The seven boxes in the order of the part data and of the block's arguments.
    QLineEdit* Box(int k) const;
};
