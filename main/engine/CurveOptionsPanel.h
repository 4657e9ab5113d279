#pragma once
// The option frames every engine curve dialog shows: "Type" (closed / open, with a picture),
// and in one place either the closed profile's material side (external / internal) or the open
// profile's (material left / right), each with its picture. Choosing Closed shows the first,
// Opened the second.
#include <QWidget>

class QGroupBox;
class QLabel;
class QRadioButton;

namespace engine {

// The pictures of the material sides and the caption keys of their options (the radius
// correction has its own of both).
struct OptionPictures {
    int external = 1106, internal = 1107;
    int materialLeft = 1104, materialRight = 1105;
    bool radiusCorrectionKeys = false;

    static OptionPictures radiusCorrection() { return {1110, 1111, 1113, 1112, true}; }
};

class CurveOptionsPanel : public QWidget {
    Q_OBJECT
public:
    explicit CurveOptionsPanel(const OptionPictures& pictures, QWidget* parent = nullptr);

    // The codes of the selection: "Y"/"N", "Y"/"N", "L"/"R".
    QString closedCode() const;
    QString externalCode() const;
    QString materialCode() const;

    // The selection by the element's "Closed" flag, then External and Material on left.
    void selectDefaults(bool closed);

    QGroupBox* Frame4;                 // "Type"
    QRadioButton* optClosed[2];        // Closed, Opened
    QLabel* Image4;
    QGroupBox* Frame5;                 // closed profile: material side
    QRadioButton* optExternal[2];      // External, Internal
    QLabel* Image3;
    QGroupBox* Frame6;                 // open profile: material side
    QRadioButton* optMaterial[2];      // Material on left, on right
    QLabel* Image2;
    int image4Picture = 0, image3Picture = 0, image2Picture = 0; // numbers shown

    void optClosed_Click(int index);
    void optExternal_Click(int index);
    void optMaterial_Click(int index);

private:
    void show(QLabel* label, int number, int& shown);
    OptionPictures pictures_;
};

} // namespace engine
