#include "generate/ParametricCurve.h"

#include "common/geometry/StepCount.h"
#include "common/mathparser/clsMathParser.h"
#include "core/modMath.h"
#include "drawcontrol/ElementStore.h"
#include "generate/GeneratedCurve.h"

#include <cmath>
#include <new>

namespace generate {
namespace {

// clang-format off
constexpr FormulaLibraryEntry kParametricLibrary[kFormulaLibrarySize] = {
    {"GPA030101", "Straight line", "N", "A + B * N", {"A", "B", ""}},
    {"GPA030102", "Circle", "X + R * cos ( deg ( N ) )", "Y + R * sin ( deg ( N ) )", {"X", "Y", "R"}},
    {"GPA030103", "Sine", "N", "Y * sin ( deg ( N ) )", {"Y", "", ""}},
    {"GPA030104", "Trochoid", "R * deg ( N ) - D * sin ( deg ( N ) )", "R - D * cos ( deg ( N ) )", {"R", "D", ""}},
    {"GPA030105", "Hypotrochoid", "(R - r)*cos(deg(N))+D*cos(((R-r)/r)*deg(N))",
     "(R - r)*sin(deg(N))-D*sin(((R-r)/r)*deg(N))", {"R", "r", "D"}},
    {"GPA030106", "Epitrochoid", "(R + r)*cos(deg(N))-D*cos(((R+r)/r)*deg(N))",
     "(R + r)*sin(deg(N))-D*sin(((R+r)/r)*deg(N))", {"R", "r", "D"}},
    {"GPA030107", "Involute", "R*(cos(deg(N))+deg(N)*sin(deg(N)))", "R*(sin(deg(N))-deg(N)*cos(deg(N)))",
     {"R", "", ""}},
    {"GPA030108", "Three-lobed polygon", "R*cos(deg(N))-2*E*cos(deg(2*N))+E*cos(deg(4*N))",
     "R*sin(deg(N))+2*E*sin(deg(2*N))+E*sin(deg(4*N))", {"R", "E", ""}},
    {"GPA030109", "Involute (X and Y exchanged)", "R*(sin(deg(N))-deg(N)*cos(deg(N)))",
     "R*(cos(deg(N))+deg(N)*sin(deg(N)))", {"R", "", ""}},
    {nullptr, "Ovality 1st order", "cos(deg(N)) * (R - (A/2)*sin(deg(N-0))^2)",
     "sin(deg(N)) * (R - (A/2)*sin(deg(N-0))^2)", {"R", "A", ""}},
    {nullptr, "Ovality 2nd order", "cos(deg(N)) * (R - (A/2)*sin(deg(N-0))^2- (B/2)*sin(2*deg(N-0))^2)",
     "sin(deg(N)) * (R - (A/2)*sin(deg(N-0))^2- (B/2)*sin(2*deg(N-0))^2)", {"R", "A", "B"}},
    {nullptr, "Ovality 3rd order", "cos(deg(N)) * (R - (A/2+B/2)*sin(deg(N-0))^2- (B/2)*sin(3*deg(N-0))^2)",
     "sin(deg(N)) * (R - (A/2+B/2)*sin(deg(N-0))^2- (B/2)*sin(3*deg(N-0))^2)", {"R", "A", "B"}},
};
// clang-format on

const QStringList kParametricNamesWithMacroVars{
    QStringLiteral("N"),         QStringLiteral("MacroVar1"), QStringLiteral("MacroVar2"), QStringLiteral("MacroVar3"),
    QStringLiteral("MacroVar4"), QStringLiteral("MacroVar5"), QStringLiteral("MacroVar6"), QStringLiteral("MacroVar7"),
    QStringLiteral("MacroVar8"), QStringLiteral("MacroVar9"), QStringLiteral("MacroVar0")};

} // namespace

double ParametricPointCount(double start, double end, double step)
{
    // Counted, not summed: 0 to 0.3 by 0.1 ends at 0.3 (geom::StepCount).
    if (step > 0)
        return geom::StepCount(start, end, step);
    if (step < 0)
        return geom::StepCount(-start, -end, -step);
    const double span = end - start;
    if (span < 0)
        return 0;
    return std::floor(span / std::fabs(step)) + 1;
}

bool CheckParametricRange(double start, double end, double step, QString& why)
{
    if (!std::isfinite(start) || !std::isfinite(end) || !std::isfinite(step)) {
        why = QStringLiteral("The start, end and step must be finite numbers.");
        return false;
    }
    const bool runs = step >= 0 ? start <= end : start >= end;
    if (!runs)
        return true;  // no row: told as an empty curve
    if (step == 0 || start + step == start) {
        why = QStringLiteral("The step %1 never gets from %2 to %3: give a step that moves N towards the end.")
                  .arg(step, 0, 'g', 15)
                  .arg(start, 0, 'g', 15)
                  .arg(end, 0, 'g', 15);
        return false;
    }
    const double count = ParametricPointCount(start, end, step);
    if (count > modMath::MaxPointsPerElement()) {
        why = TooManyPointsText(count);
        return false;
    }
    return true;
}

bool EvaluateParametricRows(const ParametricFormulas& formulas, double start, double end, double step,
                            const std::array<double, 5>& macroVars, std::vector<ParametricRow>& rows, QString& why)
{
    rows.clear();
    static const char* const kCoordinates[6] = {"X", "Y", "Z", "I", "J", "K"};
    mathparser::clsMathParser parsers[6];
    const QString* texts[6] = {&formulas.x, &formulas.y, &formulas.z, &formulas.i, &formulas.j, &formulas.k};
    for (int c = 0; c < 6; ++c) {
        if (!parsers[c].StoreExpression(*texts[c])) {
            why = QStringLiteral("The formula for %1 \"%2\" cannot be read: %3")
                      .arg(QLatin1String(kCoordinates[c]), *texts[c], parsers[c].ErrorDescription());
            return false;
        }
        // N and, in a text that writes "MacroVar", the ten macro variables: 1 to 5 with their
        // values, 6 to 9 and 0 as 0. Any other name (a library letter left unsubstituted) has no
        // value: the formula is refused rather than read with 0 in its place.
        const bool writesMacroVars = texts[c]->contains(QLatin1String("MacroVar"));
        const QString unknown = parsers[c].FirstVariableNotIn(writesMacroVars ? kParametricNamesWithMacroVars
                                                                        : QStringList{QStringLiteral("N")});
        if (!unknown.isEmpty()) {
            why = QStringLiteral("The formula for %1 \"%2\" cannot be read: Unknown name: %3 (a formula knows N and "
                                 "MacroVar1 to MacroVar5)")
                      .arg(QLatin1String(kCoordinates[c]), *texts[c], unknown);
            return false;
        }
        if (writesMacroVars)
            for (int m = 0; m < 5; ++m)
                parsers[c].VarSymb(QStringLiteral("MacroVar%1").arg(m + 1), macroVars[m]);
    }
    int nAt[6];  // position of N in each parser, 0 when the formula lacks it
    for (int c = 0; c < 6; ++c)
        nAt[c] = static_cast<int>(parsers[c].VarSymb(QStringLiteral("N")));
    const double count = ParametricPointCount(start, end, step);
    if (!std::isfinite(count)) {
        why = QStringLiteral("The step %1 does not move N.").arg(step, 0, 'g', 15);
        return false;  // a step of 0: CheckParametricRange refuses it first
    }
    if (count > 0 && count <= 1e6)
        rows.reserve(static_cast<size_t>(count));
    for (double k = 0; k < count; ++k) {
        // Counted, not summed: N = start + k step (geom::StepValue).
        const double n = geom::StepValue(start, step, k);
        ParametricRow row{};
        for (int c = 0; c < 6; ++c) {
            parsers[c].VarValue(nAt[c], n);
            row[c] = parsers[c].Eval();
            if (parsers[c].ErrorNumber() != 0 || !std::isfinite(row[c])) {
                const QString reason = parsers[c].ErrorNumber() != 0 ? parsers[c].ErrorDescription()
                                                                     : QStringLiteral("the value is not finite");
                why = QStringLiteral("The formula for %1 \"%2\" does not evaluate at N = %3: %4")
                          .arg(QLatin1String(kCoordinates[c]), *texts[c])
                          .arg(n, 0, 'g', 15)
                          .arg(reason);
                rows.clear();
                return false;
            }
        }
        try {
            rows.push_back(row);
        } catch (const std::bad_alloc&) {
            rows = {};
            why = QStringLiteral("Too many points: there is not enough memory for them.");
            return false;
        }
    }
    return true;
}

void AppendParametricRows(plotwerk::ElementStore& store, const std::vector<ParametricRow>& rows)
{
    for (const ParametricRow& r : rows)
        store.LoadLine(r[0], r[1], r[2], r[3], r[4], r[5], 0, 0, 0);
}

bool AppendParametricRows(plotwerk::ElementStore& store, const ParametricFormulas& formulas, double start, double end,
                          double step, const std::array<double, 5>& macroVars, QString* why)
{
    std::vector<ParametricRow> rows;
    QString refused;
    if (!EvaluateParametricRows(formulas, start, end, step, macroVars, rows, refused)) {
        if (why)
            *why = refused;
        return false;
    }
    AppendParametricRows(store, rows);
    return true;
}

const FormulaLibraryEntry& FormulaLibrary(int k) { return kParametricLibrary[k]; }

QString SubstituteParameter(const QString& formula, const QString& letter, const QString& value)
{
    QString out = formula;
    return letter.isEmpty() ? out : out.replace(letter, value, Qt::CaseSensitive);
}

} // namespace generate
