#include "document/XyOnlyReader.h"

#include "common/textparser/Parser.h"
#include "common/textparser/NumberFields.h"
#include "common/textparser/QuotedHead.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "document/TextLines.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <algorithm>
#include <optional>

namespace document {
namespace {

// While a macro runs no box may wait for a click: the store's own message is kept and becomes
// the run's reason for stopping (engine::ReportFailure).
class QuietWhileMacroRuns {
public:
    QuietWhileMacroRuns()
    {
        if (!core::MacroRunningFlag)
            return;
        active_ = true;
        previous_ = platform::setMsgBoxHook([this](const platform::MsgBoxRequest& r) {
            said_ = r.prompt;
            return platform::MsgBoxAnswer{};
        });
    }
    ~QuietWhileMacroRuns()
    {
        if (active_)
            platform::setMsgBoxHook(std::move(previous_));
    }
    QuietWhileMacroRuns(const QuietWhileMacroRuns&) = delete;
    QuietWhileMacroRuns& operator=(const QuietWhileMacroRuns&) = delete;

    const QString& said() const { return said_; }

private:
    bool active_ = false;
    platform::MsgBoxHook previous_;
    QString said_;
};

} // namespace

bool LoadXYOnly(const QString& fn, int Discard)
{
    textparser::Parser parser;
    parser.StringToParse = fn;
    const QString name = parser.GetFileNameOnly(false);
    // The curve is named after the file.
    if (!engine::AcceptNewName(name))
        return false;
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    bool ok = false;
    QString said;
    {
        QuietWhileMacroRuns quiet;
        ok = d.LoadFile(fn, name, QStringLiteral("XY"), Discard, QString(numtext::DecimalSeparator()));
        said = quiet.said();
    }
    if (!ok) {
        if (core::MacroRunningFlag) {
            core::MacroAbortFlag = true;
            if (!said.isEmpty())
                engine::ReportFailure(said);
        }
        return false;
    }
    main->ActiveName() = name;
    d.LoadPseqName(name);
    d.SetBoolProp(QStringLiteral("Visible"), true);
    d.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    main->List_UpDate();
    main->DrawP(true);
    return true;
}

bool LoadVars(const QString& fn, QString* why)
{
    const auto refuse = [&](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    TextLines lines;
    std::string_view first;
    QString error;
    if (!lines.open(fn, &error))
        return refuse(QStringLiteral("The variable file %1 cannot be read: %2").arg(fn, lines.errorString()));
    if (!lines.next(first))
        return refuse(QStringLiteral("The variable file %1 has no line 1.").arg(fn));
    if (trimmed(first).empty())
        return refuse(QStringLiteral("The variable file %1: line 1 holds no value.").arg(fn));
    // At most ten values, each one number: an eleventh would be lost, and "1,5, 2,5" (numbers
    // written with decimal commas) would set four variables.
    const qsizetype count = 1 + std::count(first.begin(), first.end(), ',');
    if (count > 10)
        return refuse(QStringLiteral("The variable file %1, line 1 holds %2 values; it holds at most ten (MacroVar1 to "
                                     "MacroVar9 and MacroVar0), written with \".\" and separated by \",\".")
                          .arg(fn)
                          .arg(count));
    if (textparser::MixedValueSeparators(first))
        return refuse(QStringLiteral("The variable file %1, line 1: \"%2\" separates its values by \", \" and by \",\": "
                                     "a number written with a decimal comma? Numbers are written with \".\".")
                          .arg(fn, textparser::QuotedHead(trimmed(first))));
    // Every field is read before a variable changes: a file refused changes none. The fields
    // are read in the line's bytes, so a long line costs no copy.
    std::optional<double> values[10];
    std::string_view rest = first;
    for (int n = 1; n <= 10; ++n) {
        const size_t comma = rest.find(',');
        const std::string_view field = rest.substr(0, comma);
        if (!trimmed(field).empty()) {   // an empty field leaves its variable as it is
            double v = 0;
            if (!parseFiniteNumber(field, v))
                return refuse(QStringLiteral("The variable file %1, line 1, field %2: \"%3\" is %4.")
                                  .arg(fn)
                                  .arg(n)
                                  .arg(textparser::QuotedHead(trimmed(field)))
                                  .arg(refusalWords(field)));
            values[n - 1] = v;
        }
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    core::MainWindowLink* main = core::mainWindow();
    for (int n = 1; n <= 10; ++n)
        if (values[n - 1])
            main->MacroVar(n % 10) = *values[n - 1];
    return true;
}

} // namespace document
