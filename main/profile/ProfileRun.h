#pragma once
// The 2D profile evaluation run: everything the profile window holds gathered into one settings
// record when the run starts, then one pass of its steps on the document's element store.
//
// Steps: the progress frame shown and its list cleared; the macro-running flag and
// "MacroRunIsVisible" set for the duration (a guard gives both back on every way out); copies
// "_" + N and "_" + M, the measured copy optionally pre-processed (reordered, equal points
// removed, probe radius corrected); the best fit of the measured copy onto the nominal copy
// with the chosen freedom; the best-fit data dimension when asked for; the comparison
// "Global_" + N with its form dimension N + "_Form"; the saved views "Global_" + N and
// "GlobalLinear_" + N; the report when asked for; the clean-up, which recalls the deviation view.
// The user's nominal and measured curves are never changed. A missing curve, or an expression
// that does not evaluate, stops the run before anything is made; the reason is shown (outside a
// macro run) or sets the abort flag (under one).
//
//   profile::ProfileRunSettings s = ...;       // gathered by the window (or the replay)
//   const profile::ProfileRunResult r = profile::RunProfileEvaluation(s, true, &view);
//   if (!r.completed) ...                        // r.failure says why (already reported)
#include "airfoil/AirfoilParameterTable.h"
#include "reports/TemplateFill.h"

#include <QString>

#include <array>

namespace airfoil {
class AirfoilRunView;
}

namespace profile {

struct ProfileRunSettings {
    QString N, M;                       // the nominal and the measured curve
    QString wpl = QStringLiteral("XY"); // the work plane at the start
    bool closed = false, external = true, materialLeft = true;
    bool evaDirNominal = true, evaPlaceNominal = true;
    bool pre = false, reOrder = false, removeEqual = false, radCor = false;
    QString removeEqualLimit = QStringLiteral("0.02"), radCorRadius = QStringLiteral("0");   // expressions
    int wholeBF = 1, bfType = 0;        // 0 no fit / 1 fit; 0 shifts and rotation, 1 shifts, 2 rotation
    QString wholeBFText, bfTypeText;    // the two fit choices as the window shows them
    QString ampG = QStringLiteral("5"); // expression, also quoted as typed in the report
    int wholeA = 2;                     // axes of the deviation view: 0 automatic, 1 at the origin, 2 none
    bool showPoints = true, showTols = true, showMinMax = false, showDevs = false;
    QString showDevsStep = QStringLiteral("5");
    bool showFit = false;
    bool print = true;
    bool printAttended = false;         // the user started the run: the report goes through the print dialog
    QString templatePath;
    std::array<airfoil::AirfoilParameterRow, 3> fitRows;   // the airfoil table's rows 11 to 13
};

struct ProfileRunResult {
    bool completed = false;
    QString failure;
    QString reportText1, reportText2;
    double shiftA = 0, shiftB = 0, rotation = 0;   // the fit's values (0 without a fit)
    bool rotationDetermined = true;                 // false: a round nominal left the turn open (rotation 0)
};

ProfileRunResult RunProfileEvaluation(const ProfileRunSettings& settings, bool ShowLog, airfoil::AirfoilRunView* view);

// "Bestfit : X:0.012, Y:-0.500, Rot:0.250": the plane's letters, each number with `decimals`;
// "Rot:not determined" when the nominal left the turn open.
QString ProfileBestFitText(const QString& wpl, double shiftA, double shiftB, double rotation, int decimals,
                           bool rotationDetermined = true);

// The division of the deviation view's axes at the origin: a tenth of the frame's width, to the
// nearest whole number, halves to the even one.
double ProfileAxisDivision(double width);

// The report's four fields: key and the name written into the template.
reports::TemplateFieldNames ProfileReportFields(const QString& N, const QString& text1, const QString& text2);

} // namespace profile
