#pragma once
// A macro line of the report tests: the command and its arguments from Arg1 on.
#include "core/clsCommand.h"

#include <QStringList>

inline clsCommand ReportMacroLine(const QString& command, const QStringList& args)
{
    clsCommand c;
    c.CommandName = command;
    for (int k = 0; k < args.size(); ++k)
        c.Arg(k + 1) = args[k];
    return c;
}
