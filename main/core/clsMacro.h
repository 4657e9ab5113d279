#pragma once
// One macro: the recorded or loaded lines, kept as commands for the macro window's tree and
// the player, and as the text of the ".crm" file in CmdBufr.
//
// A recorded command is a block: a line with Arg1 "Start", keyword lines (recorded under the
// name with two leading blanks) and a line with Arg1 "End", all of the same name. While a block
// is open, lines of other names are dropped, so a worker that records its own inner commands
// leaves only the outer block. In the file, numbers are written with "." whatever the locale.
#include "core/clsCommand.h"
#include "platform/collection/KeyedCollection.h"

#include <QChar>
#include <QString>

namespace core {
class MacroTree;
class MacroWindow;
}

class clsMacro {
public:
    clsMacro();

    // The text of the ".crm" file: every line followed by CR LF.
    QString CmdBufr;
    // The PDF file of a running replay (used by the player), and the print jobs sent to it.
    QString PDFFileName;
    int PrintJobCount = 0;
    // Finished commands get a node in the macro window's tree; false for a macro a subsystem
    // builds and plays for itself, which stays out of the user's tree.
    bool ShowsInMacroWindow = true;

    // Lines held, empty ones included.
    int CountCommands() const { return lines_.Count(); }
    // Commands: lines whose Arg1 is "End".
    int CountCommands1() const;
    // Line at a 1-based position; std::out_of_range outside 1..CountCommands().
    const clsCommand& Command(int position) const { return lines_.Item(position).command; }

    // Records one line; at an "End" line the command is added to the macro window's tree.
    void AddCommand(const QString& ComName, const QString& Arg1 = QString(), const QString& Arg2 = QString(),
                    const QString& Arg3 = QString(), const QString& Arg4 = QString(),
                    const QString& Arg5 = QString(), const QString& Arg6 = QString(),
                    const QString& Arg7 = QString(), const QString& Arg8 = QString(),
                    const QString& Arg9 = QString(), const QString& Arg10 = QString());

    // Adds the node of a finished command (the root "Macro" first when the tree is empty) and
    // sets the window's caption to "Macro (n)"; returns CountCommands1().
    int AddToTree(const QString& ComName, core::MacroTree& MyTree, core::MacroWindow& MyForm) const;
    // Rebuilds the tree: the root and one node per command, up to the first line whose name
    // is shorter than two characters. The root is tree position 1, command n position n + 1.
    void FillTree(core::MacroTree& MyTree) const;

    // The "Start" line of the block at a tree position (the root addresses the first block);
    // the short line that ends the macro, or an empty command, when there is none.
    clsCommand GetMacroCommand(int Index) const;
    // Removes the lines of the block at a tree position, and its text from CmdBufr. Nothing
    // is removed when the block has no "End" line. Always 0.
    int RemoveMacroCommand(int Index);
    // Takes back what was recorded after the first `count` lines (a command the user then
    // cancelled): its lines, its text in CmdBufr and its node in the macro window's tree.
    void DropLinesAfter(int count);

    // Reads a ".crm" file and appends its lines (CR LF, CR or LF line ends). False, with the
    // reason in *error, when the file cannot be read or is no text the program takes (UTF-16,
    // UTF-32, binary content); nothing changes then.
    bool LoadFromFile(const QString& FileName, QString* error = nullptr);
    // Writes CmdBufr and one more CR LF through a temporary file; false (old file whole, the
    // system's reason in *error) on failure.
    bool SaveToFile(const QString& FileName, QString* error = nullptr) const;

private:
    struct Line {
        clsCommand command;
        QString text;        // the line as written to CmdBufr
        bool buffered;       // whether the text is part of CmdBufr (empty file lines are not)
    };

    // Position of the first line of the block at a tree position; 0 when the walk finds none.
    int blockStart(int Index) const;
    void rebuildBuffer();
    bool endsMacro(int position) const { return lines_.Item(position).command.CommandName.size() < 2; }

    platform::KeyedCollection<Line> lines_;
    QString openBlock_;
    QChar decimalSeparator_;
};
