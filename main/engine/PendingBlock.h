#pragma once
// Macro blocks that a dialog gathers while it is open and hands to the recorder whole, so that
// commands recorded meanwhile stay outside them and a dialog that makes nothing records nothing.
// Lines are kept only while macro recording is on.
//
// PendingBlock holds the lines as given, for a dialog that records its block once its command
// has succeeded:
//
//   engine::PendingBlock block;
//   block.add("SelectPoints", {"Start", curve});
//   ...
//   if (worked) block.record(); else block.clear();
//
// ConstructionBlock is the block of a tool window that stays open for several constructions and
// records its lines as the user works: the window opens a block when it loads and again after
// each construction, and ends it when it closes. A block reaches the recorder at its end only
// when it holds a "Created" line, so each construction is one block and a window closed
// without one records nothing.
//
//   engine::ConstructionBlock block("CreateTheoPoint");
//   block.line("Start");
//   block.line("X", {"1.5"});          // recorded as "  CreateTheoPoint,X,1.5"
//   block.line("Created", {"PNT_1"});
//   block.line("End");                 // Start, X, Created and End reach the recorder
#include <QString>
#include <QStringList>

#include <vector>

namespace engine {

class PendingBlock {
public:
    // A line (command name, then Arg1 to Arg10) when macro recording is on; nothing otherwise.
    void add(const QString& command, const QStringList& args);
    // Gives the lines to the recorder in order and empties the block.
    void record();
    void clear() { lines_.clear(); }
    bool empty() const { return lines_.empty(); }

private:
    std::vector<QStringList> lines_;
};

class ConstructionBlock {
public:
    explicit ConstructionBlock(const QString& command) : command_(command) {}
    // "Start" opens a block (lines held from an earlier one are dropped), "End" hands the block
    // to the recorder when it holds "Created" and drops it otherwise; any other keyword is a
    // line inside the block, under the command's name with two leading blanks.
    void line(const QString& arg1, const QStringList& args = {});

private:
    QString command_;
    QStringList startArgs_;
    PendingBlock held_;
    bool created_ = false;
};

} // namespace engine
