#pragma once
// The angle dimension of a line (kind 8): the line's direction in the work plane against the
// four half-axes, all four readings stored and the chosen one shown. A preview on the dialog's
// own drawing shows the chosen reading; a press on it chooses the next one.
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace plotwerk {
class Draw2D;
}

class frmDimAng : public QDialog {
    Q_OBJECT
public:
    explicit frmDimAng(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* txtName;
    QListWidget* List1;
    QPushButton* Command3;        // pick a line on the drawing
    QRadioButton* Option[4];      // readings 1 .. 4
    QLineEdit* txtA[4];
    plotwerk::Draw2D* Draw2D1;    // the preview
    QPushButton* Command2;        // OK
    QPushButton* Command1;        // Cancel

    // The opening steps: list, selection, reading 1, proposed name.
    void Reload();
    void ProposeName();
    void List1_Click();
    void List1_DblClick();
    void Command3_Click();
    // True when a dimension was made.
    bool Command2_Click();
    // The next reading (a press on the preview).
    void Draw2D1_MouseDown();
    void DrawPreview();
    // The chosen reading 0 .. 3, -1 for none.
    int chosen() const;

protected:
    void done(int r) override;
};
