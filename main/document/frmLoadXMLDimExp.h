#pragma once
// Import of measured scans from the XML file of a dimension export: the file's scans are
// listed, and each selected basic scan becomes a curve named by its "ID". LoadXMLDimExp does
// the import and is what macro replay of "LoadXMLExpDim" calls.
#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

class frmLoadXMLDimExp : public QDialog {
    Q_OBJECT
public:
    explicit frmLoadXMLDimExp(QWidget* parent = nullptr);

    // Shows the dialog modally; its result.
    static int Open(QWidget* owner);

    // Reads the file once and imports, in the order given, the basic scan of each "ID" (the one
    // that comes last in the file when several share it) as a visible curve with connected
    // points, saved under its "ID" (replacing an element of that name); the last becomes active,
    // then the element tree is rebuilt and the drawing fitted to the view. False, reported
    // ("MERRM06") and the document unchanged, when the file cannot be read or lacks one of the
    // scans.
    static bool LoadXMLDimExp(const QString& fn, const QStringList& FeatNames);

    // The file dialog; the path goes into labFileName. False (label emptied) when cancelled.
    bool ChooseFile();
    // Lists the scans of the file; false (list empty, reported) when it cannot be read.
    bool FillList(const QString& fn);

    QLabel* labFileName;
    QPushButton* Command1;      // chooses the file
    QCheckBox* Check1;          // "Ask for file name", recorded; shown while recording
    QListWidget* List1;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    void Command1_Click();
    void OKButton_Click();
};
