#pragma once
// What the three dialogs that gather chosen elements share (line and circle through elements,
// collected curve): the available elements of the offered types on the left in store order,
// the chosen names on the right in the order of choosing, the four moves ("->", "->>", "<-",
// "<<-", double clicks, Enter), the proposed result name, and picking elements on the main
// drawing. The lists are filled once, when the dialog opens.
//
// Pick mode: the check box turns it on and off. While it is on, each release on the main
// drawing moves the nearest element of the offered types to the chosen list. A pick that finds
// nothing ends the waiting but leaves the mode on (the box stays ticked; clicking it twice
// starts again); Esc, OK of the collect dialog, Cancel and closing turn it off.
//
// OK hands the chosen names and the dialog's options to the kind's worker, which records the
// macro block. The macro player fills the chosen list and calls OKButton_ClickMacro.
#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class clsCommand;

namespace fit {

struct CollectKind {
    QString command;          // macro block: "CreateLine", "CreateCircle", "CurveCollect"
    QString nameBase;         // proposed names: "LIN", "CIR", "CRV"
    bool curves = false;      // the element types listed and picked
    bool circles = true;
    bool points = true;
    QString captionKey, caption;
    QString frameKey, frameText;
    QString labelKey, labelText;
    int minimumChosen = 0;    // OK is enabled from this many chosen names; 0: always
    bool highlightAndEnter = true; // a list click draws the element red; Enter moves
    bool curveNameBox = true; // the hidden box of the fitted-points curve's name
};

class ElementCollectDialog : public QDialog {
    Q_OBJECT
public:
    ~ElementCollectDialog() override;

    // ---- The user's commands
    void Command1_Click(); // "->": the selected available names to the end of the chosen list
    void Command2_Click(); // "<-": the selected chosen names back to the end of the available list
    void Command3_Click(); // "->>": all available names
    void Command4_Click(); // "<<-": all chosen names
    // The mouse on the pick box: pick mode on (then the picks run until it ends) or off.
    void Command5_Click();
    bool pickMode() const { return pickMode_; }
    // OK: the kind's checks and worker; true when the element was made.
    bool OKButton_Click() { return runWorker(); }

    // ---- Replay entries (the macro player's)
    bool OKButton_ClickMacro() { return runWorker(); }
    // A "Source" line: the name goes to the end of the chosen list, listed or not.
    void AddChosenName(const QString& name);
    // A "Created" line: the result name (and the kind's options) into the dialog; false
    // (nothing changed) when an option is no whole number.
    virtual bool applyCreated(const clsCommand& line) = 0;

    // The chosen names in list order.
    QStringList chosenNames() const;
    QStringList availableNames() const;
    void ProposeResultName();

    QGroupBox* Frame1;
    QLabel* Label1;           // the result name's label
    QLineEdit* txtResName;    // the result name
    QLineEdit* txtResName1;   // hidden: txtResName followed by "_CRV" (line and circle)
    QListWidget* List2;       // available
    QListWidget* List1;       // chosen
    QPushButton* Command1;    // ->
    QPushButton* Command3;    // ->>
    QPushButton* Command2;    // <-
    QPushButton* Command4;    // <<-
    QCheckBox* Command5;      // pick mode
    QPushButton* OKButton;
    QPushButton* cmdCancel;

protected:
    ElementCollectDialog(const CollectKind& kind, QWidget* parent);

    // Checks the result name and runs the worker on the chosen names; true when made. The
    // dialog closes after a made element.
    virtual bool runWorker() = 0;
    // Pick mode off; a waiting pick ends.
    void stopPicking();

    // The line and circle dialogs' OK: the result name checked (and its fitted-points curve's),
    // the worker run on the chosen names in the work plane; the dialog closes after a made
    // element.
    using FitWorker = bool (*)(const QStringList& names, const QString& resultName, const QString& plane);
    bool runFitWorker(FitWorker worker);

    // Opening from the menu: modeless, owned by `owner`, deleted when closed.
    template <typename Dialog>
    static Dialog* openModeless(QWidget* owner)
    {
        auto* dialog = new Dialog(owner);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        return dialog;
    }

    void closeEvent(QCloseEvent* event) override;
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    const CollectKind kind_;
    QGridLayout* grid_;       // the frame's grid: row 0 for the name, row 1 for the lists

private:
    void moveSelected(QListWidget* from, QListWidget* to);
    void moveAll(QListWidget* from, QListWidget* to);
    void itemClick(QListWidgetItem* item);
    void updateOK();
    void pickLoop();

    bool pickMode_ = false;
    bool pickWaiting_ = false;
};

} // namespace fit
