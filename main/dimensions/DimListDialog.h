#pragma once
// The frame of the dialogs that state values of one element chosen from a list (position,
// best-fit position, form): the list of candidates, the pick button, the name of the new
// dimension, one check box and one read-out per row, OK and Cancel. OK builds the dimension
// on the selected list entry (the reference the macro block records), places its label on the
// main drawing and records the block; the dialog then stays open for the next one.
#include "dimensions/DimensionInsert.h"

#include <QDialog>
#include <QStringList>

#include <array>

#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace plotwerk {
class PSeq;
}

namespace dimensions {

class DimListDialog : public QDialog {
    Q_OBJECT
public:
    QListWidget* List1;
    QPushButton* Command1;                 // pick on the drawing; hidden when the dialog has none
    QLineEdit* txtName;
    std::vector<QCheckBox*> checks;        // show flags of the rows, in row order
    std::vector<QLineEdit*> values;        // the rows' values of the chosen element
    QGroupBox* Frame1;
    QLabel* Label1;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    // The load steps: caption, list, selection, proposed name, values.
    void Reload();
    void List1_Click();
    void List1_DblClick();
    void Command1_Click();
    // True when a dimension was made.
    bool OKButton_Click();

    std::vector<bool> flags() const;

    struct Rows {
        QStringList keys, captions;    // check box caption of each row: key and design text
    };

protected:
    DimListDialog(const QString& captionKey, const Rows& rows, bool pickButton, QWidget* parent);

    // A candidate of the list.
    virtual bool candidate(const plotwerk::PSeq& e) const = 0;
    // The values of the rows; empty leaves the read-outs as they are.
    virtual std::vector<double> rowValues(const plotwerk::PSeq& e) const = 0;
    // Rows shown for this element (all by default).
    virtual bool rowVisible(int /*row*/, const plotwerk::PSeq& /*e*/) const { return true; }
    // The worker, with the flags of the boxes.
    virtual Inserted insert(const QString& name, const LabelPlace& at, const QString& ref, bool finish) = 0;
    virtual QString command() const = 0;
    // Pick types (curves, lines, circles, points) of Command1.
    virtual std::array<bool, 4> pickTypes() const { return {false, true, true, true}; }
    // Whether the list click marks the element in red.
    virtual bool highlightOnClick() const { return true; }
    // After a dimension: whether the main window's tree is rebuilt.
    virtual bool rebuildTreeAfterOK() const { return false; }
    virtual bool rebuildTreeOnClose() const { return true; }

    void done(int r) override;

private:
    void showValues();
    QString captionKey_;
};

} // namespace dimensions
