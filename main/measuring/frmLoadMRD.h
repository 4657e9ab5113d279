#pragma once
// Import of features of the active part program: the kind (scans, points, lines, circles), the
// features of that kind, measured or nominal values and, for scans, the alignment. "Get!"
// records the "LoadFromMRD" block while a macro is recorded, then imports the selected
// features; the dialog stays open for more. Loaded while a macro runs, it lists nothing: the
// replay fills List1 with the names of its block.
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

class frmLoadMRD : public QDialog {
    Q_OBJECT
public:
    explicit frmLoadMRD(QWidget* parent = nullptr);
    ~frmLoadMRD() override;

    QGroupBox* Frame1;
    QLabel* labType;
    QComboBox* Combo1;
    QListWidget* List1;
    QLabel* Label1;
    QComboBox* Combo2;
    QLabel* labAlignName;
    QComboBox* Combo3;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    // The handlers (tests call them as a click would).
    void Combo1_Click();
    void OKButton_Click();

    // Imports the selected items of List1 by kind (0 scans, 1 points, 2 lines, 3 circles); the
    // replay calls it too. False when the measuring software failed (reported).
    bool ImportSelected(int kind, int pointType, const QString& alignment);
};
