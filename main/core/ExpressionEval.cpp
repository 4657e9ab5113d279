#include "core/ExpressionEval.h"

#include "core/MainWindowLink.h"
#include "core/NameSpellings.h"
#include "core/ProgramValues.h"

#include "common/geometry/DegMath.h"
#include "common/mathparser/clsMathParser.h"
#include "common/textparser/Parser.h"
#include "drawcontrol/Draw2D.h"

#include <QCache>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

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
    double plotwerk::PSeq::*parameter;
};
const std::array<ElementSuffix, 9> kSuffixes{{
    {QLatin1String(".X"), &plotwerk::PSeq::x},
    {QLatin1String(".Y"), &plotwerk::PSeq::y},
    {QLatin1String(".Z"), &plotwerk::PSeq::z},
    {QLatin1String(".I"), &plotwerk::PSeq::U},
    {QLatin1String(".J"), &plotwerk::PSeq::V},
    {QLatin1String(".K"), &plotwerk::PSeq::w},
    {QLatin1String(".A"), &plotwerk::PSeq::a},
    {QLatin1String(".PR"), nullptr},
    {QLatin1String(".PA"), nullptr},
}};
constexpr size_t kPolarRadius = 7;

// The element parameters of the two coordinates of a work plane, in its order.
struct PlaneAxes {
    double plotwerk::PSeq::*first = nullptr;
    double plotwerk::PSeq::*second = nullptr;
};
bool planeAxesOf(const QString& plane, PlaneAxes& axes)
{
    if (plane == QLatin1String("XY"))
        axes = {&plotwerk::PSeq::x, &plotwerk::PSeq::y};
    else if (plane == QLatin1String("YZ"))
        axes = {&plotwerk::PSeq::y, &plotwerk::PSeq::z};
    else if (plane == QLatin1String("ZX"))
        axes = {&plotwerk::PSeq::z, &plotwerk::PSeq::x};
    else
        return false;
    return true;
}

// True when `now` is the very text `kept` holds: the same characters in the same place. The
// kept copy holds that place, so a change of `now` (which must then copy) moves it elsewhere.
bool sameTextData(const QString& now, const QString& kept)
{
    return now.constData() == kept.constData() && now.size() == kept.size();
}

// The axes of the current work plane; the plane's text is compared again only when it is no
// longer the very text seen last.
bool workPlaneAxes(PlaneAxes& axes)
{
    thread_local QString seenPlane;
    thread_local bool seen = false;
    thread_local bool seenPolar = false;
    thread_local PlaneAxes seenAxes;
    if (!seen || !sameTextData(core::CurrentWorkPlane, seenPlane)) {
        seenPlane = core::CurrentWorkPlane;
        seenPolar = planeAxesOf(seenPlane, seenAxes);
        seen = true;
    }
    axes = seenAxes;
    return seenPolar;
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

// How one variable of a parsed text is bound: all of it follows from the text alone, so it is
// worked out once when the text is parsed.
struct VariableBinding {
    int position = 0;
    int macroVar = -1;          // k of MacroVar(k), -1 for none
    size_t suffix = kSuffixes.size(); // element suffix, kSuffixes.size() for none
    QString element;            // the element part as the variable writes it
    bool elementWritten = false; // the text writes that element part exactly
    QStringList otherCasings;   // spellings of the element part in other capitals the text writes
    // False when those spellings were too many to list (a long text that repeats the name in
    // ever other capitals): the store's names in other capitals are looked for in the text.
    bool otherCasingsListed = true;
    // The element the exact name found last, kept while the store's names stay as they were:
    // every removal from the store changes them, so the element is still held by the store.
    mutable const plotwerk::ElementStore* foundIn = nullptr;
    mutable quint64 foundAtRevision = 0;
    mutable const plotwerk::PSeq* found = nullptr;
    mutable QString foundName; // its name as found
    // The polar value last worked out, with the bits of the two plane coordinates it came from:
    // the same coordinates give the same value, so it is worked out again only when they change.
    mutable bool polarKept = false;
    mutable std::uint64_t polarFirstBits = 0;
    mutable std::uint64_t polarSecondBits = 0;
    mutable double polarValue = 0.0;
};

// The state a restore of the current element by name left, kept so that the next evaluation
// on an unchanged store need not look the name up again: it would find the same element.
struct RestoredCurrent {
    const plotwerk::ElementStore* store = nullptr;
    quint64 revision = 0;
    const plotwerk::PSeq* element = nullptr;
    QString name;
};

// A parsed text with its bindings, kept for the next evaluation of the same text.
struct ParsedExpression {
    QString text;
    mathparser::clsMathParser parser;
    bool stored = false;
    std::vector<VariableBinding> bindings;
    bool bindsElements = false; // a binding names an element
    QString freeName;           // the first variable that is neither a macro nor an element variable
    RestoredCurrent restored;
    qsizetype bytes = 0;        // about what it holds, for the bound of the kept parses
};

// Characters of spellings in other capitals listed for one text: beyond them the spellings are
// not listed (see VariableBinding::otherCasingsListed), so neither the parse nor an evaluation
// reads more than a few times the text.
qsizetype spellingBudget(const QString& text)
{
    return text.size() + 1024;
}

// What a kept parse holds besides its text, and per character of its text (the key, the
// parser's copy, variable names and their upper-case index, element parts), in bytes.
constexpr qsizetype kParsedBaseBytes = 2048;
constexpr qsizetype kParsedBytesPerCharacter = 6 * sizeof(QChar);

std::unique_ptr<ParsedExpression> parseExpression(const QString& text)
{
    auto parsed = std::make_unique<ParsedExpression>();
    parsed->text = text;
    parsed->bytes = kParsedBaseBytes + kParsedBytesPerCharacter * text.size();
    parsed->stored = parsed->parser.StoreExpression(text);
    if (!parsed->stored)
        return parsed;
    const bool namesMacroVar = text.contains(QLatin1String("MacroVar"));
    // The text is folded for the search without case only when a variable names an element,
    // and each element part is looked for once.
    std::unique_ptr<SpellingFinder> finder;
    QHash<QString, NameSpellings> spellingsOf;
    qsizetype budget = spellingBudget(text);
    for (int pos = 1; pos <= parsed->parser.VarTop(); ++pos) {
        VariableBinding b;
        b.position = pos;
        const QString name = parsed->parser.VarName(pos);
        if (namesMacroVar)
            for (const auto& [macroName, k] : kMacroVars)
                if (name.compare(macroName, Qt::CaseInsensitive) == 0)
                    b.macroVar = k;
        if (splitVariable(name, b.element, b.suffix)) {
            auto it = spellingsOf.constFind(b.element);
            if (it == spellingsOf.cend()) {
                if (!finder)
                    finder = std::make_unique<SpellingFinder>(text);
                const qsizetype before = budget;
                it = spellingsOf.insert(b.element, finder->find(b.element, budget));
                parsed->bytes += (before - budget) * static_cast<qsizetype>(sizeof(QChar));
            }
            b.elementWritten = it->exact;
            b.otherCasings = it->others;
            b.otherCasingsListed = it->listed;
        }
        parsed->bindsElements = parsed->bindsElements || b.suffix < kSuffixes.size();
        if (b.macroVar >= 0 || b.suffix < kSuffixes.size())
            parsed->bindings.push_back(std::move(b));
        else if (parsed->freeName.isEmpty())
            parsed->freeName = name;
    }
    return parsed;
}

// Parsed texts by text, the most recently used kept, bounded in bytes: a macro that evaluates
// ever new texts, or a few very long ones, does not grow it, while a thousand short fields fit.
// One per thread, as the parsers are evaluated in place.
constexpr qsizetype kParsedBytesKept = qsizetype(2) << 20;

struct KeptParses {
    QCache<QString, ParsedExpression> cache{kParsedBytesKept};
    // A parse larger than the whole bound is kept only as the last one, here.
    std::unique_ptr<ParsedExpression> tooLarge;
    // A field evaluated again and again is the text of the last call: compared, not hashed. The
    // cache removes entries only on an insert, which replaces this one too, so it stays valid.
    QString lastText;
    ParsedExpression* lastParsed = nullptr;

    void clear()
    {
        lastParsed = nullptr;
        lastText.clear();
        tooLarge.reset();
        cache.clear();
    }
};

KeptParses& keptParses()
{
    thread_local KeptParses kept;
    return kept;
}

ParsedExpression* parsedExpressionFor(const QString& text)
{
    KeptParses& kept = keptParses();
    auto& [cache, tooLarge, lastText, lastParsed] = kept;
    if (lastParsed && sameTextData(text, lastText))
        return lastParsed;
    ParsedExpression* parsed = lastParsed && text == lastText ? lastParsed : cache.object(text);
    if (!parsed) {
        std::unique_ptr<ParsedExpression> fresh = parseExpression(text);
        parsed = fresh.get();
        if (fresh->bytes <= kParsedBytesKept) {
            cache.insert(text, fresh.release(), parsed->bytes); // the cache owns it from here
        } else {
            tooLarge = std::move(fresh);
        }
    }
    if (tooLarge && parsed != tooLarge.get())
        tooLarge.reset();
    lastText = text;
    lastParsed = parsed;
    return parsed;
}

// The polar radius or angle of two plane coordinates, kept in the binding for the next call.
double polarValueOf(const VariableBinding& b, double p1, double p2)
{
    const auto bits1 = std::bit_cast<std::uint64_t>(p1), bits2 = std::bit_cast<std::uint64_t>(p2);
    if (!b.polarKept || b.polarFirstBits != bits1 || b.polarSecondBits != bits2) {
        b.polarValue = b.suffix == kPolarRadius ? geom::Hypot2(p1, p2) : geom::VectorAngleDeg(p1, p2);
        b.polarFirstBits = bits1;
        b.polarSecondBits = bits2;
        b.polarKept = true;
    }
    return b.polarValue;
}

// True when the text is empty or only white space (what trimming would leave empty).
bool blankText(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// The element that a variable's element part means: the element of exactly that name when the
// text writes it, else one whose name differs only in letter case and that the text writes
// («P1.X+p1.y» binds p1.y to P1), the last of those in the document; nullptr when none is.
// The caller makes its element current again afterwards. `revision` is the store's names
// revision now; the element returned is one the store holds.
const plotwerk::PSeq* elementFor(plotwerk::ElementStore& store, quint64 revision, const QString& text,
                                 const VariableBinding& b)
{
    if (b.elementWritten) {
        // A name still sharing the text it had when found is unchanged: no comparison needed.
        if (b.foundIn == &store && b.foundAtRevision == revision
            && (b.found->PSeqName.isSharedWith(b.foundName) || b.found->PSeqName == b.element))
            return b.found;
        if (auto e = store.PeekPseqName(b.element)) {
            b.foundIn = &store;
            b.foundAtRevision = revision;
            b.found = e.get();
            b.foundName = e->PSeqName;
            return b.found;
        }
    }
    int best = 0;
    if (b.otherCasingsListed) {
        for (const QString& name : b.otherCasings)
            if (store.LoadPseqName(name))
                best = std::max(best, store.GetPSeqNumber());
    } else {
        // The same answer from the other side: each name of the store in other capitals, at its
        // first place, when the text writes it.
        QSet<QString> seen;
        for (int i = 1; i <= store.CountPSeq(); ++i) {
            const QString name = store.PeekPseq(i)->PSeqName;
            if (name.size() != b.element.size() || name == b.element
                || name.compare(b.element, Qt::CaseInsensitive) != 0 || seen.contains(name))
                continue;
            seen.insert(name);
            if (TextWrites(text, name))
                best = i;
        }
    }
    return best == 0 ? nullptr : store.PeekPseq(best).get();
}

// Binds every element variable through lookups by name, so the cost does not grow with the
// document. True when a variable asked for an element. `unbound` gets the first variable that
// names no element of the store, or a polar value outside the three work planes.
bool bindElementVariables(ParsedExpression& parsed, plotwerk::ElementStore& store, quint64 revision, QString& unbound)
{
    PlaneAxes axes;
    const bool polar = workPlaneAxes(axes);
    bool touched = false;
    for (const VariableBinding& b : parsed.bindings) {
        if (b.suffix >= kSuffixes.size())
            continue;
        if (b.suffix >= kPolarRadius && !polar) {
            if (unbound.isEmpty()) // no plane, no polar values
                unbound = parsed.parser.VarName(b.position);
            continue;
        }
        touched = true;
        const plotwerk::PSeq* const e = elementFor(store, revision, parsed.text, b);
        if (!e) {
            if (unbound.isEmpty())
                unbound = parsed.parser.VarName(b.position);
            continue;
        }
        double value = 0.0;
        if (b.suffix < kPolarRadius) {
            value = (*e).*kSuffixes[b.suffix].parameter;
        } else {
            value = polarValueOf(b, (*e).*axes.first, (*e).*axes.second);
        }
        parsed.parser.VarValue(b.position, value);
    }
    return touched;
}

ExpressionValue unknownName(const QString& name)
{
    return ExpressionValue::Error(QStringLiteral("Unknown name: %1").arg(name));
}

// The value the parser gives, or "Error" with its message when the evaluation failed.
ExpressionValue evaluated(mathparser::clsMathParser& parser)
{
    const double value = parser.Eval();
    if (parser.ErrorNumber() != 0)
        return ExpressionValue::Error(parser.ErrorDescription());
    if (!std::isfinite(value))
        return ExpressionValue::Error(QStringLiteral("The result is not a finite number"));
    return value;
}

} // namespace

void ForgetParsedExpressions() { keptParses().clear(); }

ExpressionValue EvaluateExpression(const QString& text)
{
    if (blankText(text))
        return ExpressionValue::Error();
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::ElementStore* store = main ? &main->Draw2D1() : nullptr;

    ParsedExpression& parsed = *parsedExpressionFor(text);
    if (!parsed.stored)
        return ExpressionValue::Error(parsed.parser.ErrorDescription());
    // A name that neither a macro variable nor an element gives a value fails the text: taken
    // as 0 it would build on a number the user never gave.
    if (!parsed.freeName.isEmpty())
        return unknownName(parsed.freeName);
    for (const VariableBinding& b : parsed.bindings)
        if (!store && (b.macroVar >= 0 || b.suffix < kSuffixes.size()))
            return unknownName(parsed.parser.VarName(b.position));
    if (main)
        for (const VariableBinding& b : parsed.bindings)
            if (b.macroVar >= 0)
                parsed.parser.VarValue(b.position, main->MacroVar(b.macroVar));
    // The current element as it stands: a restore by its name on an unchanged store, after a
    // restore that left this very element current, would find it again and can be left out.
    if (!store || !parsed.bindsElements)
        return evaluated(parsed.parser);
    const RestoredCurrent& last = parsed.restored;
    const quint64 revision = store->NamesRevision();
    const bool restoreNeeded = last.store != store || last.element != store->CurrentObject() || last.revision != revision
                               || (last.element && !sameTextData(last.element->PSeqName, last.name)
                                   && last.element->PSeqName != last.name);
    const QString notedNow = restoreNeeded ? store->GetPSeqName() : QString();
    const QString& noted = restoreNeeded ? notedNow : last.name;
    QString unbound;
    const bool touched = bindElementVariables(parsed, *store, revision, unbound);
    const ExpressionValue value = unbound.isEmpty() ? evaluated(parsed.parser) : unknownName(unbound);
    // A look-up by other capitals goes through the current element: then it is restored too.
    if (touched && (restoreNeeded || store->CurrentObject() != last.element)) {
        // `noted` may be the name kept in `parsed.restored`: it is read before that is replaced.
        store->LoadPseqName(noted);
        parsed.restored = {store, store->NamesRevision(), store->CurrentObject(),
                           store->CurrentObject() ? store->CurrentObject()->PSeqName : QString()};
    }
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
            return ExpressionValue::Error(parser.ErrorDescription());
        if (parser.VarTop() > 0) // an angle binds no variable
            return unknownName(parser.VarName(1));
        const ExpressionValue v = evaluated(parser);
        if (v.isError())
            return v;
        const double value = std::abs(v.toDouble());
        return negative ? -value : value;
    } catch (const std::exception&) {
        return ExpressionValue::Error();
    }
}

} // namespace modOthers
