#pragma once
// One macro line: a command name and ten text arguments. Arg1 is "Start" on the line that
// opens a block, "End" on the line that closes it, and the line's keyword otherwise.
#include <QString>
#include <QStringList>

class clsCommand {
public:
    QString CommandName;
    QString Arg1, Arg2, Arg3, Arg4, Arg5, Arg6, Arg7, Arg8, Arg9, Arg10;

    // A line of that name with the arguments in order (those past the tenth dropped).
    static clsCommand Line(const QString& name, const QStringList& args);

    // Argument k (1 to 10); std::out_of_range otherwise.
    QString& Arg(int k);
    const QString& Arg(int k) const;

    bool operator==(const clsCommand&) const = default;
};
