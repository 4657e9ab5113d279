#pragma once
// The 2D profile evaluation window: the nominal and the measured curve with a preview of both,
// closed or open and the material side, the preparation of the measured points, the best fit,
// how the deviations are shown, the report template. Captions from the profile language table
// "c4.csv" (the option groups, OK and Close from the main table). OK checks the choices,
// records the "Profile2D" block while recording and runs the evaluation (ProfileRun.h); the
// window stays open. The replay of the block sets the same controls and runs at its end.
#include "airfoil/EvaluationWindowFrames.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace engine {
class CurveOptionsPanel;
}
namespace platform {
class LexLang;
}
namespace plotwerk {
class Draw2D;
}
namespace profile {
struct ProfileRunSettings;
}

class frmProfileEval : public QDialog, public airfoil::EvaluationWindowFrames {
    Q_OBJECT
public:
    explicit frmProfileEval(QWidget* parent = nullptr);
    ~frmProfileEval() override;

    // Curves and preview (the pair, its preview and the preparation frame are shared)
    engine::CurveOptionsPanel* options;   // optClosed, optExternal, optMaterial with their pictures
    // Evaluation
    QGroupBox* frmForm;
    QLabel* labG2;
    QComboBox* comboWholeProfileBF;
    QLabel* labG2T;
    QComboBox* comboWholeProfileBFType;
    QLabel* labAmpG;
    QLineEdit* txtAmpG;
    QComboBox* comboWholeProfileA;
    QGroupBox* Frame5;
    QRadioButton* optEvaPlace[2];
    QGroupBox* Frame6;
    QRadioButton* optEvaDir[2];
    QCheckBox* chkShowPoints;
    QCheckBox* chkShowTols;
    QCheckBox* chkShowDevs;
    QLineEdit* txtShowDevs;
    QCheckBox* chkShowMinMax;
    // Tolerances (only "Show fit data" is read)
    QGroupBox* frmTols;
    QCheckBox* chkShowFit;
    QCheckBox* chkUseTolsFromNom;
    QCheckBox* chkShowMinMaxVal;
    QCheckBox* chkShowISOVal;
    QGroupBox* frmFormTol;
    QLineEdit* txtUT;
    QLineEdit* txtLT;
    QGroupBox* frmFitTol;
    QLineEdit* fitTolerance[6];          // Text1, Text3, Text4, Text2, Text6, Text5
    // File1 lists "ProfileReport*.xml" of File1Path.

    void lstNom_Click();
    void lstMea_Click();
    void chkPre_Click();
    void chkShowDevs_Click();
    void chkShowMinMax_Click();
    void RefreshPreview();

    // OK: the checks (a refusal says why and returns false), the "Profile2D" block while
    // recording, then the run unless "Record ONLY" is ticked.
    bool OKButton_Click();
    // The evaluation on the window's present settings; false when it stopped on a failure.
    bool RunProfileEvaluation(bool ShowLog);
    profile::ProfileRunSettings GatherRunSettings() const;
    void RecordProfileBlock() const;
    // A key of the profile table (c4.csv) or the fallback when the table lacks it.
    QString ProfileText(const QString& key, const QString& fallback) const;

private:
    void buildCurves();
    void buildEvaluation();
    void buildTolerances();
    void load();

    std::unique_ptr<platform::LexLang> DLA;
};
