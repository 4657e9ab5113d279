// A numeric field as the expression evaluator reads it, over a small document whose element
// names differ only in capitals, and as an angle field: each value it accepts is finite, and
// the same text gives the same bits every time: parsed fresh, kept, after the kept parse was
// evaluated with other values and after other texts, and parsed fresh again. A text of numbers,
// + - * / ^, brackets, sqr, abs, bars, signs and percents gives the value of an evaluator of its
// own (PercentReference.h), or fails where that one fails.
#include "FuzzSupport.h"
#include "PercentReference.h"
#include "common/mathparser/clsMathParser.h"
#include "core/ExpressionEval.h"

#include <bit>
#include <cmath>
#include <cstdlib>

namespace {

struct Element {
    const char* name;
    double x, y;
};
const Element kElements[] = {{"P1", 3, 4}, {"p1", -1, 1e300}, {"CIR2", 2, 0}, {"aAaA", 5, 6}, {"AAAA", 7, 8}};

// The values of an element and of the macro variables, moved by `shift`; 0 gives the ones every
// answer is compared in. The element stays the store's: only its parameters change.
void setValues(fuzzsupport::FuzzWorld& w, double shift)
{
    plotwerk::Draw2D& d = w.main->draw;
    for (const Element& e : kElements) {
        d.LoadPseqName(QString::fromLatin1(e.name));
        const double x = e.x + shift;
        d.SetDoubleProp(QStringLiteral("X"), x);
        d.SetDoubleProp(QStringLiteral("Y"), e.y - shift);
        d.SetDoubleProp(QStringLiteral("A"), 2 * x);
    }
    w.main->vars[1] = 2.5 + shift;
    w.main->vars[0] = 1e308;
    w.main->vars[2] = -shift;
}

void document(fuzzsupport::FuzzWorld& w)
{
    plotwerk::Draw2D& d = w.main->draw;
    for (const Element& e : kElements) {
        d.InitPSeq();
        d.LoadLine(e.x, e.y, 0, 0, 0, 1, 0, 0, 0);
        d.SavePseq(QString::fromLatin1(e.name));
    }
    setValues(w, 0);
}

void expectFinite(const modOthers::ExpressionValue& v)
{
    if (!v.isError() && !std::isfinite(v.toDouble()))
        std::abort();
}

void expectSame(const modOthers::ExpressionValue& a, const modOthers::ExpressionValue& b)
{
    if (a.isError() != b.isError()
        || (!a.isError() && std::bit_cast<quint64>(a.toDouble()) != std::bit_cast<quint64>(b.toDouble())))
        std::abort();
}

// "rnd" draws a new number at each evaluation: such a text has no value to compare. Blanks are
// ignored inside names.
bool drawsRandomNumbers(const QString& text)
{
    QString folded = text.toLower();
    folded.remove(QLatin1Char(' '));
    return folded.contains(QLatin1String("rnd"));
}

// The parser against the reference, for a text in the reference's part of the language that
// the parser takes (its limits, such as 99 operations, may refuse one).
void expectReferenceValue(const QString& text)
{
    const percentref::Result want = percentref::Evaluate(text.toStdString());
    if (want.outcome == percentref::Outcome::OutsideGrammar)
        return;
    mathparser::clsMathParser parser;
    if (!parser.StoreExpression(text))
        return;
    const double got = parser.Eval();
    const bool failed = parser.ErrorNumber() != 0;
    if (failed != (want.outcome == percentref::Outcome::Fails) || (!failed && got != want.value))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using modOthers::EvaluateExpression;
    fuzzsupport::FuzzWorld& w = fuzzsupport::world();
    document(w);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    modOthers::ForgetParsedExpressions();
    const modOthers::ExpressionValue first = EvaluateExpression(text);
    expectFinite(first);
    const bool comparable = !drawsRandomNumbers(text);
    const modOthers::ExpressionValue kept = EvaluateExpression(QString(text.constData(), text.size()));
    // The kept parse evaluated with other values, and other texts, in between.
    setValues(w, 0.375);
    expectFinite(EvaluateExpression(text));
    expectFinite(EvaluateExpression(QStringLiteral("MacroVar1*2-10%")));
    expectFinite(EvaluateExpression(text + QStringLiteral("+0")));
    setValues(w, 0);
    const modOthers::ExpressionValue later = EvaluateExpression(text);
    modOthers::ForgetParsedExpressions();
    const modOthers::ExpressionValue fresh = EvaluateExpression(text);
    if (comparable) {
        expectSame(first, kept);
        expectSame(first, later);
        expectSame(first, fresh);
    }
    expectFinite(modOthers::EvaluateAngleText(text));
    expectReferenceValue(text);
    return 0;
}
