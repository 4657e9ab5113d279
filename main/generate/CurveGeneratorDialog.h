#pragma once
// What the two curve generation dialogs share: the name frame with its "->" proposal button,
// the normal side list, the spacing list and field, the "No first point" box, Generate and
// Close, the element lists, the recording of a field when the focus leaves it, and the end of
// the open macro block when the dialog closes. The macro replay fills the controls by the
// recorded lines and calls the dialog's generation entry (replayLine).
#include "engine/PendingBlock.h"

#include <QDialog>

#include <functional>
#include <initializer_list>
#include <utility>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace generate {

class CurveGeneratorDialog : public QDialog {
    Q_OBJECT
public:
    QGroupBox* nameFrame;
    QLabel* nameLabel;
    QComboBox* Combo2;        // name of the curve (editable)
    QPushButton* cmdNewName;  // "->"
    QComboBox* Combo3;        // side of the normals
    QComboBox* spacingList;   // density or number of points
    QLineEdit* txtPD;
    QCheckBox* chkNoFirstPoint;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    // "CRV_" and the smallest free number into the name field; the current element stays.
    void ProposeName();
    // One recorded line of a replayed block (its Arg1 and the rest); false when the line fails
    // (reported). Lines the dialog does not know are passed over.
    virtual bool replayLine(const QString& arg1, const QStringList& args) = 0;

protected:
    // `command` names the macro block ("GenerateLine"); the keys give the texts of the name
    // frame, the spacing entries, the normal entries and the check box.
    CurveGeneratorDialog(const QString& command, QWidget* parent);
    ~CurveGeneratorDialog() override;

    // The window's layout: the name frame, the dialog's frames, Close at the left and Generate
    // at the right.
    void finishLayout(std::initializer_list<QWidget*> frames);
    // Clears the lists and fills them with the names of every element but texts and dimensions.
    void fillElementLists(std::initializer_list<QComboBox*> lists);
    // While recording, a line ("  command", arg1, text) each time the focus leaves the control.
    void recordOnFocusLost(QWidget* control, const QString& arg1, std::function<QString()> text);
    // A list entry chosen by its recorded text, as a user's choice; false (reported) when the
    // list has no such entry.
    bool chooseRecorded(QComboBox* list, const QString& text);
    // The name to generate into: an empty one is refused ("G23") outside a macro run.
    bool nameAccepted() const;
    // The replayed text of a field: a number recorded with "." in the user's format, any other
    // text as it stands.
    static QString replayedFieldText(const QString& recorded);
    // The list indexes and the check box of a "Created" line, in this order (an empty value
    // keeps the control; out of range: nothing); false (reported) for a value that is no number.
    static bool selectRecorded(std::initializer_list<std::pair<QComboBox*, QString>> lists, QCheckBox* check,
                               const QString& checked);
    // A line of the window's block while recording. The lines stay in the window and reach the
    // recorder as one block at each construction ("Created"), so that commands recorded while the
    // window is open keep their own blocks; a window closed without one records nothing.
    void record(const QString& arg1, const QStringList& args = {});
    // Records the end of the open block.
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QString command_;

private:
    struct FocusRecord {
        QWidget* control;
        QString arg1;
        std::function<QString()> text;
    };
    std::vector<FocusRecord> focusRecords_;
    engine::ConstructionBlock block_;
    bool ended_ = false;
};

} // namespace generate
