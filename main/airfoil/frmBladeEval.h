#pragma once
// The airfoil evaluation window: the nominal and the measured section with a preview of both,
// the evaluation options (leading-edge direction and zones, pre-processing, whole-profile and
// edge pages), the fourteen airfoil parameters with their row editor, and the report template.
// Its captions come from the airfoil language table "c3.csv" (OK and Close from the main
// table). Every load resets the airfoil parameter table; its editor writes into that table.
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
class QStackedWidget;
class QTabBar;

namespace airfoil {
struct AirfoilParameterRow;
struct AirfoilRunSettings;
}
namespace platform {
class LexLang;
}
namespace plotwerk {
class Draw2D;
}

class frmBladeEval : public QDialog, public airfoil::EvaluationWindowFrames {
    Q_OBJECT
public:
    explicit frmBladeEval(QWidget* parent = nullptr);
    ~frmBladeEval() override;

    // Sections (the pair, its preview and the preparation frame are shared)
    QLabel* labLEDir;
    QComboBox* comboLEDir;
    QLabel* labLETEDef;
    QLineEdit* txtLELen;
    QLineEdit* txtTELen;
    QComboBox* comboUnit;
    // Option pages
    QTabBar* TabStrip1;
    QStackedWidget* pages;
    QGroupBox* frmGlobal;
    QGroupBox* frmLE;
    QGroupBox* frmTE;
    QLabel* labG1;
    QComboBox* comboWholeProfileShow;
    QLabel* labG2;
    QComboBox* comboWholeProfileBF;
    QLabel* labWholeProfileBFType;
    QComboBox* comboWholeProfileBFType;
    QLabel* labAmpG;
    QLineEdit* txtAmpG;
    QComboBox* comboWholeProfileA;
    QCheckBox* chkShowMCL;
    QCheckBox* chkShowMaxDia;
    QCheckBox* chkShowContactLine;
    QCheckBox* chkShowChord;
    QCheckBox* chkLeadingEdge;
    QLabel* Label2;
    QComboBox* comboLeadingEdge;
    QLabel* labAmpLE;
    QLineEdit* txtAmpLE;
    QComboBox* comboLeadingEdgeA;
    QCheckBox* chkTrailingEdge;
    QLabel* Label3;
    QComboBox* comboTrailingEdge;
    QLabel* labAmpTE;
    QLineEdit* txtAmpTE;
    QComboBox* comboTrailingEdgeA;
    // Parameters
    QGroupBox* frameAirfoilParams;
    QListWidget* ListPar;          // one checkable item per table row
    QLabel* labParNom;
    QLineEdit* txtParNom;
    QLabel* labParUT;
    QLineEdit* txtParUT;
    QLabel* labParLT;
    QLineEdit* txtParLT;
    QLabel* labParPar;
    QLineEdit* txtParPar;
    QLabel* labParAlgorithm;
    QComboBox* comboParAlgorithm;
    QPushButton* commandCalcNom;
    // File1 lists "AirfoilReport*.xml" of File1Path.

    // Handlers that only show, hide or copy.
    void chkPre_Click();
    void chkPrint_Click();
    void comboWholeProfileBF_Click();
    void TabStrip1_Click();
    void ListPar_Click();
    void lstNom_Click();
    void lstMea_Click();
    // The row editor: each writes its field of the current row of ListPar (an expression that
    // does not evaluate changes nothing).
    void txtParNom_Change();
    void txtParUT_Change();
    void txtParLT_Change();
    void txtParPar_Change();
    void comboParAlgorithm_Click();

    void RefreshPreview();
    // OK: the parameter ticks into the table, the checks (a refusal says why and returns
    // false), the "Airfoil" block while recording, then the run unless "Record ONLY" is ticked.
    bool OKButton_Click();
    // The evaluation run on the window's present settings; false when it stopped on a failure.
    bool RunAirfoilEvaluation(bool ShowLog);
    // Everything the run reads, gathered now.
    airfoil::AirfoilRunSettings GatherRunSettings() const;
    // Whether the whole-profile amplification and those of the ticked edges evaluate (the run
    // reads each once as an expression); OK and the replay refuse the run otherwise.
    bool AmplificationsEvaluate() const;
    void RecordAirfoilBlock() const;
    // The chosen template as recorded: the folder, "\" and the file name.

    // "Calcola nominali": the nominals of rows 0 to 10 from the nominal section.
    void commandCalcNom_Click();
    // A progress line: the time of day "hh:mm:ss" and the literal (which begins with a blank).
    void AddProgressLine(const QString& literal);
    // The row of the list item: whether it is ticked.
    bool ParameterTicked(int row) const;

    // A key of the airfoil table (c3.csv) or the fallback when the table lacks it.
    QString AirfoilText(const QString& key, const QString& fallback) const;

private:
    void buildSections();
    void buildPages();
    void buildParameters();
    void load();
    void FillParameterList();
    void ShowParameterRow(int row);
    void FillAlgorithmCombo(int row);
    void writeParameterField(const QLineEdit* box, double airfoil::AirfoilParameterRow::*field);

    std::unique_ptr<platform::LexLang> DLA;
};
