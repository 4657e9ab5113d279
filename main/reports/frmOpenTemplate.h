#pragma once
// The designer's Open: the report templates of the user's folder and those shipped with the
// program in one list by name (a name in both is the user's copy), and "Other file..." for a
// template elsewhere. ChosenPath() is the file to open after Accepted.
#include <QDialog>

class QListWidget;
class QPushButton;

class frmOpenTemplate : public QDialog {
    Q_OBJECT
public:
    explicit frmOpenTemplate(QWidget* parent = nullptr);

    QListWidget* List1;          // one entry per template; its path in Qt::UserRole
    QPushButton* cmdOpen;
    QPushButton* cmdOther;       // the file dialog, in the user's folder
    QPushButton* CancelButton;

    QString ChosenPath() const { return chosen_; }

    void cmdOpen_Click();
    void cmdOther_Click();

private:
    QString chosen_;
};
