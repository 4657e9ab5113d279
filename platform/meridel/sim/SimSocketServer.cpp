#include "platform/meridel/sim/SimSocketServer.h"

#include "platform/meridel/MeridelError.h"
#include "platform/meridel/MeridelWire.h"
#include "platform/meridel/sim/SimCore.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/stat.h>

namespace meridel::sim {
namespace {

// How long a socket at the path has to answer before it counts as left behind.
constexpr int kStaleProbeMs = 1000;

} // namespace

SimSocketServer::SimSocketServer(SimCore& core, QObject* parent)
    : QObject(parent), core_(core), server_(new QLocalServer(this))
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SimSocketServer::accept);
}

bool SimSocketServer::listen(const QString& path, QString* error)
{
    const auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode))
            return fail(QStringLiteral("cannot listen on %1: a file that is not a socket is there").arg(path));
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(kStaleProbeMs)) {
            probe.abort();
            return fail(QStringLiteral("cannot listen on %1: it is already served by another simulator").arg(path));
        }
        // Only a refused connection shows a socket nobody serves any more.
        if (probe.error() != QLocalSocket::ConnectionRefusedError && probe.error() != QLocalSocket::ServerNotFoundError)
            return fail(QStringLiteral("cannot listen on \"%1\": %2").arg(path, probe.errorString()));
        QFile::remove(path);
    }
    if (server_->listen(path)) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return true;
    }
    return fail(QStringLiteral("cannot listen on \"%1\": %2").arg(path, server_->errorString()));
}

void SimSocketServer::accept()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { serve(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void SimSocketServer::serve(QLocalSocket* socket)
{
    // Bytes of a frame not yet whole wait in the socket's own property.
    QByteArray buffer = socket->property("meridelPending").toByteArray() + socket->readAll();
    for (;;) {
        bool broken = false;
        const auto call = TakeCall(buffer, &broken);
        if (broken) {
            socket->abort();
            return;
        }
        if (!call)
            break;
        WireAnswer answer;
        try {
            answer.value = core_.invoke(call->object, call->member, call->args);
        } catch (const MeridelError& e) {
            answer.ok = false;
            answer.object = e.object();
            answer.member = e.member();
            answer.cause = e.cause();
        }
        socket->write(EncodeAnswer(answer));
    }
    socket->setProperty("meridelPending", buffer);
}

} // namespace meridel::sim
