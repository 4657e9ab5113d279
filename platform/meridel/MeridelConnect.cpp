#include "platform/meridel/MeridelConnect.h"

#include "platform/meridel/MeridelError.h"
#include "platform/meridel/MeridelWire.h"
#include "platform/paths/Paths.h"

#include <QLocalSocket>

#include <mutex>

namespace meridel {

namespace {

std::mutex meridelServerLock;
std::shared_ptr<MeridelServer> meridelInProcess;
std::shared_ptr<MeridelServer> meridelSocketServer;

// Long enough for a whole part program to run; a closed socket ends the wait at once.
constexpr int kMeridelAnswerWaitMs = 600000;

class MeridelSocketClient : public MeridelServer {
public:
    bool open(const QString& path, QString* error)
    {
        socket_.connectToServer(path);
        if (socket_.waitForConnected(2000))
            return true;
        if (error)
            *error = socket_.errorString();
        return false;
    }
    bool connected() const { return socket_.state() == QLocalSocket::ConnectedState; }

    QVariant invoke(qint64 object, int member, const QVariantList& args) override
    {
        const auto lost = [&](const QString& why) {
            socket_.abort();
            return MeridelError(QStringLiteral("Connection"), member, why);
        };
        if (!connected())
            throw lost(QStringLiteral("the measuring software does not answer"));
        socket_.write(EncodeCall({object, member, args}));
        if (!socket_.waitForBytesWritten(5000) && socket_.bytesToWrite() > 0)
            throw lost(QStringLiteral("the call could not be sent"));
        for (;;) {
            bool broken = false;
            if (auto answer = TakeAnswer(buffer_, &broken)) {
                if (!answer->ok)
                    throw MeridelError(answer->object, answer->member, answer->cause);
                return answer->value;
            }
            if (broken)
                throw lost(QStringLiteral("the answer could not be read"));
            if (!socket_.waitForReadyRead(kMeridelAnswerWaitMs))
                throw lost(QStringLiteral("the measuring software stopped answering"));
            buffer_ += socket_.readAll();
        }
    }

private:
    QLocalSocket socket_;
    QByteArray buffer_;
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
        throw MeridelError(QStringLiteral("Application"), 0, QStringLiteral("the measuring software is not running"));
    const QVariant app = server->invoke(kCreator, 0, {programId});
    bool isRef = false;
    const qint64 h = RefHandle(app, &isRef);
    if (!isRef)
        throw MeridelError(QStringLiteral("Application"), 0, QStringLiteral("no object ") + programId);
    return MrdApplication(MrdObject(server, h, QStringLiteral("Application")));
}

} // namespace meridel
