#pragma once
// File > Export Points > DXF: which curves, points or polylines, work plane or 3D, and the
// visible fitted lines and circles; a save dialog, then exports::ExportDxf. The choices but the
// geometry box are remembered (saved before the file is asked for). Not recorded as a macro.
// A failure says "Some error saving data!" and why and the dialog stays open; when nothing
// qualifies no file is written and the user is told.
#include "export/DxfExport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmExportDXF : public QDialog {
    Q_OBJECT
public:
    explicit frmExportDXF(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QLabel* labExport;
    QComboBox* Combo1;
    QGroupBox* Frame2;
    QRadioButton* Option1[2]{};   // Points, Polyline
    QGroupBox* Frame3;
    QRadioButton* Option2[2]{};   // 2D (Working Plane), 3D
    QGroupBox* Frame4;
    QCheckBox* chkExportGeom;
    QPushButton* CancelButton;
    QPushButton* OKButton;

    // The handle counter, running on while the dialog lives.
    qint32 Handle = exports::kDxfFirstHandle;

    void Option2_Click();
    // False when the file dialog was cancelled, nothing was written or the export failed.
    bool OKButton_Click();
};
