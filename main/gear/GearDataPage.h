#pragma once
// The gear-data page shared by the gear windows: the design data (frame "Design data"),
// "Calculate" with the grid of derived values (frame "Other parameters") and the preview of the
// nominal gear. The page owns its window's `GearData`; everything the window computes later
// reads `Gear`. The entries are kept in the settings of section "GearManual".
#include "gear/GearData.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace plotwerk {
class Draw2D;
}

namespace gear {

// Prepares a drawing control of the gear windows: screen output, frame "A" centred at 0.9 of
// the control, user window -100..100 in both axes, the drawing background of the settings.
void PrepareGearDrawing(plotwerk::Draw2D& d);

// Keeps a prepared drawing control's frame "A" at 0.9 of the control whatever size the window's
// layout gives it (its user window kept), and calls `redraw` after each change of size, so the
// picture always fills the control.
void KeepGearDrawingToSize(plotwerk::Draw2D& d, std::function<void()> redraw);

// What a gear window says when asked to work before its page computed a gear.
QString NoGearComputedText();

class GearDataPage : public QWidget {
    Q_OBJECT
public:
    explicit GearDataPage(QWidget* parent = nullptr);

    // Applies the saved entries (read without defaults). The evaluation window also reads the
    // face width and Z position; the generation dialog starts with "1" and "0". Empty helix
    // angle, thickness and Z position entries become "0".
    void LoadSettings(bool faceAndPosition);
    // Saves the entries, list indexes as their decimal text.
    void SaveSettings(bool faceAndPosition) const;

    // Reads the page into `Gear`; on success fills the grid, builds the flanks and draws the
    // preview. A refused entry is told, its field selected and focused; nothing else changes.
    bool Compute();
    // The computation a window runs when it opens: nothing, and nothing said, while none of the
    // design entries (number of teeth, module, pressure angle, tip and root) holds a text, as
    // with settings never saved; the user fills them and presses "Calculate".
    void ComputeAtOpening();
    // Shows the helix angle only for a helical gear.
    void comboHelix_Click();

    GearData Gear;
    // True once a computation succeeded since the page was made.
    bool computedOnce = false;

    QGroupBox* FrameData;       // "Dati costrutivi"
    QGroupBox* FrameOther;      // "Altri parametri"
    QComboBox* comboType;
    QLabel* labType;
    QLineEdit* txtZ;
    QLabel* labZ;
    QComboBox* comboMn;
    QLineEdit* txtMn;
    QLineEdit* txtAlphaN;
    QLabel* labAlphaN;
    QComboBox* comboHelix;
    QLabel* labHelix;
    QLineEdit* txtBeta;
    QLabel* labBeta;
    QComboBox* comboDa;
    QLineEdit* txtDa;
    QComboBox* ComboDf;
    QLineEdit* txtDf;
    QComboBox* comboSn;
    QLineEdit* txtSn;
    QLineEdit* txtB;
    QLabel* labB;
    QLineEdit* txtPosZ;
    QLabel* labPosZ;
    QPushButton* cmdCalcOther;  // "Calculate"
    QTableWidget* MSFlexGrid1;
    plotwerk::Draw2D* Draw2D1;  // the preview
};

} // namespace gear
