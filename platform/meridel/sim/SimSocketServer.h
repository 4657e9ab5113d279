#pragma once
// Serves a simulator core on a local socket (a file in the private exchange folder, mode 0700);
// nothing listens on a network address. Calls are answered one at a time, in order.
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace meridel::sim {

class SimCore;

class SimSocketServer : public QObject {
    Q_OBJECT
public:
    explicit SimSocketServer(SimCore& core, QObject* parent = nullptr);
    // Listens on path. A socket that nobody answers on (left by a simulator that ended) is
    // removed first; anything else at the path is left alone: a file that is not a socket, and
    // a socket another simulator serves, are refused. False with the message in *error
    // ("cannot listen on PATH: ...").
    bool listen(const QString& path, QString* error);

private:
    void accept();
    void serve(QLocalSocket* socket);

    SimCore& core_;
    QLocalServer* server_;
};

} // namespace meridel::sim
