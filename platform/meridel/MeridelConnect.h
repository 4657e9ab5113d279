#pragma once
// Reaching the measuring software: the automation object by its program identifier. A server
// installed in this process (tests) answers first; otherwise the simulator program's socket
// in the private exchange folder. Nothing is started: when nobody answers, the call throws.
//
// Waiting: a call waits for its answer at most kCallWaitMs, or kLongCallWaitMs while a
// LongCall is alive (a part program running), and never past the end an AnswerWithin scope
// sets. Once a call has waited a moment the waiter (a progress box with Cancel in the program)
// hears about it every 50 ms, and once more when the call has ended; when it answers false
// the call is cancelled. A call that is
// cancelled or not answered in time drops the connection (a late answer would be taken for the
// next call's); the next CreateApplication connects anew.
//
//   meridel::MrdApplication app = meridel::CreateApplication(QStringLiteral("MRDLRN.Application"));
//   int open = app.programs().count();
//   if (const meridel::MeridelPresence p = meridel::CheckPresence(); !p.running()) show(p.message());
#include "platform/meridel/MeridelError.h"
#include "platform/meridel/MeridelObjects.h"

#include <functional>
#include <memory>

namespace meridel {

// Throws MeridelError when the measuring software does not answer or knows no such object.
MrdApplication CreateApplication(const QString& programId);

// Installs (or with nullptr removes) the server that answers in this process.
void SetInProcessServer(std::shared_ptr<MeridelServer> server);

// The socket of the simulator program: "meridel.sock" in the private exchange folder; empty
// when that folder cannot be made or checked.
QString SocketPath();

// Forwards every call to the simulator program through the socket; a broken connection
// throws and is not reopened by this object.
std::shared_ptr<MeridelServer> ConnectSocket(const QString& path, QString* error = nullptr);

// ---- Waiting for answers
constexpr int kPresenceWaitMs = 2000;   // the whole "is it there?" check
constexpr int kCallWaitMs = 30000;      // any other call
constexpr int kLongCallWaitMs = 600000; // running a part program
constexpr int kWaiterAfterMs = 250;     // the waiter is first called after this wait

struct MeridelWait {
    QString what;        // what the call does ("Running the part program"), or empty
    qint64 waitedMs = 0;
    bool done = false;   // the call waited for has ended (answered or not); the answer is ignored
};
// Answers false to cancel the call waited for.
using MeridelWaiter = std::function<bool(const MeridelWait&)>;
// Installs the waiter; returns the one installed before.
MeridelWaiter SetWaiter(MeridelWaiter waiter);

// While alive, calls made on this thread may wait kLongCallWaitMs and name `what` to the waiter.
class LongCall {
public:
    explicit LongCall(QString what);
    ~LongCall();
    LongCall(const LongCall&) = delete;
    LongCall& operator=(const LongCall&) = delete;

private:
    QString former_;
    bool formerLong_;
};

// While alive, calls made on this thread end within ms of its making (the shorter end wins
// when scopes nest).
class AnswerWithin {
public:
    explicit AnswerWithin(int ms);
    ~AnswerWithin();
    AnswerWithin(const AnswerWithin&) = delete;
    AnswerWithin& operator=(const AnswerWithin&) = delete;

private:
    qint64 former_;
};

// ---- Is the measuring software there? Answers within kPresenceWaitMs.
enum class MeridelState { Running, NotRunning, Refused, NoAnswer };
struct MeridelPresence {
    MeridelState state = MeridelState::NotRunning;
    QString reason;  // the failure as the measuring software or the connection gave it
    bool running() const { return state == MeridelState::Running; }
    // "Meridel IS NOT RUNNING"; the error it answered with; or that it did not answer in time.
    QString message() const;
};
MeridelPresence CheckPresence(const QString& programId = QStringLiteral("MRDLRN.Application"));
// The user's message for a failed call: what kind of failure, and the failure itself.
QString FailureMessage(const MeridelError& e);

} // namespace meridel
