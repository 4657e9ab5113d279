#pragma once
// Dialog of the lines pattern: polar or linear, centre or origin typed or taken from a point or
// circle, options (lines visible, prefix, intersect with a chosen element). OK builds the
// pattern with BuildLinesPattern (LinesPattern.h) from the fields and closes. The user's
// actions are kept while the dialog is open and go to the macro recorder as one
// "LinesPattern" block at OK, so commands recorded meanwhile are not lost; a cancelled dialog
// records nothing. The player fills the same controls and presses OK (OKButton_ClickMacro).
#include "autoconstruct/PatternSketch.h"
#include "autoconstruct/LinesPattern.h"
#include "core/clsCommand.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmLinesPattern : public QDialog {
    Q_OBJECT
public:
    explicit frmLinesPattern(QWidget* parent = nullptr);
    static frmLinesPattern* Open(QWidget* owner);

    QComboBox* comboType;   // 0 linear, 1 polar
    QGroupBox* Frame1;      // linear
    QGroupBox* Frame2;      // polar
    autoconstruct::PatternSketch* Frame01; // sketch of the first pattern
    autoconstruct::PatternSketch* Frame02; // sketch of the polar pattern
    QLineEdit *txtStartAng, *txtEndAng, *txtStepAng, *txtX1, *txtY1;
    QComboBox* comboCoords1;
    QLineEdit *txtX2, *txtY2, *txtAng, *txtStepX, *txtStepY, *txtNum;
    QComboBox* comboCoords2;
    QCheckBox* chkVisible;
    QLineEdit* txtPrefix;
    QCheckBox* chkIntersect;
    QComboBox* comboIntersect;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    void comboType_Click();
    // The centre (1: polar, 2: linear) from the element chosen in its list.
    void comboCoords_Click(int which);
    void chkIntersect_Click();
    void comboIntersect_Click();
    // Selects the entry of that exact name in a list; false when the list lacks it.
    static bool ChooseEntry(QComboBox* list, const QString& name);
    // The fields as the build takes them.
    autoconstruct::LinesPatternFields Fields() const;
    // OK: records the block, builds the pattern and closes; false (dialog open) when refused.
    bool OKButton_Click();
    bool OKButton_ClickMacro() { return OKButton_Click(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void note(const QString& keyword, const QString& arg2 = QString());
    std::vector<clsCommand> kept_;
};
