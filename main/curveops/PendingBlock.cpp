#include "curveops/PendingBlock.h"

#include "core/ProgramValues.h"
#include "engine/DialogSupport.h"

namespace curveops {

void PendingBlock::add(const QString& command, const QStringList& args)
{
    if (!core::MacroRecordingFlag)
        return;
    lines_.push_back(QStringList{command} + args);
}

void PendingBlock::record()
{
    for (QStringList line : lines_) {
        while (line.size() < 11)
            line << QString();
        engine::RecordMacro(line[0], line[1], line[2], line[3], line[4], line[5], line[6], line[7], line[8], line[9],
                            line[10]);
    }
    lines_.clear();
}

} // namespace curveops
