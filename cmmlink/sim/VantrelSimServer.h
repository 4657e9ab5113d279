#pragma once
// A measuring-machine controller in software: serves its text protocol on 127.0.0.1 and on
// a pseudo-terminal. Protocol 0 answers "READY", "getpos", "show prbpin", "prbpin" and the
// scan commands (a running "SCAN" reports POINT lines until the reset character 3);
// protocol 1 only streams "X..Y..Z.." lines and "!EOT". Hits come from Hit().
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;
class QSocketNotifier;
class QTimer;

class VantrelSimServer : public QObject {
    Q_OBJECT
public:
    explicit VantrelSimServer(int protocol, QObject* parent = nullptr);
    ~VantrelSimServer() override;
    bool listen(quint16 port);          // 127.0.0.1 only
    bool openPty();
    quint16 port() const;
    QString ptyPath() const { return ptyPath_; }

    void Hit(double x, double y, double z);   // the probe touches: a point report
    void EndOfTransfer();                      // protocol 1: "!EOT"
    void setProbeDiameter(double d) { prbDia_ = d; }

signals:
    void clientSeen();

private:
    void onBytes(QObject* from, const QByteArray& bytes);
    void command(const QString& line);
    void send(const QString& line);
    void scanStep();

    int protocol_;
    QTcpServer* server_ = nullptr;
    QList<QTcpSocket*> clients_;
    int ptyMaster_ = -1, ptySlave_ = -1;
    QSocketNotifier* ptyNotifier_ = nullptr;
    QString ptyPath_;
    QHash<QObject*, QByteArray> lineBuffers_;
    bool sawEtx_ = false;
    bool ptySeen_ = false;
    double pos_[3] = {0, 0, 0};
    double prbDia_ = 2;
    double scanStart_[3] = {0, 0, 0}, scanDir_[3] = {0, 0, 0};
    double vel_ = 2, dens_ = 10;
    long long scanIndex_ = 0;
    QTimer* scanTimer_ = nullptr;
};
