#pragma once
// File > Export Points > CSV: the scope, the columns with their headings and the date in the
// file name, a save dialog, then ExportCSV1; the "ExportCSV1" block is recorded after the file
// is written. ExportCSV (the fixed-column layout) is reached only from macros. A failure says
// "Some error saving data!" and why, the dialog stays open and nothing is recorded.
#include "export/PointExports.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmExportCSV : public QDialog {
    Q_OBJECT
public:
    explicit frmExportCSV(QWidget* parent = nullptr);

    // The chosen-column file for the path `fn` (its extension dropped, a date added with
    // `AddDate`) from the document's store. False after telling the user why.
    static bool ExportCSV1(const QString& fn, int Opt, const exports::CsvColumns& columns, bool AddDate);
    // The fixed-column file at `fn`. False after telling the user why.
    static bool ExportCSV(const QString& fn, int Opt);

    QGroupBox* Frame1;
    QLabel* labExport;
    QComboBox* Combo1;
    std::array<QCheckBox*, exports::kCsvColumnCount> Check1{};
    std::array<QLineEdit*, exports::kCsvColumnCount> Text1{};
    QCheckBox* Check2;
    QPushButton* CancelButton;
    QPushButton* OKButton;

    // False when the file dialog was cancelled, the user kept an existing dated file or the
    // export failed (the dialog then stays open).
    bool OKButton_Click();
};
