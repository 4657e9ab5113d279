#pragma once
// The dialog of the milling-path import: the element name (proposed from the file name), the
// point density and the block format (proposed from the file's first line). OK runs the reader
// of the format; the dialog closes after OK in every case. It is modeless.
#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace document {
// The path of the milling-path file the menu entry chose; each dialog reads it when it opens.
inline QString ContourImportPath;
}

class frmMTCImport : public QDialog {
    Q_OBJECT
public:
    explicit frmMTCImport(QWidget* parent = nullptr);

    // Stores the path in ContourImportPath, shows a new dialog for it without waiting (it
    // deletes itself when closed) and rebuilds the element tree; returns the dialog.
    static frmMTCImport* ShowFor(QWidget* owner, const QString& path);

    QGroupBox* Frame1;
    QLabel* Label2;
    QLineEdit* Text1;           // element name
    QLabel* Label3;
    QLineEdit* Text2;           // points per mm
    QLabel* Label4;
    QComboBox* Combo2;          // 0 "G0#X#Y#R#I#J#", 1 "G#X#Y#R#"
    QPushButton* OKButton;
    QPushButton* CancelButton;

    // Imports with the fields; false when nothing was saved. A density that is not a number is
    // refused ("G35") and the dialog stays open; otherwise it closes.
    bool OKButton_Click();

private:
    QString path_;              // the file of this dialog, read at opening
};
