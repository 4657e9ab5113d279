#pragma once
// The simulated measuring software behind the automation objects: open part programs, their
// commands with every field written to them, and runs on the simulated part (SimModel.h) in
// the systems of the programs' alignments (SimAlign.cpp).
// Command objects are cursors: stepping or deleting through one moves that object only.
// Failures can be injected: nobody answering, no active program, a refused (type, field) and a
// failed run. Not thread-safe; one caller at a time.
#include "platform/meridel/MeridelServer.h"
#include "platform/meridel/sim/SimFrame.h"
#include "platform/meridel/sim/SimModel.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace meridel::sim {

struct SimField {
    enum Kind { Text, Expression, Toggle } kind = Text;
    QString text;  // the text or the expression
    int toggle = 0;
};

// A point the machine touched or reached: nominal and measured position and direction.
struct SimHit {
    SimVec nominal{}, nominalDir{}, measured{}, measuredDir{};
};

struct SimCommand {
    qint64 id = 0;
    int type = 0;
    QString autoName;  // the name a feature gets when nobody writes field 2
    std::map<std::pair<int, int>, SimField> fields;
    // Every write and call on the command in order: "T field index text", "E field index text",
    // "G field index value", and the bare member numbers of calls ("21", "81", "32", "31", "23").
    QStringList log;
    bool measured = false;
    SimHit own;                 // the feature's own point (centre, point, position read)
    std::vector<SimHit> hits;   // the touch points of the feature
    double measuredSize = 0;    // a circle's diameter
    SimFrame frame;             // the system in force when it ran (an alignment's own, for 1 and 19)
    bool alignmentMade = false;  // an alignment's start and end once the block has run
    std::map<int, std::map<int, int>> scanSettings;

    QString name() const;
    QString text(int field, int index = 0) const;
    bool has(int field, int index = 0) const { return fields.count({field, index}) > 0; }
};

struct SimProgram {
    QString path, probeFile;
    std::vector<std::shared_ptr<SimCommand>> commands;
    std::shared_ptr<SimCommand> insertAfter;  // null: new commands go to the end
    bool lastRunFailed = false;
    QString lastRunError;
    bool rangeNext = false;
    std::shared_ptr<SimCommand> rangeFirst, rangeLast;
    std::vector<std::shared_ptr<SimCommand>> runLog;  // the commands of the last run, in order
    bool probeDataActive = true;
    int refreshes = 0;
    std::map<QString, int> autoNumbers;  // last number given per name prefix

    // -1 when the command is not in the program.
    int indexOf(const SimCommand* command) const;
    std::shared_ptr<SimCommand> find(const QString& name) const;
};

struct SimFailures {
    bool unreachable = false;      // every call fails as when the software is not running
    bool noActiveProgram = false;  // application member 2 fails
    bool failNextRun = false;      // the next execution reports failure
    std::set<std::pair<int, int>> refusedFields;  // (command type, field) whose writes fail
    std::set<std::pair<QString, int>> refusedReads;  // (command name, field) whose reads fail
};

// Why a run stops at a command; the program keeps the text as its last run error.
struct SimRunFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Feature types (member 15 answers True).
bool SimIsFeatureType(int type);

class SimCore : public MeridelServer {
public:
    SimCore();
    QVariant invoke(qint64 object, int member, const QVariantList& args) override;

    SimFailures& failures() { return failures_; }
    SimPart& part() { return part_; }
    const std::vector<std::shared_ptr<SimProgram>>& programs() const { return programs_; }
    std::shared_ptr<SimProgram> activeProgram() const { return active_; }
    SimVec position() const { return position_; }
    void setPosition(const SimVec& p) { position_ = p; }
    bool visible() const { return visible_; }
    bool scanRowsDone() const { return scanRowsDone_; }
    int version = 5;
    // How long a started program may run before the run fails (external and script commands).
    int programTimeoutMs = 120000;
    // Command types a program created through the collection starts with.
    std::vector<int> newProgramTypes{1, 19, 60};
    // Called after each answered call (the simulator's window refreshes on it).
    std::function<void()> changed;

    // Opens a program as the collection's member 8 does; throws MeridelError.
    std::shared_ptr<SimProgram> openProgram(const QString& path);
    std::shared_ptr<SimProgram> createProgram(const QString& path, const QString& probeFile);
    // The program file opened, or, when no file is there, a new program saved under that path
    // (*created then true); the program becomes the active one. Throws MeridelError naming the
    // path and the reason; nothing is opened then.
    std::shared_ptr<SimProgram> openOrCreateProgram(const QString& path, bool* created = nullptr);
    // Runs the commands from first to last (indices, inclusive) of the program.
    void run(SimProgram& program, int first, int last);

private:
    enum class Kind { Application, Programs, Program, Commands, Command, Result, Point, ProbeData, Options, ScanSetting };
    struct Handle {
        Kind kind = Kind::Application;
        std::shared_ptr<SimProgram> program{};
        std::shared_ptr<SimCommand> command{};
        int which = 0;
        SimVec values{};
        bool direction = false;
    };

    QVariant ref(Handle h);
    Handle& handle(qint64 object, int member);
    QVariant callApplication(int member, const QVariantList& args);
    QVariant callPrograms(int member, const QVariantList& args);
    QVariant callProgram(Handle& h, int member, const QVariantList& args);
    QVariant callCommands(Handle& h, int member, const QVariantList& args);
    QVariant callCommand(Handle& h, int member, const QVariantList& args);
    QVariant callResult(Handle& h, int member, const QVariantList& args);
    std::shared_ptr<SimCommand> addCommand(SimProgram& program, int type);
    std::shared_ptr<SimCommand> commandOf(qint64 object, int member, const QString& owner);
    void writeField(SimCommand& c, SimField::Kind kind, const QVariantList& args, int member);
    void executeCommand(SimProgram& program, SimCommand& c);
    // Scans (211, 214) and constructed circles (520), SimScan.cpp.
    void executeScan(SimProgram& program, SimCommand& c);
    void executeConstructedCircle(SimProgram& program, SimCommand& c);
    // Alignment blocks (1, 2, 3, 4, 13, 19), SimAlign.cpp; the system in force before command
    // `first` (the last alignment run before it, else the machine's); the system a result is
    // given out in: the named alignment's, or with no name the one the feature ran in.
    void executeAlignment(SimProgram& program, SimCommand& c);
    const SimFrame& frameBefore(const SimProgram& program, int first) const;
    const SimFrame& reportFrame(const SimProgram& program, const SimCommand& c, const QString& alignment) const;
    // Script (12346) and external (175) commands, SimScript.cpp.
    void executeScript(SimProgram& program, SimCommand& c);
    void executeExternal(SimCommand& c);
    double fieldNumber(SimProgram& program, const SimCommand& c, int field, int index = 0);
    SimVec fieldVec(SimProgram& program, const SimCommand& c, int f0);
    void closeProgram(const std::shared_ptr<SimProgram>& program);

    SimFailures failures_;
    SimPart part_;
    std::vector<std::shared_ptr<SimProgram>> programs_;
    std::shared_ptr<SimProgram> active_;
    std::unordered_map<qint64, Handle> handles_;
    qint64 nextHandle_ = 1, nextCommandId_ = 1;
    SimVec position_{};  // machine coordinates
    SimFrame frame_, aligning_;  // in force during a run; the alignment being built
    SimCommand* alignStart_ = nullptr;
    bool visible_ = true, scanRowsDone_ = true, tipPrepared_ = false;
};

// The simulator's own program file: JSON of the commands and their fields, written through a
// temporary file. Load throws MeridelError when the file cannot be read.
void SaveSimProgram(const SimProgram& program, const QString& path);
std::shared_ptr<SimProgram> LoadSimProgram(const QString& path, qint64& nextCommandId);

} // namespace meridel::sim
