#include "document/XyOnlyReader.h"

#include "common/textparser/Parser.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "document/TextLines.h"
#include "drawcontrol/Draw2D.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <QtGlobal>

#include <optional>

namespace document {
namespace {

// While a macro runs, the store's own message is logged instead of waiting for a click.
class QuietWhileMacroRuns {
public:
    QuietWhileMacroRuns()
    {
        if (!core::MacroRunningFlag)
            return;
        active_ = true;
        previous_ = platform::setMsgBoxHook([](const platform::MsgBoxRequest& r) {
            qWarning("%s", qPrintable(r.prompt));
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

private:
    bool active_ = false;
    platform::MsgBoxHook previous_;
};

} // namespace

bool LoadXYOnly(const QString& fn, int Discard)
{
    textparser::Parser parser;
    parser.StringToParse = fn;
    const QString name = parser.GetFileNameOnly(false);
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    bool ok = false;
    {
        QuietWhileMacroRuns quiet;
        ok = d.LoadFile(fn, name, QStringLiteral("XY"), Discard, QString(numtext::DecimalSeparator()));
    }
    if (!ok) {
        if (core::MacroRunningFlag)
            core::MacroAbortFlag = true;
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
        return refuse(QStringLiteral("The variable file %1 cannot be read: %2").arg(fn, error));
    if (!lines.next(first))
        return refuse(QStringLiteral("The variable file %1 has no line 1.").arg(fn));
    const QString line = decodeLine(first);
    const QStringList fields = line.split(QLatin1Char(','));
    // Every field is read before a variable changes: a file refused changes none.
    std::optional<double> values[10];
    for (int n = 1; n <= fields.size() && n <= 10; ++n) {
        const QString field = fields.at(n - 1);
        if (field.trimmed().isEmpty())
            continue; // an empty field leaves its variable as it is
        const QByteArray bytes = field.toUtf8();
        double v = 0;
        if (!parseFiniteNumber(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), v))
            return refuse(QStringLiteral("The variable file %1, line 1, field %2: \"%3\" is not a number.")
                              .arg(fn)
                              .arg(n)
                              .arg(field));
        values[n - 1] = v;
    }
    core::MainWindowLink* main = core::mainWindow();
    for (int n = 1; n <= 10; ++n)
        if (values[n - 1])
            main->MacroVar(n % 10) = *values[n - 1];
    return true;
}

} // namespace document
