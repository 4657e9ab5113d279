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
    // Listens on path, removing a stale socket file first. False with the reason in *error.
    bool listen(const QString& path, QString* error);

private:
    void accept();
    void serve(QLocalSocket* socket);

    SimCore& core_;
    QLocalServer* server_;
};

} // namespace meridel::sim
