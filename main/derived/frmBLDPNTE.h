#pragma once
// Point extracted from the curve that is current when the dialog opens: the point chosen in the
// list of point numbers, or the point nearest to a position picked on the drawing. The chosen
// point is shown (coordinates and a red mark); OK builds exactly that point (by number after a
// list choice, by the picked position after a pick), records "BuildPointExtracted" or
// "BuildPointExtracted1" and proposes the next name; the dialog stays open.
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class PointNumberList;
}

class frmBLDPNTE : public QDialog {
    Q_OBJECT
public:
    explicit frmBLDPNTE(QWidget* parent = nullptr);
    ~frmBLDPNTE() override;

    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* txtResName;
    core::PointNumberList* List1;   // the point numbers 1..n
    QComboBox* comboMode;           // 0 "Number", 1 "Position": how OK takes the point
    QPushButton* butSel;            // picks a position
    QLabel* txtX;
    QLabel* txtY;
    QLabel* txtZ;
    QPushButton* OKButton;
    QPushButton* Command1;          // Cancel

    // The user chose point k in the list (1-based).
    void List1_Click();
    void butSel_Click();
    // True when the point was built.
    bool OKButton_Click();

    int shownPoint() const { return shown_; }
    const QString& curveName() const { return curve_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showPoint(int k);
    void proposeName();
    QString curve_;
    int shown_ = 0;                  // number of the point shown; 0 before any
    double pickX_ = 0, pickY_ = 0, pickZ_ = 0;
    bool wasCanvasBusy_ = false;
    bool closed_ = false;
};
