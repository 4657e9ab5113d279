#pragma once
// The two frames of the dialogs that split curves on probe tips: the parameters (polar or vector
// selection, internal or external, overlap, the delay of a tip change) and the probe
// configuration's preview with its Change button. Built with their designed defaults: polar
// selection, External, no overlap, delay "0"; the options show for polar selection only.
#include <QString>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace plotwerk {
class Draw2D;
}

namespace probe {

struct TipSplitFrames {
    // Builds both frames as children of `owner`.
    TipSplitFrames(QWidget* owner, const QString& parametersCaption, const QString& probeCaption);

    QGroupBox* parameters;
    QComboBox* selection;          // 0 polar, 1 vector
    QRadioButton* side[2];         // Internal, External
    QCheckBox* overlap;
    QLabel* labDelay;
    QLineEdit* txtDelay;
    QLabel* labDelayDeg;
    QGroupBox* probeFrame;
    QVBoxLayout* probeLayout;      // more rows go below the Change button
    plotwerk::Draw2D* preview;
    QPushButton* change;

    // 1 internal, -1 external.
    int SideSign() const;
    // 1 when the overlap box is checked, else 0.
    int OverlapFlag() const;
    // Shows the Internal/External options exactly for polar selection.
    void SelectionChanged();
};

} // namespace probe
