#include "platform/meridel/sim/SimCore.h"

#include "platform/meridel/MeridelError.h"
#include "platform/meridel/MeridelMembers.h"

#include <QFileInfo>

#include <algorithm>

namespace meridel::sim {

namespace {

QString simNumberText(double v) { return QString::number(v, 'g', 15); }

QString simAutoPrefix(int type)
{
    switch (type) {
    case 602: case 603: case 201: case 242: return QStringLiteral("PNT");
    case 612: case 520: return QStringLiteral("CIR");
    case 617: return QStringLiteral("PLN");
    case 541: return QStringLiteral("LIN");
    case 211: case 214: return QStringLiteral("SCN");
    default: return {};
    }
}

MeridelError simRefused(const char* object, int member, const QString& cause)
{
    return MeridelError(QString::fromLatin1(object), member, cause);
}

} // namespace

bool SimIsFeatureType(int type) { return !simAutoPrefix(type).isEmpty(); }

QString SimCommand::name() const
{
    const int index = type == 541 ? 2 : 0;
    const auto f = fields.find({2, index});
    return f != fields.end() && f->second.kind != SimField::Toggle ? f->second.text : autoName;
}

QString SimCommand::text(int field, int index) const
{
    const auto f = fields.find({field, index});
    if (f == fields.end())
        return {};
    return f->second.kind == SimField::Toggle ? QString::number(f->second.toggle) : f->second.text;
}

int SimProgram::indexOf(const SimCommand* command) const
{
    // From the end: the commands worked on are mostly the ones just appended.
    for (size_t i = commands.size(); i-- > 0;)
        if (commands[i].get() == command)
            return int(i);
    return -1;
}

std::shared_ptr<SimCommand> SimProgram::find(const QString& name) const
{
    for (const auto& c : commands)
        if (c->name().compare(name, Qt::CaseInsensitive) == 0 && !c->name().isEmpty())
            return c;
    return nullptr;
}

SimCore::SimCore() = default;

QVariant SimCore::ref(Handle h)
{
    const qint64 id = nextHandle_++;
    handles_.emplace(id, std::move(h));
    return ObjectRef(id);
}

SimCore::Handle& SimCore::handle(qint64 object, int member)
{
    const auto it = handles_.find(object);
    if (it == handles_.end())
        throw simRefused("Object", member, QStringLiteral("unknown object %1").arg(object));
    return it->second;
}

QVariant SimCore::invoke(qint64 object, int member, const QVariantList& args)
{
    if (failures_.unreachable)
        throw MeridelError(QStringLiteral("Application"), member, QStringLiteral("the measuring software is not running"),
                           MeridelFailure::NotRunning);
    QVariant answer;
    if (object == kCreator) {
        if (args.value(0).toString() != QLatin1String("MRDLRN.Application"))
            throw simRefused("Application", member, QStringLiteral("no such object: ") + args.value(0).toString());
        answer = ref({Kind::Application});
    } else {
        Handle& h = handle(object, member);
        switch (h.kind) {
        case Kind::Application: answer = callApplication(member, args); break;
        case Kind::Programs: answer = callPrograms(member, args); break;
        case Kind::Program: answer = callProgram(h, member, args); break;
        case Kind::Commands: answer = callCommands(h, member, args); break;
        case Kind::Command: answer = callCommand(h, member, args); break;
        case Kind::Result: answer = callResult(h, member, args); break;
        case Kind::Point:
            if (member < 1 || member > 6)
                throw simRefused("Point", member, QStringLiteral("no such member"));
            answer = h.values[(member - 1) % 3];
            break;
        case Kind::ProbeData:
            if (member != probedata::Active)
                throw simRefused("ProbeData", member, QStringLiteral("no such member"));
            if (!args.isEmpty())
                h.program->probeDataActive = args[0].toBool();
            answer = h.program->probeDataActive;
            break;
        case Kind::Options:
            if (member != options::TipPrepared)
                throw simRefused("Options", member, QStringLiteral("no such member"));
            if (!args.isEmpty())
                tipPrepared_ = args[0].toBool();
            answer = tipPrepared_;
            break;
        case Kind::ScanSetting: {
            int& v = h.command->scanSettings[h.which][member];
            if (!args.isEmpty())
                v = args[0].toInt();
            answer = v;
            break;
        }
        }
    }
    if (changed)
        changed();
    return answer;
}

QVariant SimCore::callApplication(int member, const QVariantList& args)
{
    switch (member) {
    case app::Programs: return ref({Kind::Programs});
    case app::ActiveProgram:
        if (failures_.noActiveProgram || !active_)
            throw simRefused("Application", member, QStringLiteral("no part program is active"));
        return ref({Kind::Program, active_});
    case app::ScanRowsDone:
        scanRowsDone_ = args.value(0).toBool();
        return {};
    case app::Hide: visible_ = false; return {};
    case app::Show: visible_ = true; return {};
    case app::Version: return version;
    case app::Options: return ref({Kind::Options});
    default: throw simRefused("Application", member, QStringLiteral("no such member"));
    }
}

std::shared_ptr<SimProgram> SimCore::openProgram(const QString& path)
{
    auto program = LoadSimProgram(path, nextCommandId_);
    programs_.push_back(program);
    active_ = program;
    return program;
}

std::shared_ptr<SimProgram> SimCore::createProgram(const QString& path, const QString& probeFile)
{
    auto program = std::make_shared<SimProgram>();
    program->path = path;
    program->probeFile = probeFile;
    for (int type : newProgramTypes)
        addCommand(*program, type);
    program->insertAfter = nullptr;
    programs_.push_back(program);
    active_ = program;
    return program;
}

std::shared_ptr<SimProgram> SimCore::openOrCreateProgram(const QString& path, bool* created)
{
    const bool isNew = !path.isEmpty() && !QFileInfo::exists(path);
    if (created)
        *created = isNew;
    if (!isNew)
        return openProgram(path);
    auto program = std::make_shared<SimProgram>();
    program->path = path;
    for (int type : newProgramTypes)
        addCommand(*program, type);
    program->insertAfter = nullptr;
    SaveSimProgram(*program, path);  // throws before the program is open
    programs_.push_back(program);
    active_ = program;
    if (changed)
        changed();
    return program;
}

void SimCore::closeProgram(const std::shared_ptr<SimProgram>& program)
{
    std::erase(programs_, program);
    if (active_ == program)
        active_ = programs_.empty() ? nullptr : programs_.back();
}

QVariant SimCore::callPrograms(int member, const QVariantList& args)
{
    switch (member) {
    case programs::Count: return int(programs_.size());
    case programs::Open:
        openProgram(args.value(0).toString());
        return {};
    case programs::Create:
        if (args.size() < 4)
            throw simRefused("PartPrograms", member, QStringLiteral("four arguments expected"));
        return ref({Kind::Program, createProgram(args[0].toString(), args[3].toString())});
    default: throw simRefused("PartPrograms", member, QStringLiteral("no such member"));
    }
}

std::shared_ptr<SimCommand> SimCore::commandOf(qint64 object, int member, const QString& owner)
{
    const auto it = handles_.find(object);
    if (it == handles_.end() || it->second.kind != Kind::Command || !it->second.command)
        throw MeridelError(owner, member, QStringLiteral("a command object is expected"));
    return it->second.command;
}

QVariant SimCore::callProgram(Handle& h, int member, const QVariantList& args)
{
    SimProgram& p = *h.program;
    if (std::find(programs_.begin(), programs_.end(), h.program) == programs_.end())
        throw simRefused("PartProgram", member, QStringLiteral("the part program is closed"));
    switch (member) {
    case program::Commands: return ref({Kind::Commands, h.program});
    case program::ProbeData: return ref({Kind::ProbeData, h.program});
    case program::Close:
    case program::CloseFailed:
        closeProgram(h.program);
        return {};
    case program::Save:
        SaveSimProgram(p, args.value(0).toString());
        p.path = args.value(0).toString();
        return {};
    case program::Execute: {
        int first = 0, last = int(p.commands.size()) - 1;
        if (p.rangeNext) {
            p.rangeNext = false;
            first = p.indexOf(p.rangeFirst.get());
            last = p.indexOf(p.rangeLast.get());
            if (first < 0 || last < first)
                throw simRefused("PartProgram", member, QStringLiteral("the range to run is not in the program"));
        }
        run(p, first, last);
        return {};
    }
    case program::Refresh: ++p.refreshes; return {};
    case program::LastRunFailed: return p.lastRunFailed;
    case program::RangeNext: p.rangeNext = true; return {};
    case program::Range: {
        p.rangeFirst = commandOf(RefHandle(args.value(0)), member, QStringLiteral("PartProgram"));
        p.rangeLast = commandOf(RefHandle(args.value(1)), member, QStringLiteral("PartProgram"));
        return {};
    }
    default: throw simRefused("PartProgram", member, QStringLiteral("no such member"));
    }
}

std::shared_ptr<SimCommand> SimCore::addCommand(SimProgram& program, int type)
{
    auto c = std::make_shared<SimCommand>();
    c->id = nextCommandId_++;
    c->type = type;
    const QString prefix = simAutoPrefix(type);
    if (!prefix.isEmpty()) {
        // A running number per kind.
        c->autoName = prefix + QString::number(++program.autoNumbers[prefix]);
    }
    const int after = program.insertAfter ? program.indexOf(program.insertAfter.get()) : -1;
    if (after < 0)
        program.commands.push_back(c);
    else
        program.commands.insert(program.commands.begin() + after + 1, c);
    program.insertAfter = c;
    return c;
}

QVariant SimCore::callCommands(Handle& h, int member, const QVariantList& args)
{
    SimProgram& p = *h.program;
    switch (member) {
    case commands::Count: return int(p.commands.size());
    case commands::Item:
    case commands::ItemByNumber: {
        const QVariant key = args.value(0);
        if (member == commands::Item && key.typeId() == QMetaType::QString) {
            auto c = p.find(key.toString());
            return c ? ref({Kind::Command, h.program, c}) : QVariant();
        }
        const int n = key.toInt();
        if (n < 1 || n > int(p.commands.size()))
            throw simRefused("Commands", member, QStringLiteral("no command number %1").arg(n));
        return ref({Kind::Command, h.program, p.commands[size_t(n - 1)]});
    }
    case commands::InsertAfter: {
        auto c = commandOf(RefHandle(args.value(0)), member, QStringLiteral("Commands"));
        if (p.indexOf(c.get()) < 0)
            throw simRefused("Commands", member, QStringLiteral("the command is not in this program"));
        p.insertAfter = c;
        return {};
    }
    case commands::Add: return ref({Kind::Command, h.program, addCommand(p, args.value(0).toInt())});
    default: throw simRefused("Commands", member, QStringLiteral("no such member"));
    }
}

void SimCore::writeField(SimCommand& c, SimField::Kind kind, const QVariantList& args, int member)
{
    if (args.size() < 3)
        throw simRefused("Command", member, QStringLiteral("(value, field, index) expected"));
    const int field = args[1].toInt(), index = args[2].toInt();
    if (failures_.refusedFields.count({c.type, field}))
        throw simRefused("Command", member, QStringLiteral("field %1 of type %2 refused").arg(field).arg(c.type));
    SimField f;
    f.kind = kind;
    if (kind == SimField::Toggle)
        f.toggle = args[0].toInt();
    else
        f.text = args[0].toString();
    c.fields[{field, index}] = f;
    const char* tag = kind == SimField::Text ? "T" : kind == SimField::Expression ? "E" : "G";
    c.log << QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(tag)).arg(field).arg(index)
                 .arg(kind == SimField::Toggle ? QString::number(f.toggle) : f.text);
}

QVariant SimCore::callCommand(Handle& h, int member, const QVariantList& args)
{
    SimProgram& p = *h.program;
    if (!h.command)
        throw simRefused("Command", member, QStringLiteral("the object stands on no command"));
    const int at = p.indexOf(h.command.get());
    if (at < 0)
        throw simRefused("Command", member, QStringLiteral("the command was deleted"));
    SimCommand& c = *h.command;
    switch (member) {
    case command::Name: return c.name();
    case command::Type: return c.type;
    case command::Result: return ref({Kind::Result, h.program, h.command});
    case command::ScanSettingA:
    case command::ScanSettingB: return ref({Kind::ScanSetting, h.program, h.command, member});
    case command::IsFeature: return SimIsFeatureType(c.type);
    case command::MarkNew:
        c.log << QStringLiteral("21");
        return {};
    case command::Next:
        if (at + 1 >= int(p.commands.size()))
            throw simRefused("Command", member, QStringLiteral("there is no next command"));
        h.command = p.commands[size_t(at + 1)];
        return {};
    case command::Delete:
        if (p.insertAfter == h.command)
            p.insertAfter = at > 0 ? p.commands[size_t(at - 1)] : nullptr;
        p.commands.erase(p.commands.begin() + at);
        h.command = at > 0 ? p.commands[size_t(at - 1)] : nullptr;
        return {};
    case command::Text:
        if (failures_.refusedReads.count({c.name(), args.value(0).toInt()}))
            throw simRefused("Command", member, QStringLiteral("field %1 of %2 cannot be read").arg(args.value(0).toInt()).arg(c.name()));
        return c.text(args.value(0).toInt(), args.value(1).toInt());
    case command::SetText: writeField(c, SimField::Text, args, member); return {};
    case command::SetExpression: writeField(c, SimField::Expression, args, member); return {};
    case command::SetToggle: writeField(c, SimField::Toggle, args, member); return {};
    case command::ReadPosition:
        c.log << QStringLiteral("31");
        if (c.type == 192) {
            const SimVec shown = frameBefore(p, at).toSystem(position_);
            for (int i = 0; i < 3; ++i)
                c.fields[{22 + i, 0}] = SimField{SimField::Text, simNumberText(shown[size_t(i)]), 0};
        }
        return {};
    case command::Refresh: c.log << QStringLiteral("81"); return {};
    case command::Prepare: c.log << QStringLiteral("32"); return {};
    case command::ScanEnded: c.log << QStringLiteral("23"); return {};
    default: throw simRefused("Command", member, QStringLiteral("no such member"));
    }
}

QVariant SimCore::callResult(Handle& h, int member, const QVariantList& args)
{
    SimCommand& c = *h.command;
    const bool direction = args.value(member == result::GetPoints ? 0 : 1).toInt() == 1;
    const bool measured = args.value(member == result::Point3 ? 1 : member == result::GetPoints ? 1 : 2).toInt() ==
                          Measured;
    if (member != result::Count && measured && !c.measured)
        throw simRefused("Result", member, QStringLiteral("the feature has not been measured"));
    // Measured values are kept in machine coordinates, nominal ones in the system the feature
    // ran in; both are given out in the alignment asked for, else in the feature's own.
    const QString alignment = member == result::Point ? args.value(4).toString()
                              : member == result::GetPoints ? args.value(3).toString()
                                                            : QString();
    const SimFrame* frame = &c.frame;
    try {
        frame = &reportFrame(*h.program, c, alignment);
    } catch (const SimRunFailure& e) {
        throw simRefused("Result", member, QString::fromStdString(e.what()));
    }
    const auto pick = [&](const SimHit& hit) {
        if (measured)
            return direction ? frame->dirToSystem(hit.measuredDir) : frame->toSystem(hit.measured);
        if (frame == &c.frame)
            return direction ? hit.nominalDir : hit.nominal;
        return direction ? frame->dirToSystem(c.frame.dirFromSystem(hit.nominalDir))
                         : frame->toSystem(c.frame.fromSystem(hit.nominal));
    };
    const std::vector<SimHit> own{c.own};
    const std::vector<SimHit>& points = c.hits.empty() ? own : c.hits;
    switch (member) {
    case result::Count: return int(c.hits.empty() ? (c.measured ? 1 : 0) : c.hits.size());
    case result::Point: {
        const int n = args.value(0).toInt();
        if (n < 1 || n > int(points.size()))
            throw simRefused("Result", member, QStringLiteral("no point number %1").arg(n));
        Handle p{Kind::Point};
        p.values = pick(points[size_t(n - 1)]);
        return ref(p);
    }
    case result::Point3: {
        const SimVec v = pick(c.own);
        return QVariantList{v[0], v[1], v[2]};
    }
    case result::GetPoints: {
        QVariantList out;
        for (const SimHit& hit : points)
            for (double x : pick(hit))
                out << x;
        return out;
    }
    default: throw simRefused("Result", member, QStringLiteral("no such member"));
    }
}

} // namespace meridel::sim
