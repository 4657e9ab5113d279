#include "core/clsCommand.h"

#include <stdexcept>

QString& clsCommand::Arg(int k)
{
    switch (k) {
    case 1: return Arg1;
    case 2: return Arg2;
    case 3: return Arg3;
    case 4: return Arg4;
    case 5: return Arg5;
    case 6: return Arg6;
    case 7: return Arg7;
    case 8: return Arg8;
    case 9: return Arg9;
    case 10: return Arg10;
    default: throw std::out_of_range("macro argument number out of range");
    }
}

const QString& clsCommand::Arg(int k) const { return const_cast<clsCommand*>(this)->Arg(k); }

clsCommand clsCommand::Line(const QString& name, const QStringList& args)
{
    clsCommand c;
    c.CommandName = name;
    for (int k = 0; k < args.size() && k < 10; ++k)
        c.Arg(k + 1) = args[k];
    return c;
}
