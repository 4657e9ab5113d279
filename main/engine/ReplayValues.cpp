#include "engine/ReplayValues.h"

#include "common/textparser/QuotedHead.h"
#include "core/ExpressionEval.h"
#include "core/ProgramValues.h"
#include "core/RecordedValues.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "platform/numtext/NumText.h"
#include "platform/paths/Paths.h"

#include <QDir>

namespace macro {

std::optional<double> RecordedNumber(const QString& text) { return core::RecordedNumber(text); }

QString TextBoxText(const QString& text)
{
    return RecordedNumber(text) ? numtext::FileToUser(text.trimmed()) : text;
}

std::optional<qint32> RecordedInt(const QString& text) { return core::RecordedInt(text); }

std::optional<bool> RecordedBool(const QString& text) { return core::RecordedBool(text); }

std::optional<double> RecordedExpression(const QString& text)
{
    const modOthers::ExpressionValue v = modOthers::EvaluateExpression(text);
    if (v.isError())
        return std::nullopt;
    return v.toDouble();
}

QString RecordedPath(const QString& text)
{
    const QString path = platform::normalizeSeparators(text.trimmed());
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    return platform::joinPath(core::ProgramFolder, path);
}

PlayingBlock& CurrentBlock()
{
    static PlayingBlock block;
    return block;
}

int MacroLineNumber(const clsCommand& line)
{
    const PlayingBlock& b = CurrentBlock();
    if (!b.first || &line < b.first || &line >= b.first + b.count)
        return 0;
    return b.firstLine + static_cast<int>(&line - b.first);
}

void ReportLineFailure(const clsCommand& line, const QString& why)
{
    const int n = MacroLineNumber(line);
    if (n > 0)
        CurrentBlock().failedLine = n;
    engine::ReportFailure(why);
}

std::optional<double> RecordedNumberAt(const clsCommand& line, const QString& text)
{
    const std::optional<double> v = RecordedNumber(text);
    if (!v)
        ReportLineFailure(line, engine::KeyText(QStringLiteral("SIMP10"), QStringLiteral("The macro value \"%1\" is not a number."))
                                    .arg(textparser::QuotedHead(text)));
    return v;
}

std::optional<qint32> RecordedIntAt(const clsCommand& line, const QString& text)
{
    const std::optional<qint32> v = RecordedInt(text);
    if (!v)
        ReportLineFailure(line, engine::KeyText(QStringLiteral("MACV02"), QStringLiteral("The macro value \"%1\" is not a whole number."))
                                    .arg(textparser::QuotedHead(text)));
    return v;
}

} // namespace macro
