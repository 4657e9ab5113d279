#include "core/ExpressionEval.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"

#include "common/geometry/DegMath.h"
#include "common/mathparser/clsMathParser.h"
#include "common/textparser/Parser.h"
#include "drawcontrol/Draw2D.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

namespace modOthers {
namespace {

// Macro variables in the order they are bound, each with its number k of MacroVar(k).
const std::array<std::pair<QString, int>, 10> kMacroVars{{
    {QStringLiteral("MacroVar1"), 1}, {QStringLiteral("MacroVar2"), 2}, {QStringLiteral("MacroVar3"), 3},
    {QStringLiteral("MacroVar4"), 4}, {QStringLiteral("MacroVar5"), 5}, {QStringLiteral("MacroVar6"), 6},
    {QStringLiteral("MacroVar7"), 7}, {QStringLiteral("MacroVar8"), 8}, {QStringLiteral("MacroVar9"), 9},
    {QStringLiteral("MacroVar0"), 0},
}};

// Suffixes of element variables; the first seven read the element parameter beside them,
// the last two are polar values in the work plane.
struct ElementSuffix {
    QLatin1String suffix;
    QString parameter;
};
const std::array<ElementSuffix, 9> kSuffixes{{
    {QLatin1String(".X"), QStringLiteral("X")},
    {QLatin1String(".Y"), QStringLiteral("Y")},
    {QLatin1String(".Z"), QStringLiteral("Z")},
    {QLatin1String(".I"), QStringLiteral("U")},
    {QLatin1String(".J"), QStringLiteral("V")},
    {QLatin1String(".K"), QStringLiteral("W")},
    {QLatin1String(".A"), QStringLiteral("A")},
    {QLatin1String(".PR"), QString()},
    {QLatin1String(".PA"), QString()},
}};
constexpr size_t kPolarRadius = 7;

// The element parameters of the two coordinates of a work plane, in its order.
struct PlaneAxes {
    QString first, second;
};
bool planeAxes(const QString& plane, PlaneAxes& axes)
{
    static const QString x = QStringLiteral("X"), y = QStringLiteral("Y"), z = QStringLiteral("Z");
    if (plane == QLatin1String("XY"))
        axes = {x, y};
    else if (plane == QLatin1String("YZ"))
        axes = {y, z};
    else if (plane == QLatin1String("ZX"))
        axes = {z, x};
    else
        return false;
    return true;
}

// Splits "P1.pr" into the element part "P1" and the suffix; the parser keeps letter case as
// written, and a suffix binds in any case.
bool splitVariable(const QString& name, QString& element, size_t& suffix)
{
    for (size_t k = 0; k < kSuffixes.size(); ++k) {
        const QLatin1String s = kSuffixes[k].suffix;
        if (name.size() > s.size() && name.endsWith(s, Qt::CaseInsensitive)) {
            element = name.left(name.size() - s.size());
            suffix = k;
            return true;
        }
    }
    return false;
}

// Makes current the element that a variable's element part means: the element of exactly that
// name, else one whose name differs only in letter case and that the text writes exactly
// («P1.X+p1.y» binds p1.y to P1), the last of those in the document. False when none is.
bool loadElementFor(plotwerk::ElementStore& store, const QString& element, const QString& text)
{
    if (text.contains(element) && store.LoadPseqName(element))
        return true;
    int best = 0;
    QSet<QString> tried;
    const qsizetype n = element.size();
    for (qsizetype i = 0; i + n <= text.size(); ++i) {
        const QStringView written = QStringView(text).mid(i, n);
        if (written == element || written.compare(element, Qt::CaseInsensitive) != 0)
            continue;
        const QString name = written.toString();
        if (tried.contains(name))
            continue;
        tried.insert(name);
        if (store.LoadPseqName(name))
            best = std::max(best, store.GetPSeqNumber());
    }
    if (best == 0)
        return false;
    store.LoadPseq(best);
    return true;
}

// Binds every element variable of the stored expression through lookups by name, so the cost
// does not grow with the document. True when a lookup changed the current element.
bool bindElementVariables(mathparser::clsMathParser& parser, const QString& text, plotwerk::ElementStore& store)
{
    PlaneAxes axes;
    const bool polar = planeAxes(core::CurrentWorkPlane, axes);
    bool touched = false;
    QString element;
    size_t suffix = 0;
    for (int pos = 1; pos <= parser.VarTop(); ++pos) {
        if (!splitVariable(parser.VarName(pos), element, suffix))
            continue;
        if (suffix >= kPolarRadius && !polar)
            continue; // no plane, no polar values
        touched = true;
        if (!loadElementFor(store, element, text))
            continue;
        double value = 0.0;
        if (suffix < kPolarRadius) {
            value = store.GetDoubleProp(kSuffixes[suffix].parameter);
        } else {
            const double p1 = store.GetDoubleProp(axes.first), p2 = store.GetDoubleProp(axes.second);
            value = suffix == kPolarRadius ? geom::Hypot2(p1, p2) : geom::VectorAngleDeg(p1, p2);
        }
        parser.VarValue(pos, value);
    }
    return touched;
}

} // namespace

ExpressionValue EvaluateExpression(const QString& text)
{
    if (text.trimmed().isEmpty())
        return ExpressionValue::Error();
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::ElementStore* store = main ? &main->Draw2D1() : nullptr;
    const QString noted = store ? store->GetPSeqName() : QString();

    mathparser::clsMathParser parser;
    if (!parser.StoreExpression(text))
        return ExpressionValue::Error();
    if (main && text.contains(QLatin1String("MacroVar")))
        for (const auto& [name, k] : kMacroVars)
            parser.VarSymb(name, main->MacroVar(k));
    const bool touched = store && bindElementVariables(parser, text, *store);
    const double value = parser.Eval();
    if (touched)
        store->LoadPseqName(noted);
    return value;
}

ExpressionValue EvaluateAngleText(const QString& text)
{
    try {
        QString angle = text.trimmed();
        const bool negative = angle.startsWith(QLatin1Char('-'));
        textparser::Parser fields;
        fields.StringToParse = angle;
        const QString point = QStringLiteral(".");
        if (fields.CountString(point) == 2)
            angle = fields.GetField(1, point) + QChar(0x00B0) + fields.GetField(2, point) + QLatin1Char('\'') +
                    fields.GetField(3, point) + QLatin1Char('"');
        mathparser::clsMathParser parser;
        if (!parser.StoreExpression(angle))
            return ExpressionValue::Error();
        const double value = std::abs(parser.Eval());
        return negative ? -value : value;
    } catch (const std::exception&) {
        return ExpressionValue::Error();
    }
}

} // namespace modOthers
