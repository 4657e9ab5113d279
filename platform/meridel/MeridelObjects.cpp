#include "platform/meridel/MeridelObjects.h"

#include "platform/meridel/MeridelConnect.h"
#include "platform/meridel/MeridelError.h"
#include "platform/meridel/MeridelMembers.h"

namespace meridel {

MrdObject::MrdObject(std::shared_ptr<MeridelServer> server, qint64 handle, QString kind)
    : server_(std::move(server)), handle_(handle), kind_(std::move(kind))
{
}

QVariant MrdObject::call(int member, const QVariantList& args) const
{
    if (isNull())
        throw MeridelError(kind_.isEmpty() ? QStringLiteral("Object") : kind_, member, QStringLiteral("no object is held"));
    return server_->invoke(handle_, member, args);
}

MrdObject MrdObject::object(int member, const QVariantList& args, const QString& kind) const
{
    const QVariant v = call(member, args);
    bool isRef = false;
    const qint64 h = RefHandle(v, &isRef);
    if (!isRef)
        return MrdObject(nullptr, 0, kind);
    return MrdObject(server_, h, kind);
}

static QVariantList meridelFieldArgs(const QVariant& value, int field, int index)
{
    return {value, field, index};
}

double MrdPoint::component(int member) const { return call(member).toDouble(); }

int MrdResult::pointCount() const { return call(result::Count).toInt(); }

MrdPoint MrdResult::point(int n, bool direction, int kind, const QString& alignment) const
{
    return MrdPoint(object(result::Point, {n, direction ? 1 : 0, kind, 13, alignment, 0}, QStringLiteral("Point")));
}

std::array<double, 3> MrdResult::point3(int kind) const
{
    const QVariantList v = call(result::Point3, {0, kind, 0.0, 0.0, 0.0}).toList();
    if (v.size() != 3)
        throw MeridelError(QStringLiteral("Result"), result::Point3, QStringLiteral("no three numbers returned"));
    return {v[0].toDouble(), v[1].toDouble(), v[2].toDouble()};
}

std::vector<double> MrdResult::getPoints(bool direction, int kind, const QString& alignment) const
{
    std::vector<double> out;
    for (const QVariant& x : call(result::GetPoints, {direction ? 1 : 0, kind, 13, alignment, 0}).toList())
        out.push_back(x.toDouble());
    return out;
}

QString MrdCommand::name() const { return call(command::Name).toString(); }
int MrdCommand::type() const { return call(command::Type).toInt(); }
MrdResult MrdCommand::result() const { return MrdResult(object(command::Result, {}, QStringLiteral("Result"))); }
bool MrdCommand::isFeature() const { return call(command::IsFeature).toBool(); }
void MrdCommand::markNew() const { call(command::MarkNew, {true}); }
void MrdCommand::stepNext() const { call(command::Next); }
void MrdCommand::remove() const { call(command::Delete); }
QString MrdCommand::text(int field, int index) const { return call(command::Text, {field, index}).toString(); }
void MrdCommand::setText(const QString& text, int field, int index) const
{
    call(command::SetText, meridelFieldArgs(text, field, index));
}
void MrdCommand::setExpression(const QString& expression, int field, int index) const
{
    call(command::SetExpression, meridelFieldArgs(expression, field, index));
}
void MrdCommand::setToggle(int value, int field, int index) const
{
    call(command::SetToggle, meridelFieldArgs(value, field, index));
}
void MrdCommand::refresh() const { call(command::Refresh); }
void MrdCommand::prepare() const { call(command::Prepare); }
void MrdCommand::readPosition() const { call(command::ReadPosition); }
MrdObject MrdCommand::scanSetting(int member) const { return object(member, {}, QStringLiteral("ScanSetting")); }

int MrdCommands::count() const { return call(commands::Count).toInt(); }
MrdCommand MrdCommands::item(int number) const
{
    return MrdCommand(object(commands::Item, {number}, QStringLiteral("Command")));
}
MrdCommand MrdCommands::itemByNumber(int number) const
{
    return MrdCommand(object(commands::ItemByNumber, {number}, QStringLiteral("Command")));
}
MrdCommand MrdCommands::item(const QString& name) const
{
    return MrdCommand(object(commands::Item, {name}, QStringLiteral("Command")));
}
void MrdCommands::insertAfter(const MrdCommand& command) const
{
    call(commands::InsertAfter, {ObjectRef(command.handle())});
}
MrdCommand MrdCommands::add(int type, bool flag) const
{
    return MrdCommand(object(commands::Add, {type, flag}, QStringLiteral("Command")));
}

MrdCommands MrdPartProgram::commands() const
{
    return MrdCommands(object(program::Commands, {}, QStringLiteral("Commands")));
}
MrdObject MrdPartProgram::probeData() const { return object(program::ProbeData, {}, QStringLiteral("ProbeData")); }
void MrdPartProgram::close() const { call(program::Close); }
void MrdPartProgram::closeFailed() const { call(program::CloseFailed); }
void MrdPartProgram::save(const QString& path) const { call(program::Save, {path}); }
void MrdPartProgram::execute() const
{
    const LongCall running(QStringLiteral("Running the part program"));
    call(program::Execute);
}
void MrdPartProgram::refresh() const { call(program::Refresh); }
bool MrdPartProgram::lastRunFailed() const { return call(program::LastRunFailed).toBool(); }
void MrdPartProgram::runRangeNext() const { call(program::RangeNext); }
void MrdPartProgram::setRange(const MrdCommand& first, const MrdCommand& last) const
{
    call(program::Range, {ObjectRef(first.handle()), ObjectRef(last.handle())});
}

int MrdPartPrograms::count() const { return call(programs::Count).toInt(); }
void MrdPartPrograms::open(const QString& path, const QString& machine) const { call(programs::Open, {path, machine}); }
MrdPartProgram MrdPartPrograms::create(const QString& path, int mode, const QString& machine,
                                       const QString& probeFile) const
{
    return MrdPartProgram(object(programs::Create, {path, mode, machine, probeFile}, QStringLiteral("PartProgram")));
}

MrdPartPrograms MrdApplication::programs() const
{
    return MrdPartPrograms(object(app::Programs, {}, QStringLiteral("PartPrograms")));
}
MrdPartProgram MrdApplication::activeProgram() const
{
    return MrdPartProgram(object(app::ActiveProgram, {}, QStringLiteral("PartProgram")));
}
void MrdApplication::setScanRowsDone(bool done) const { call(app::ScanRowsDone, {done}); }
void MrdApplication::show(bool visible) const { call(visible ? app::Show : app::Hide); }
int MrdApplication::version() const { return call(app::Version).toInt(); }
MrdObject MrdApplication::options() const { return object(app::Options, {}, QStringLiteral("Options")); }

} // namespace meridel
