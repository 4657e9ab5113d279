#include "platform/meridel/sim/SimSocketServer.h"

#include "platform/meridel/MeridelError.h"
#include "platform/meridel/MeridelWire.h"
#include "platform/meridel/sim/SimCore.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

namespace meridel::sim {

SimSocketServer::SimSocketServer(SimCore& core, QObject* parent)
    : QObject(parent), core_(core), server_(new QLocalServer(this))
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SimSocketServer::accept);
}

bool SimSocketServer::listen(const QString& path, QString* error)
{
    QLocalServer::removeServer(path);
    if (server_->listen(path)) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return true;
    }
    if (error)
        *error = server_->errorString();
    return false;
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
