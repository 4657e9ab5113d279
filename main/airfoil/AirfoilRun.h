#pragma once
// The airfoil evaluation run: everything the airfoil window holds (sections, options and the
// parameter table) gathered into one settings record when the run starts, then a list of stages,
// each with its gate, working on the document's element store through a run context.
//
// Steps: the frame shows the progress frame and clears its list, sets the macro-running flag
// and "MacroRunIsVisible" for the duration (a guard gives both back on every way out), runs the
// stages whose gate is open, then always the clean-up, and hides the frame. A stage checks its
// input elements by name first: one that is missing skips the stage with a progress line naming
// it; no stage acts on another element. A failed mean line construction stops the run after the
// clean-up: outside a macro run its reason is shown, under one the abort flag stays set.
//
//   airfoil::AirfoilRunSettings s = ...;       // gathered by the window (or the replay)
//   const airfoil::AirfoilRunResult r = airfoil::RunAirfoilStages(s, true, &view);
//   if (!r.completed) ...                        // r.failure says why (already reported)
#include "airfoil/AirfoilParameterTable.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace airfoil {

struct AirfoilRunSettings {
    QString N, M;                       // the nominal and the measured section
    QString wpl = QStringLiteral("XY"); // the work plane at the start
    int LEDir = 0;
    QString lePerc = QStringLiteral("5"), tePerc = QStringLiteral("5");   // expressions
    bool pre = false, reOrder = false, removeEqual = false, radCor = false;
    QString removeEqualLimit = QStringLiteral("0.02"), radCorRadius = QStringLiteral("0");
    int wholeShow = 0, wholeBF = 1, wholeA = 2, bfType = 0;
    QString wholeBFText, bfTypeText;   // the two fit choices as the window shows them
    QString concaveLabel = QStringLiteral("Concave"), convexLabel = QStringLiteral("Convex");   // linear graph
    QString ampG = QStringLiteral("5");
    bool showMCL = false, showMaxDia = false, showContactLine = false;
    bool leForm = true, teForm = true;
    int leBF = 0, leA = 2, teBF = 0, teA = 2;
    QString ampLE = QStringLiteral("1"), ampTE = QStringLiteral("1");
    bool print = false;
    bool printAttended = false;         // the user started the run: the report goes through the print dialog
    QString templatePath;
    std::array<AirfoilParameterRow, AirfoilParameterTable::kRows> rows;
};

// Where the run shows itself: the window's progress frame and list.
class AirfoilRunView {
public:
    virtual ~AirfoilRunView() = default;
    virtual void ShowProgressFrame(bool shown) = 0;
    virtual void ClearProgress() = 0;
    virtual void AddProgressLine(const QString& literal) = 0;   // the time is put before it
};

// What one stage hands to a later one, for the duration of the run.
struct AirfoilRunContext {
    explicit AirfoilRunContext(const AirfoilRunSettings& settings) : s(settings) {}
    const AirfoilRunSettings& s;
    bool ShowLog = false;
    AirfoilRunView* view = nullptr;
    bool segmentOrientation = false;   // the nominal's convex segment starts at its trailing edge
    bool measuredSegmentOrientation = false;   // the same of the measured working copy's own segments
    int nominalTEIndex = 1, nominalLEIndex = 1;
    double bestFitShiftA = 0, bestFitShiftB = 0, bestFitRotation = 0;
    double ampG = 5;                   // the whole-profile amplification, evaluated once
    QString fitDescription, bestFitValues, wholeProfileTitle, leCaption, teCaption;
    QStringList leftOut;               // "<result>: <n> points left out" of each comparison
    QString printFailure;              // the report could not be filled (told after the run)
    bool stopped = false;              // a stage failed in a way that ends the run
    QString failure;

    QString measured() const { return QStringLiteral("_") + s.M; }
    // A progress line when ShowLog is set.
    void log(const QString& literal) const;
    // True when every name is in the store; otherwise a progress line (whatever ShowLog) names
    // the first missing one for `stage`, and the stage is to be skipped.
    bool inputsPresent(const QStringList& names, const QString& stage) const;
};

struct AirfoilStage {
    QString name;
    std::function<bool(const AirfoilRunContext&)> gate;
    std::function<void(AirfoilRunContext&)> work;
};

// The stages in run order, the clean-up not included (the frame always runs it last).
const std::vector<AirfoilStage>& AirfoilStages();

struct AirfoilRunResult {
    bool completed = false;
    QString failure;
    QString bestFitValues, wholeProfileTitle, leCaption, teCaption;   // the texts the report prints
    QStringList leftOut;   // the points each comparison's nominal tolerance left out
};
AirfoilRunResult RunAirfoilStages(const AirfoilRunSettings& settings, bool ShowLog, AirfoilRunView* view);

// The run's elements by name, for the stages and their tests.
QStringList AirfoilFamilyDimensions(const QString& N);   // the sixteen, in clean-up order
QStringList AirfoilCleanupDeletions(const QString& N, const QString& M);

} // namespace airfoil
