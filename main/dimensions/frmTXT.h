#pragma once
// A text or picture label at a point of the work plane that the user clicks on the main
// drawing. While the dialog is open a click on the drawing selects no element.
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmTXT : public QDialog {
    Q_OBJECT
public:
    explicit frmTXT(QWidget* parent = nullptr);
    ~frmTXT() override;

    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* txtRes;
    QPushButton* Command1;        // "Image..."
    QLabel* Label2;
    QLineEdit* txtTXT;
    QPushButton* CancelButton;
    QPushButton* OKButton;

    void Command1_Click();
    // Places the label; true when one was made. The dialog closes afterwards unless Esc
    // cancelled the click.
    bool OKButton_Click();

protected:
    void done(int r) override;

private:
    bool busyBefore_;
};
