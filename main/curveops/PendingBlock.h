#pragma once
// A macro block a dialog gathers while it is open and hands to the recorder whole once its
// command has succeeded, so that commands recorded meanwhile stay outside the block and a
// cancelled dialog records nothing. Lines are kept only while macro recording is on.
//
//   curveops::PendingBlock block;
//   block.add("SelectPoints", {"Start", curve});
//   ...
//   if (worked) block.record(); else block.clear();
#include <QString>
#include <QStringList>

#include <vector>

namespace curveops {

class PendingBlock {
public:
    // A line (command name, then Arg1 to Arg10) when macro recording is on; nothing otherwise.
    void add(const QString& command, const QStringList& args);
    // Gives the lines to the recorder in order and empties the block.
    void record();
    void clear() { lines_.clear(); }

private:
    std::vector<QStringList> lines_;
};

} // namespace curveops
