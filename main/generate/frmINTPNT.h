#pragma once
// Intersection points of two lines, circles or curves: the two elements from two lists (or
// picked on the main drawing), the result name proposed as "INT_n". OK records "IntPoint" and
// calls generate::CreateIntPoint; the tool window stays open for the next crossing. The first
// element is marked red, the second magenta.
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmINTPNT : public QDialog {
    Q_OBJECT
public:
    explicit frmINTPNT(QWidget* parent = nullptr);

    // Opens the tool window over `owner`; it deletes itself when closed.
    static frmINTPNT* Open(QWidget* owner);

    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* txtResCurve;
    QListWidget* List1;
    QListWidget* List2;
    QPushButton* Command1;    // pick the first element
    QPushButton* Command2;    // pick the second element
    QPushButton* OKButton;
    QPushButton* butCancel;

    void ProposeResultName();
    // Checks the two choices, records, creates; false when nothing was created.
    bool OKButton_Click();
    // The worker for a replayed "Created" line, then the refresh of the window.
    bool CreateIntPoint(const QString& ResName, const QString& Ele1, const QString& Ele2, bool Upd);
    void List1_Click();
    void List2_Click();
    // The element nearest to a picked position chosen in the list; false when none.
    bool pickInto(QListWidget* list);
    // One line of a replayed block; false when it fails (reported).
    bool replayLine(const QString& arg1, const QStringList& args);

protected:
    void done(int r) override;

private:
    void markChoices(QListWidget* last);
    void refresh();
};
