#pragma once
// The dialog of the constructions that take two elements of the document and a result name:
// two lists of candidates side by side, a pick button under each (the nearest visible element
// of the list's kinds on the main drawing), the first choice highlighted in red and the second
// in magenta, a proposed result name, and an OK that checks the choice and the result names,
// records the macro block and calls the construction's worker. What differs between the
// constructions (captions, listed types, proposal, what OK does) is a TwoElementSpec and the
// three hooks of a subclass; the dialogs stay small.
#include <QDialog>
#include <QStringList>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace derived {

struct TwoElementSpec {
    const char* captionKey;
    const char* captionText;
    const char* frameKey;
    const char* frameText;
    const char* labelKey;
    const char* labelText;
    const char* tooltipKey;
    const char* cancelKey;        // "G05" or "G06"
    QStringList firstTypes;       // element types listed in List1, in store order
    QStringList secondTypes;      // ... in List2
    QStringList secondPickTypes;  // kinds Command2 picks among (Command1: firstTypes)
    bool preselectCurrent;        // the current element, when listed, is chosen in List1 at opening
    bool countedProposal;         // the proposal counts names base_n_... as taken (else base_n only)
    const char* nameBase;         // "PNT" or "LIN"
    bool redrawOnClose;
    bool canvasBusy;              // clicks on the main drawing select nothing while open
    bool preselectSecondToo = false;  // ... and in List2
};

class TwoElementDialog : public QDialog {
    Q_OBJECT
public:
    TwoElementDialog(const TwoElementSpec& spec, QWidget* parent);
    ~TwoElementDialog() override;

    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* txtResName;
    QListWidget* List1;
    QListWidget* List2;
    QPushButton* Command1;   // picks the first element
    QPushButton* Command2;   // picks the second element
    QPushButton* OKButton;
    QPushButton* CancelButton;

    // The selection of a list changed: the list's element becomes active and the two choices
    // are highlighted (the first in red, the second in magenta).
    void List_Click(QListWidget* list);
    // Toggles the visibility of the entry's element.
    void List_DblClick(QListWidgetItem* item);
    // Picks on the main drawing and chooses the nearest element in the list, when listed.
    void Command_Click(QListWidget* list);
    // True when the construction was built.
    bool OKButton_Click();

    QString firstChoice() const;    // empty when nothing is chosen
    QString secondChoice() const;
    // Writes the next proposal of a result name into txtResName.
    void ProposeResultName();

protected:
    // A row below the lists for the controls of a subclass.
    QGridLayout* extraRows() const { return extras_; }
    // Both lists chose different elements; else "G26" (the default).
    virtual bool choiceIsValid();
    virtual QStringList resultNames() const;
    // The block is recorded before the worker runs (default: once the construction is built).
    virtual bool recordsFirst() const { return false; }
    virtual void record() const = 0;
    virtual bool build() = 0;
    // After a built construction: closes (the default).
    virtual void afterBuild();
    // Keeps the dialog open for the next construction: a new proposal, the first choice made
    // active and highlighted again, the second choice cleared.
    void readyForNext();
    // Fills both lists from the document; `chosen`, when listed in List1, is selected there.
    void fillLists(const QString& chosen);
    void closeEvent(QCloseEvent* event) override;

private:
    void highlightChoice(const QString& name, qint32 colour);
    TwoElementSpec spec_;
    QGridLayout* extras_;
    bool wasCanvasBusy_ = false;
    bool closed_ = false;
};

} // namespace derived
