#pragma once
// The dialog that aligns the whole document: the angle from a chosen line onto a chosen half
// axis of the work plane, the two offsets from chosen elements, all three as expression texts.
// Modeless. Apply evaluates the three texts once and moves every element (AlignAllElements).
// Its macro block ("Alignment") is gathered while the dialog is open and handed to the
// recorder whole at Apply, so commands recorded meanwhile stay outside it.
#include "engine/PendingBlock.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace curveops {

class frmAlign : public QDialog {
    Q_OBJECT
public:
    explicit frmAlign(QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;  // lines
    QLabel* Label2 = nullptr;
    QComboBox* Combo2 = nullptr;  // half axes of the plane
    QLabel* Label3 = nullptr;
    QLineEdit* Text1 = nullptr;   // angle
    QGroupBox* Frame2 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* Combo3 = nullptr;  // origin of the first axis
    QLabel* Label6 = nullptr;
    QLineEdit* Text2 = nullptr;   // offset along the first axis
    QLabel* Label5 = nullptr;
    QComboBox* Combo4 = nullptr;  // origin of the second axis
    QLabel* Label7 = nullptr;
    QLineEdit* Text3 = nullptr;   // offset along the second axis
    QPushButton* Command2 = nullptr;  // Apply
    QPushButton* Command1 = nullptr;  // Close

    // Apply, as the button runs it; false when a text cannot be evaluated (reported).
    bool Command2_ClickMacro();
    // The list picks a user makes (and the replay makes); false when the entry is not listed.
    bool SelectRotation(const QString& line, const QString& axis);
    bool SelectOrigin(int which, const QString& name);  // 0: first axis (Combo3), 1: second
    // A text box losing the focus: records its line.
    void TextLostFocus(QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RotationClick();
    void OriginClick(int which);
    engine::PendingBlock block_;
};

} // namespace curveops
