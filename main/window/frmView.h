#pragma once
// The views dialog: saves the current look of the main drawing under a name, brings a saved
// view back and deletes one. Its three operations are also what the macro player and other
// windows call; they work on the main window's Views and keep an open dialog's list in step.
//
// Names compare without letter case, as the collection keys them. A view name must stay on
// one line (it is a line of the document file), and blanks around it are dropped.
#include <QDialog>

class QLineEdit;
class QListWidget;
class QToolButton;
class frmMain;

class frmView : public QDialog {
    Q_OBJECT
public:
    explicit frmView(frmMain& main);

    // Saves the current view under the name. False (and "This view already exists!") when a
    // view of that name exists; false without a view for an empty name or one with a line
    // break (told).
    static bool CreateView(frmMain& main, const QString& Text1Text);
    // Brings the view back: scale, offsets, work plane, axis settings and how the elements it
    // knows are shown; redraws unless ForPrint. A name that is not saved changes nothing.
    static void RecallView(frmMain& main, const QString& ViewName, bool ForPrint);
    // Removes the view of that name (nothing when there is none) and records "RemoveView"
    // with the name while recording.
    static void DeleteView(frmMain& main, const QString& Text1Text);

    // The buttons and keys.
    void OKButton_Click();          // Save View
    void cmdRecall_Click();         // Activate View (also a double click on the list)
    void cmdDelete_Click();
    // The list: the names of Views in collection order.
    void FillViewList();

    QLineEdit* Text1;
    QListWidget* List1;
    QToolButton* OKButton;
    QToolButton* cmdRecall;
    QToolButton* cmdDelete;
    QToolButton* CancelButton;

private:
    QString selectedName() const;

    frmMain& main_;
};
