#pragma once
// The generic ASCII column import: choose a text file, see the beginning of its first numbered
// lines, say which
// lines, which value positions and which point fields to read (or a radius and an angle), the
// file's decimal separator and the separator between values; Interpret reads the whole range in
// a worker thread with a progress bar and Cancel (the window stays responsive) and fills the
// preview grid, whose cells can be overwritten and rows deleted; a cancelled run leaves the grid
// as it was. Accept makes one curve of the grid's points under the given name and leaves the
// dialog open for the next file; nothing else changes the document. Close keeps the
// interpretation settings. The grid shows rounded values but keeps every value at full precision.
//
// The macro player replays a "LoadASCII" block through Text1, ChooseFile, the combo boxes,
// Command1_Click_Macro, txtName and butAccept_Click_macro. While a macro runs no box waits:
// a failure sets the macro error flag (a file that does not exist included).
#include "document/CommonDialog.h"
#include "platform/msgbox/MsgBox.h"

#include <QDialog>

#include <atomic>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;

namespace document {

class AsciiPointGrid;

class frmLoadAscii : public QDialog {
    Q_OBJECT
public:
    explicit frmLoadAscii(QWidget* parent = nullptr);
    ~frmLoadAscii() override;

    // Lines of the file the line list shows at most, and bytes of each line it shows: the list
    // stays small and quick whatever the file holds. The lines to read may go past them, and
    // Interpret reads every line whole. What is cut is marked so in the list.
    static constexpr int kPreviewLines = 1000;
    static constexpr int kPreviewLineBytes = 500;

    // Accept: checks the name and the grid, creates the element, records "LoadASCII".
    void butAccept_Click_macro();
    // Interpret: fills the grid from the lines Text4 to Text5 (returns when the run has ended).
    void Command1_Click_Macro();
    // Cancel of a running interpretation.
    void cmdCancel_Click();
    // The open dialog; the chosen file goes to Text1 and is selected in the file list. False
    // on Cancel (the macro error flag is set while a macro runs).
    bool ChooseFile();
    // Appends one data row: its number and the nine values X .. LT.
    void MsFlexGridSub(double& xval, double& yval, double& zval, double& uval, double& vval, double& wval,
                       double& dval, double& dut, double& dlt);
    // The popup menu's entries on the grid's selection: one value for a column, delete rows.
    void mnuSetField1_Click();
    void mnuSetField2_Click();
    // Close: keeps the settings, closes.
    void butClose_Click();

    // The folder the folder and file lists show.
    void ShowFolder(const QString& folder);

    // Why the last step that failed did (a list the window does not take, no line interpreted,
    // no file chosen ...); empty after a step that succeeded. A replay names it when it stops.
    const QString& FailureReason() const { return failure_; }

    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* Command2;
    QCheckBox* Check1;
    QLabel* Label4;
    QComboBox* Combo5;
    QListWidget* Dir1;
    QListWidget* File1;
    QListWidget* List1;
    QGroupBox* Frame2;
    QLabel *Label2, *Label3, *Label8, *Label9, *Label5, *Label6;
    QLineEdit* Text4;
    QLineEdit* Text5;
    QComboBox *Combo3, *Combo4, *Combo1, *Combo2;
    QCheckBox* chkDoubledLines;
    QPushButton* Command1;
    QProgressBar* ProgressBar1;
    QPushButton* cmdCancel;
    AsciiPointGrid* MSFlexGrid1;
    QLabel* Label10;
    QLabel* Label7;
    QLineEdit* txtName;
    QPushButton* butAccept;
    QPushButton* butClose;
    QMenu* mnuSetField;
    QAction* mnuSetField1;
    QAction* mnuSetField2;
    CommonDialog CD3;

protected:
    // Enter in the line list with several lines selected makes them the lines to read.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // While Interpret runs, closing the window cancels the run first.
    void reject() override;

private:
    void takeSelectedLines();
    void readFile();
    void fileClicked(const QString& name);
    void showGridMenu(const QPoint& at);
    // A message of the dialog (a warning unless `style` says otherwise), with `detail` in
    // parentheses when given; under a macro run no box waits and the macro error flag is set.
    // It is the failure reason of the step.
    void warn(const QString& key, const QString& fallback, int style = platform::vbExclamation,
              const QString& detail = QString());
    void setRunning(bool running);
    QString folder_;
    QString failure_;
    qint64 lineCount_ = 0;
    bool running_ = false;
    std::atomic<bool> cancel_{false};
};

} // namespace document
