#pragma once
// Curves from six formulas in one running parameter N: the X, Y, Z position and the I, J, K
// normal of each point. No window is involved; the parametric-curve dialog and its replay call
// these with the texts of its fields.
//  1. CheckParametricRange refuses a range whose loop would never end (a step of 0, one too
//     small to move N, values that are not finite) or that asks for more points than one
//     element may hold; the text says why, the document is untouched.
//  2. EvaluateParametricRows evaluates the formulas at N = start + k step, k = 0, 1, ... up to the
//     end (a negative step counts down; the count comes from (end - start) / step, so an end a
//     whole number of steps away is reached even when the steps do not add up exactly in
//     floating point, geom::StepCount), one row per N. A formula that does not parse is
//     refused, and so is the first N at which a formula fails (division by zero, a domain
//     error, a value that is not finite): `why` names the coordinate, N and the reason, and no
//     row is kept. N is bound under that name (any letter case), MacroVar1 to MacroVar5 to
//     `macroVars` (MacroVar6 to MacroVar9 and MacroVar0 read 0); any other name, such as a
//     library letter left unsubstituted, refuses the formula.
//  3. AppendParametricRows appends the rows to the store's current element (deviation and
//     tolerances 0): all of them or, when the formulas are refused, none.
//
//   QString why;
//   if (generate::CheckParametricRange(0, 359, 1, why)
//       && generate::AppendParametricRows(store, formulas, 0, 359, 1, vars, &why)) ...
#include <QString>

#include <array>
#include <vector>

namespace plotwerk {
class ElementStore;
}

namespace generate {

struct ParametricFormulas {
    QString x, y, z, i, j, k;
};

// The rows the loop makes (as a double, so no count overflows); 0 when end lies behind start.
double ParametricPointCount(double start, double end, double step);
// False, with the reason in `why`, for a range whose loop would not end or would make too many
// points (the setting MaxPointsPerElement).
bool CheckParametricRange(double start, double end, double step, QString& why);
// X, Y, Z, I, J, K of one N.
using ParametricRow = std::array<double, 6>;
bool EvaluateParametricRows(const ParametricFormulas& formulas, double start, double end, double step,
                            const std::array<double, 5>& macroVars, std::vector<ParametricRow>& rows, QString& why);
void AppendParametricRows(plotwerk::ElementStore& store, const std::vector<ParametricRow>& rows);
bool AppendParametricRows(plotwerk::ElementStore& store, const ParametricFormulas& formulas, double start, double end,
                          double step, const std::array<double, 5>& macroVars, QString* why = nullptr);

// One entry of the formula library: its list text (the key's text, or the fixed text when it
// has no key), the X and Y formulas as they are written into the fields, and the letters of
// its parameters ("" for an unused slot).
struct FormulaLibraryEntry {
    const char* key;   // nullptr: the text stands
    const char* text;
    const char* x;
    const char* y;
    const char* params[3];
};
inline constexpr int kFormulaLibrarySize = 12;
const FormulaLibraryEntry& FormulaLibrary(int k);

// Every occurrence of `letter` in the formula replaced by `value`, verbatim and case-sensitive.
QString SubstituteParameter(const QString& formula, const QString& letter, const QString& value);

} // namespace generate
