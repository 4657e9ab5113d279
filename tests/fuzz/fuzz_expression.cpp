// A numeric field as the expression evaluator reads it, over a small document whose element
// names differ only in capitals, and as an angle field: each value it accepts is finite, and
// the same text evaluated again (from its kept parse) gives the same answer.
#include "FuzzSupport.h"
#include "core/ExpressionEval.h"

#include <bit>
#include <cmath>
#include <cstdlib>

namespace {

void element(plotwerk::Draw2D& d, const char* name, double x, double y)
{
    d.InitPSeq();
    d.LoadLine(x, y, 0, 0, 0, 1, 0, 0, 0);
    d.SetDoubleProp(QStringLiteral("X"), x);
    d.SetDoubleProp(QStringLiteral("Y"), y);
    d.SetDoubleProp(QStringLiteral("A"), 2 * x);
    d.SavePseq(QString::fromLatin1(name));
}

void expectFinite(const modOthers::ExpressionValue& v)
{
    if (!v.isError() && !std::isfinite(v.toDouble()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzWorld& w = fuzzsupport::world();
    plotwerk::Draw2D& d = w.main->draw;
    element(d, "P1", 3, 4);
    element(d, "p1", -1, 1e300);
    element(d, "CIR2", 2, 0);
    element(d, "aAaA", 5, 6);
    element(d, "AAAA", 7, 8);
    w.main->vars[1] = 2.5;
    w.main->vars[0] = 1e308;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const modOthers::ExpressionValue first = modOthers::EvaluateExpression(text);
    expectFinite(first);
    const modOthers::ExpressionValue again = modOthers::EvaluateExpression(QString(text.constData(), text.size()));
    if (first.isError() != again.isError()
        || (!first.isError() && std::bit_cast<quint64>(first.toDouble()) != std::bit_cast<quint64>(again.toDouble())))
        std::abort();
    expectFinite(modOthers::EvaluateAngleText(text));
    return 0;
}
