#include "engine/PendingBlock.h"

#include "core/ProgramValues.h"
#include "engine/DialogSupport.h"

namespace engine {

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
        RecordMacro(line[0], line[1], line[2], line[3], line[4], line[5], line[6], line[7], line[8], line[9], line[10]);
    }
    lines_.clear();
}

void ConstructionBlock::line(const QString& arg1, const QStringList& args)
{
    if (arg1 == QLatin1String("Start")) {
        held_.clear();
        startArgs_ = args;
        created_ = false;
        return;
    }
    if (arg1 != QLatin1String("End")) {
        if (!core::MacroRecordingFlag)
            return;
        held_.add(QStringLiteral("  ") + command_, QStringList{arg1} + args);
        created_ = created_ || arg1 == QLatin1String("Created");
        return;
    }
    // The "Start" line goes first also when recording began after the block was opened.
    if (created_) {
        PendingBlock whole;
        whole.add(command_, QStringList{QStringLiteral("Start")} + startArgs_);
        whole.record();
        held_.add(command_, {QStringLiteral("End")});
        held_.record();
    }
    held_.clear();
    created_ = false;
}

} // namespace engine
