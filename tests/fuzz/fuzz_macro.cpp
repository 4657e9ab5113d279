// A macro file as the macro window reads it, and every argument of its lines evaluated as a
// numeric field evaluates it: each value the evaluator accepts is finite.
#include "FuzzSupport.h"
#include "core/ExpressionEval.h"
#include "core/clsMacro.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzWorld& w = fuzzsupport::world();
    clsMacro m;
    if (!m.LoadFromFile(w.write(data, size, QStringLiteral("in.crm"))))
        return 0;
    // No more lines than the file has line ends and one.
    if (m.CountCommands() > static_cast<int>(size) + 1)
        std::abort();
    for (int i = 1; i <= m.CountCommands(); ++i) {
        const clsCommand& c = m.Command(i);
        for (const QString* arg : {&c.Arg2, &c.Arg3, &c.Arg4, &c.Arg5, &c.Arg6, &c.Arg7, &c.Arg8, &c.Arg9, &c.Arg10}) {
            const modOthers::ExpressionValue v = modOthers::EvaluateExpression(*arg);
            if (!v.isError() && !std::isfinite(v.toDouble()))
                std::abort();
        }
    }
    return 0;
}
