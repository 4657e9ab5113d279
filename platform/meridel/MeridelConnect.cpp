#include "platform/meridel/MeridelConnect.h"

#include "platform/meridel/MeridelError.h"
#include "platform/meridel/MeridelWire.h"
#include "platform/paths/Paths.h"

#include <QLocalSocket>

#include <algorithm>
#include <chrono>
#include <limits>
#include <mutex>

namespace meridel {

namespace {

std::mutex meridelServerLock;
std::shared_ptr<MeridelServer> meridelInProcess;
std::shared_ptr<MeridelServer> meridelSocketServer;
MeridelWaiter meridelWaiter;

// The wait state of this thread's calls: the end an AnswerWithin sets (steady ms, max for
// none) and the LongCall alive.
thread_local qint64 meridelDeadline = std::numeric_limits<qint64>::max();
thread_local bool meridelLong = false;
thread_local QString meridelLongWhat;

qint64 meridelNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Milliseconds a call begun now may wait in all.
qint64 meridelCallLimit()
{
    const qint64 own = meridelLong ? kLongCallWaitMs : kCallWaitMs;
    if (meridelDeadline == std::numeric_limits<qint64>::max())
        return own;
    return std::max<qint64>(0, std::min(own, meridelDeadline - meridelNow()));
}

class MeridelSocketClient : public MeridelServer {
public:
    bool open(const QString& path, QString* error)
    {
        socket_.connectToServer(path);
        if (socket_.waitForConnected(int(std::clamp<qint64>(meridelCallLimit(), 1, 2000))))
            return true;
        if (error)
            *error = socket_.errorString();
        return false;
    }
    bool connected() const { return socket_.state() == QLocalSocket::ConnectedState; }

    QVariant invoke(qint64 object, int member, const QVariantList& args) override
    {
        const auto lost = [&](const QString& why, MeridelFailure kind) {
            socket_.abort();
            buffer_.clear();
            return MeridelError(QStringLiteral("Connection"), member, why, kind);
        };
        // A call from inside the waiter (an event handled while the box is up) would read the
        // answer of the call waited for.
        if (waiting_)
            throw MeridelError(QStringLiteral("Connection"), member,
                               QStringLiteral("the measuring software is still busy with another call"));
        if (!connected())
            throw lost(QStringLiteral("the connection to the measuring software is lost"), MeridelFailure::Lost);
        const qint64 limit = meridelCallLimit();
        const qint64 start = meridelNow();
        const auto waited = [&] { return meridelNow() - start; };
        socket_.write(EncodeCall({object, member, args}));
        if (!socket_.waitForBytesWritten(int(std::clamp<qint64>(limit, 1, 5000))) && socket_.bytesToWrite() > 0)
            throw lost(QStringLiteral("the call could not be sent"), MeridelFailure::Lost);
        waiting_ = true;
        MeridelWaiter told;  // the waiter that heard of this call hears of its end
        struct Clear {
            bool& flag;
            MeridelWaiter& told;
            ~Clear()
            {
                flag = false;
                if (told)
                    told({QString(), 0, true});
            }
        } clear{waiting_, told};
        for (;;) {
            buffer_ += socket_.readAll();
            bool broken = false;
            if (auto answer = TakeAnswer(buffer_, &broken)) {
                if (!answer->ok)
                    throw MeridelError(answer->object, answer->member, answer->cause);
                return answer->value;
            }
            if (broken)
                throw lost(QStringLiteral("the answer could not be read"), MeridelFailure::Lost);
            if (!connected())
                throw lost(QStringLiteral("the measuring software closed the connection"), MeridelFailure::Lost);
            const qint64 left = limit - waited();
            if (left <= 0)
                throw lost(QStringLiteral("the measuring software did not answer within %1 s")
                               .arg(QString::number(double(limit) / 1000, 'g', 3)),
                           MeridelFailure::NoAnswer);
            socket_.waitForReadyRead(int(std::min<qint64>(left, 50)));
            if (waited() >= kWaiterAfterMs && socket_.bytesAvailable() == 0) {
                MeridelWaiter waiter;
                {
                    std::lock_guard<std::mutex> hold(meridelServerLock);
                    waiter = meridelWaiter;
                }
                told = waiter;
                if (waiter && !waiter({meridelLong ? meridelLongWhat : QString(), waited(), false}))
                    throw lost(QStringLiteral("the call was cancelled"), MeridelFailure::Cancelled);
            }
        }
    }

private:
    QLocalSocket socket_;
    QByteArray buffer_;
    bool waiting_ = false;
};

} // namespace

void SetInProcessServer(std::shared_ptr<MeridelServer> server)
{
    std::lock_guard<std::mutex> hold(meridelServerLock);
    meridelInProcess = std::move(server);
}

QString SocketPath()
{
    const QString folder = platform::exchangeFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("meridel.sock");
}

std::shared_ptr<MeridelServer> ConnectSocket(const QString& path, QString* error)
{
    auto client = std::make_shared<MeridelSocketClient>();
    if (path.isEmpty() || !client->open(path, error))
        return nullptr;
    return client;
}

MrdApplication CreateApplication(const QString& programId)
{
    std::shared_ptr<MeridelServer> server;
    {
        std::lock_guard<std::mutex> hold(meridelServerLock);
        server = meridelInProcess;
        if (!server) {
            auto* socket = static_cast<MeridelSocketClient*>(meridelSocketServer.get());
            if (!socket || !socket->connected())
                meridelSocketServer = ConnectSocket(SocketPath());
            server = meridelSocketServer;
        }
    }
    if (!server)
        throw MeridelError(QStringLiteral("Application"), 0, QStringLiteral("the measuring software is not running"),
                           MeridelFailure::NotRunning);
    const QVariant app = server->invoke(kCreator, 0, {programId});
    bool isRef = false;
    const qint64 h = RefHandle(app, &isRef);
    if (!isRef)
        throw MeridelError(QStringLiteral("Application"), 0, QStringLiteral("no object ") + programId);
    return MrdApplication(MrdObject(server, h, QStringLiteral("Application")));
}

MeridelWaiter SetWaiter(MeridelWaiter waiter)
{
    std::lock_guard<std::mutex> hold(meridelServerLock);
    std::swap(meridelWaiter, waiter);
    return waiter;
}

LongCall::LongCall(QString what) : former_(meridelLongWhat), formerLong_(meridelLong)
{
    meridelLong = true;
    meridelLongWhat = std::move(what);
}

LongCall::~LongCall()
{
    meridelLong = formerLong_;
    meridelLongWhat = former_;
}

AnswerWithin::AnswerWithin(int ms) : former_(meridelDeadline)
{
    meridelDeadline = std::min(meridelDeadline, meridelNow() + ms);
}

AnswerWithin::~AnswerWithin() { meridelDeadline = former_; }

MeridelPresence CheckPresence(const QString& programId)
{
    // A little under the promise: connecting and the answer both fit in it.
    const AnswerWithin within(kPresenceWaitMs - 200);
    MeridelPresence p;
    try {
        CreateApplication(programId);
        p.state = MeridelState::Running;
    } catch (const MeridelError& e) {
        p.reason = e.describe();
        switch (e.failure()) {
        case MeridelFailure::NotRunning:
        case MeridelFailure::Lost: p.state = MeridelState::NotRunning; break;
        case MeridelFailure::Refused: p.state = MeridelState::Refused; break;
        case MeridelFailure::NoAnswer:
        case MeridelFailure::Cancelled: p.state = MeridelState::NoAnswer; break;
        }
    }
    return p;
}

QString MeridelPresence::message() const
{
    switch (state) {
    case MeridelState::Running: return {};
    case MeridelState::NotRunning: return QStringLiteral("Meridel IS NOT RUNNING");
    case MeridelState::Refused: return QStringLiteral("Meridel answered with an error: ") + reason;
    case MeridelState::NoAnswer:
        return QStringLiteral("Meridel did not answer in time (%1 s): ").arg(kPresenceWaitMs / 1000) + reason;
    }
    return {};
}

QString FailureMessage(const MeridelError& e)
{
    switch (e.failure()) {
    case MeridelFailure::NotRunning: return QStringLiteral("Meridel IS NOT RUNNING");
    case MeridelFailure::Refused: return QStringLiteral("Meridel answered with an error: ") + e.describe();
    case MeridelFailure::NoAnswer: return QStringLiteral("Meridel did not answer in time: ") + e.describe();
    case MeridelFailure::Lost: return QStringLiteral("The connection to Meridel was lost: ") + e.describe();
    case MeridelFailure::Cancelled: return QStringLiteral("Cancelled while waiting for Meridel: ") + e.describe();
    }
    return e.describe();
}

} // namespace meridel
