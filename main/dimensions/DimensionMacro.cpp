#include "dimensions/DimensionMacro.h"

#include "dimensions/DimensionEdit.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "engine/ReplayValues.h"
#include "platform/numtext/NumText.h"

namespace dimensions {
namespace {

QString num(double v) { return numtext::NumberText(v); }

QString flag(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// A truth value: a number other than 0, or "True"/"False"; anything else fails the line.
std::optional<bool> dimFlagAt(const clsCommand& c, const QString& text)
{
    const std::optional<bool> v = macro::RecordedBool(text);
    if (!v)
        macro::ReportLineFailure(c, QStringLiteral("The macro value \"%1\" is not a number.").arg(text));
    return v;
}

void recordCreated(const QString& command, const QString& name, const LabelPlace& at, const QString& ref9,
                   const QString& ref10 = QString())
{
    engine::RecordMacro(QStringLiteral("  ") + command, QStringLiteral("Created"), name, num(at.x), num(at.y),
                        num(at.z), num(at.u), num(at.v), num(at.w), ref9, ref10);
}

// The label place of a "Created" line (Arg3 .. Arg8) or of a text's "Start" line (Arg2 .. Arg7).
bool placeFrom(const clsCommand& c, int first, LabelPlace& at)
{
    double* fields[] = {&at.x, &at.y, &at.z, &at.u, &at.v, &at.w};
    for (int k = 0; k < 6; ++k) {
        const std::optional<double> v = macro::RecordedExpression(c.Arg(first + k));
        if (!v) {
            macro::ReportLineFailure(c, QStringLiteral("The macro value \"%1\" cannot be evaluated.").arg(c.Arg(first + k)));
            return false;
        }
        *fields[k] = *v;
    }
    return true;
}

engine::ReplayOutcome outcome(Inserted r)
{
    return r == Inserted::Refused ? engine::ReplayOutcome::Failed : engine::ReplayOutcome::Done;
}

template <size_t N>
bool readFlags(const clsCommand& c, std::array<bool, N>& show)
{
    for (size_t k = 0; k < N; ++k) {
        const std::optional<int> v = macro::RecordedIntAt(c, c.Arg(static_cast<int>(k) + 2));
        if (!v)
            return false;
        show[k] = *v != 0;
    }
    return true;
}

template <size_t N, typename Worker>
engine::ReplayOutcome replayFlags(const std::vector<clsCommand>& block, Worker worker)
{
    std::array<bool, N> show{};
    engine::ReplayOutcome result = engine::ReplayOutcome::Done;
    for (const clsCommand& c : block) {
        const QString key = c.Arg1.trimmed();
        if (key == QLatin1String("Options")) {
            if (!readFlags(c, show))
                return engine::ReplayOutcome::Failed;
        } else if (key == QLatin1String("Created")) {
            LabelPlace at;
            if (!placeFrom(c, 3, at))
                return engine::ReplayOutcome::Failed;
            result = outcome(worker(c.Arg2, at, c.Arg9, show));
            if (result == engine::ReplayOutcome::Failed)
                return result;
        }
    }
    return result;
}

engine::ReplayOutcome replayDistance(const std::vector<clsCommand>& block)
{
    int kind = 6, rad1 = 0, rad2 = 0;
    engine::ReplayOutcome result = engine::ReplayOutcome::Done;
    for (const clsCommand& c : block) {
        const QString key = c.Arg1.trimmed();
        if (key == QLatin1String("Options")) {
            std::array<bool, 3> chosen{};
            if (!readFlags(c, chosen))
                return engine::ReplayOutcome::Failed;
            for (int option = 2; option >= 0; --option)
                if (chosen[static_cast<size_t>(option)])
                    kind = DistanceKind(option);
        } else if (key == QLatin1String("OptionsRad")) {
            const std::optional<int> first = macro::RecordedIntAt(c, c.Arg2);
            const std::optional<int> second = first ? macro::RecordedIntAt(c, c.Arg3) : std::nullopt;
            if (!second)
                return engine::ReplayOutcome::Failed;
            rad1 = *first;
            rad2 = *second;
        } else if (key == QLatin1String("Created")) {
            LabelPlace at;
            if (!placeFrom(c, 3, at))
                return engine::ReplayOutcome::Failed;
            result = outcome(InsertDimDis(c.Arg2, at, c.Arg9, c.Arg10, kind, rad1, rad2, true));
            if (result == engine::ReplayOutcome::Failed)
                return result;
        }
    }
    return result;
}

engine::ReplayOutcome replayText(const std::vector<clsCommand>& block)
{
    for (const clsCommand& c : block)
        if (c.Arg1.trimmed() == QLatin1String("Start")) {
            LabelPlace at;
            if (!placeFrom(c, 2, at))
                return engine::ReplayOutcome::Failed;
            return outcome(InsertText(at, c.Arg8, c.Arg9, true));
        }
    return engine::ReplayOutcome::Done;
}

QString optionText(bool b) { return b ? QStringLiteral("-1") : QStringLiteral("0"); }

void recordPosition(const QString& command, const LabelPlace& at)
{
    engine::RecordMacro(QStringLiteral("  ") + command, QStringLiteral("Position"), num(at.x), num(at.y), num(at.z),
                        num(at.u), num(at.v), num(at.w));
}

// "Start", "Position", "Created", "End" of the angle blocks: `created` runs the worker with
// the position of the block and the arguments of its "Created" line.
template <typename Worker>
engine::ReplayOutcome replayPositioned(const std::vector<clsCommand>& block, Worker created)
{
    LabelPlace at = OriginOfWorkPlane();
    engine::ReplayOutcome result = engine::ReplayOutcome::Done;
    for (const clsCommand& c : block) {
        const QString key = c.Arg1.trimmed();
        if (key == QLatin1String("Position")) {
            if (!placeFrom(c, 2, at))
                return engine::ReplayOutcome::Failed;
        } else if (key == QLatin1String("Created")) {
            result = outcome(created(c, at));
            if (result == engine::ReplayOutcome::Failed)
                return result;
        }
    }
    return result;
}

} // namespace

void RecordDimAngBlock(const QString& tName, const LabelPlace& at, const QString& RName, const AngleFlags& show)
{
    const QString command = QStringLiteral("InsertDimAng");
    engine::RecordMacro(command, QStringLiteral("Start"), RName);
    recordPosition(command, at);
    engine::RecordMacro(QStringLiteral("  ") + command, QStringLiteral("Created"), tName, RName, optionText(show[0]),
                        optionText(show[1]), optionText(show[2]), optionText(show[3]));
    engine::RecordMacro(command, QStringLiteral("End"));
}

void RecordDimAng2Block(const QString& tName, const LabelPlace& at, const QString& RName, const QString& RName1,
                        bool opt1, bool opt2)
{
    const QString command = QStringLiteral("InsertDimAng2");
    engine::RecordMacro(command, QStringLiteral("Start"), RName, RName1);
    recordPosition(command, at);
    engine::RecordMacro(QStringLiteral("  ") + command, QStringLiteral("Created"), tName, RName, RName1,
                        optionText(opt1), optionText(opt2));
    engine::RecordMacro(command, QStringLiteral("End"));
}

void RecordFlagsBlock(const QString& command, const std::vector<bool>& show, const QString& name, const LabelPlace& at,
                      const QString& reference)
{
    QString f[9];
    for (size_t k = 0; k < show.size() && k < 9; ++k)
        f[k] = flag(show[k]);
    engine::RecordMacro(command, QStringLiteral("Start"));
    engine::RecordMacro(QStringLiteral("  ") + command, QStringLiteral("Options"), f[0], f[1], f[2], f[3], f[4], f[5],
                        f[6], f[7], f[8]);
    recordCreated(command, name, at, reference);
    engine::RecordMacro(command, QStringLiteral("End"));
}

void RecordDimDisBlock(const QString& ResName, const LabelPlace& at, const QString& RifName, const QString& RifName1,
                       int kind, int AddRad1, int AddRad2)
{
    const QString command = QStringLiteral("InsertDimDis");
    auto option = [kind](int o) { return DistanceKind(o) == kind ? QStringLiteral("-1") : QStringLiteral("0"); };
    engine::RecordMacro(command, QStringLiteral("Start"));
    engine::RecordMacro(QStringLiteral("  ") + command, QStringLiteral("Options"), option(0), option(1), option(2));
    engine::RecordMacro(QStringLiteral("  ") + command, QStringLiteral("OptionsRad"), QString::number(AddRad1),
                        QString::number(AddRad2));
    recordCreated(command, ResName, at, RifName, RifName1);
    engine::RecordMacro(command, QStringLiteral("End"));
}

void RecordTextBlock(const LabelPlace& at, const QString& txt, const QString& Res)
{
    QString text = txt;
    text.replace(QLatin1Char(','), QLatin1Char(' '));
    engine::RecordMacro(QStringLiteral("InsertText"), QStringLiteral("Start"), num(at.x), num(at.y), num(at.z),
                        num(at.u), num(at.v), num(at.w), text, Res);
    engine::RecordMacro(QStringLiteral("InsertText"), QStringLiteral("End"));
}

engine::ReplayOutcome ReplayDimensionBlock(const std::vector<clsCommand>& block)
{
    if (block.empty())
        return engine::ReplayOutcome::NotEngineBlock;
    const QString name = block.front().CommandName.trimmed();
    if (name == QLatin1String("InsertDimPos"))
        return replayFlags<7>(block, [](const QString& n, const LabelPlace& at, const QString& ref,
                                        const PositionFlags& show) { return InsertDimPos(n, at, ref, show, true); });
    if (name == QLatin1String("InsertBFPos"))
        return replayFlags<3>(block, [](const QString& n, const LabelPlace& at, const QString& ref,
                                        const BestFitFlags& show) { return InsertBFPos(n, at, ref, show, true); });
    if (name == QLatin1String("InsertDimForm"))
        return replayFlags<7>(block, [](const QString& n, const LabelPlace& at, const QString& ref,
                                        const FormFlags& show) { return InsertDimForm(n, at, ref, show, true); });
    if (name == QLatin1String("InsertDimDis"))
        return replayDistance(block);
    if (name == QLatin1String("InsertText"))
        return replayText(block);
    if (name == QLatin1String("InsertDimAng"))
        return replayPositioned(block, [](const clsCommand& c, const LabelPlace& at) {
            AngleFlags show{};
            const std::optional<int> opt1 = macro::RecordedIntAt(c, c.Arg4);
            if (!opt1)
                return Inserted::Refused;
            show[0] = *opt1 != 0;
            for (int k = 1; k < 4; ++k) {
                const std::optional<bool> v = dimFlagAt(c, c.Arg(k + 4));
                if (!v)
                    return Inserted::Refused;
                show[static_cast<size_t>(k)] = *v;
            }
            return InsertDimAng(c.Arg2, at, c.Arg3, show, true);
        });
    if (name == QLatin1String("InsertDimAng2"))
        return replayPositioned(block, [](const clsCommand& c, const LabelPlace& at) {
            const std::optional<int> opt1 = macro::RecordedIntAt(c, c.Arg5);
            const std::optional<bool> opt2 = opt1 ? dimFlagAt(c, c.Arg6) : std::nullopt;
            if (!opt2)
                return Inserted::Refused;
            return InsertDimAng2(c.Arg2, at, c.Arg3, c.Arg4, *opt1 != 0, *opt2, true);
        });
    if (const auto edited = ReplayEditorBlock(block))
        return *edited;
    return engine::ReplayOutcome::NotEngineBlock;
}

} // namespace dimensions
