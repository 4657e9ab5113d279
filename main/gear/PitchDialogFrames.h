#pragma once
// The controls the circular and the linear pitch window share, built alike at the places each
// window gives (twips): the source frame with the result name and the source curve, the
// settings frame with the amplification and the print button, and Cancel and OK. Each window
// adds its own controls between the calls, so the order of its controls stays its own.
#include <QRect>

#include <initializer_list>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace gearpitch {

struct DocumentLists;

// Makes room for whole captions: each label of the frames, and each list already holding its
// fixed entries, that is narrower than its caption grows to it and the controls right of it on its row move along; the frames and the fixed-size
// window then widen by the most any row grew (controls at a frame's right edge move with it,
// controls spanning most of a frame widen with it). Returns the widening in pixels.
int WidenForCaptions(QWidget& window, std::initializer_list<QWidget*> frames);

class PitchDialogFrames {
public:
    QGroupBox* Frame1 = nullptr;
    QLabel* labResName = nullptr;
    QLineEdit* txtRes = nullptr;
    QLabel* labSource = nullptr;
    QComboBox* comboSource = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* labAmp = nullptr;
    QLineEdit* txtAmp = nullptr;
    QPushButton* Command3 = nullptr; // print
    QPushButton* Command2 = nullptr; // OK
    QPushButton* Command1 = nullptr; // Cancel

protected:
    PitchDialogFrames() = default;
    ~PitchDialogFrames() = default;

    // Frame1 ("PITCH01") at `frame`: "Result" and "Source points" in its first two rows.
    void BuildSourceFrame(QWidget* window, const QRect& frameTwips);
    // Frame2 ("PITCH09") at `frame`: the amplification (100) and the print button at `print`.
    void BuildSettingsFrame(QWidget* window, const QRect& frameTwips, const QRect& printTwips);
    // Cancel and OK on one row, 1215 x 375 twips each.
    void BuildButtonRow(QWidget* window, int topTwips, int cancelLeftTwips, int okLeftTwips);
    // The source list filled from the document (the current curve chosen) and a free result name.
    void FillSourceAndResult(const DocumentLists& lists);
};

} // namespace gearpitch
