#include "VantrelSimServer.h"

#include <QHostAddress>
#include <QLocale>
#include <QSocketNotifier>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cmath>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

QString simNumber(double v) { return v == 0 ? QStringLiteral("0") : QString::number(v, 'g', 15); }

bool simReadTriple(const QString& fields, double out[3])
{
    const QStringList f = fields.split(u',');
    if (f.size() < 3) return false;
    for (int n = 0; n < 3; ++n) {
        bool ok = false;
        out[n] = QLocale::c().toDouble(f[n].trimmed(), &ok);
        if (!ok) return false;
    }
    return true;
}

} // namespace

VantrelSimServer::VantrelSimServer(int protocol, QObject* parent) : QObject(parent), protocol_(protocol)
{
    scanTimer_ = new QTimer(this);
    connect(scanTimer_, &QTimer::timeout, this, &VantrelSimServer::scanStep);
}

VantrelSimServer::~VantrelSimServer()
{
    if (ptySlave_ >= 0) ::close(ptySlave_);
    if (ptyMaster_ >= 0) ::close(ptyMaster_);
}

bool VantrelSimServer::listen(quint16 port)
{
    server_ = new QTcpServer(this);
    if (!server_->listen(QHostAddress::LocalHost, port)) return false;
    connect(server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = server_->nextPendingConnection()) {
            clients_ << s;
            connect(s, &QTcpSocket::readyRead, this, [this, s] { onBytes(s, s->readAll()); });
            connect(s, &QTcpSocket::disconnected, this, [this, s] {
                clients_.removeAll(s);
                lineBuffers_.remove(s);
                s->deleteLater();
            });
            emit clientSeen();
        }
    });
    return true;
}

quint16 VantrelSimServer::port() const { return server_ ? server_->serverPort() : 0; }

bool VantrelSimServer::openPty()
{
    ptyMaster_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (ptyMaster_ < 0 || ::grantpt(ptyMaster_) != 0 || ::unlockpt(ptyMaster_) != 0) return false;
    ptyPath_ = QString::fromLocal8Bit(::ptsname(ptyMaster_));
    // Holding the other end open keeps the master readable while no client is attached.
    ptySlave_ = ::open(ptyPath_.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    termios tio{};
    if (ptySlave_ >= 0 && ::tcgetattr(ptySlave_, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(ptySlave_, TCSANOW, &tio);
    }
    ::fcntl(ptyMaster_, F_SETFL, ::fcntl(ptyMaster_, F_GETFL) | O_NONBLOCK);
    ptyNotifier_ = new QSocketNotifier(ptyMaster_, QSocketNotifier::Read, this);
    connect(ptyNotifier_, &QSocketNotifier::activated, this, [this] {
        char buf[4096];
        const ssize_t got = ::read(ptyMaster_, buf, sizeof buf);
        if (got <= 0) return;
        if (!ptySeen_) {
            ptySeen_ = true;
            emit clientSeen();
        }
        onBytes(ptyNotifier_, QByteArray(buf, int(got)));
    });
    return true;
}

void VantrelSimServer::send(const QString& line)
{
    const QByteArray bytes = line.toLatin1() + "\r\n";
    for (QTcpSocket* s : std::as_const(clients_)) s->write(bytes);
    if (ptyMaster_ >= 0) {
        const ssize_t put = ::write(ptyMaster_, bytes.constData(), size_t(bytes.size()));
        (void)put;
    }
}

void VantrelSimServer::onBytes(QObject* from, const QByteArray& bytes)
{
    QByteArray& buf = lineBuffers_[from];
    for (char c : bytes) {
        if (c == '\x03') {
            sawEtx_ = true;
            scanTimer_->stop();
            continue;
        }
        if (c == '\x02') {
            if (sawEtx_ && protocol_ == 0) send(QStringLiteral("READY"));
            sawEtx_ = false;
            continue;
        }
        if (c == '\r' || c == '\n') {
            if (!buf.trimmed().isEmpty()) command(QString::fromLatin1(buf.trimmed()));
            buf.clear();
            continue;
        }
        if (buf.size() < 4096) buf += c;
    }
}

void VantrelSimServer::command(const QString& line)
{
    if (protocol_ != 0) return;   // the plain stream only talks
    const QString lower = line.toLower();
    if (lower == QLatin1String("getpos")) {
        send(QStringLiteral("POS ") + simNumber(pos_[0]) + u',' + simNumber(pos_[1]) + u',' + simNumber(pos_[2]) + QStringLiteral(",0"));
    } else if (lower == QLatin1String("show prbpin")) {
        send(QStringLiteral("PRBPIN 0,0,-100"));
        send(QStringLiteral("0,0,0"));
        send(QStringLiteral("0,0,0"));
        send(QStringLiteral("0,0,0"));
        send(simNumber(prbDia_) + QStringLiteral(",-1"));
    } else if (lower.startsWith(QLatin1String("prbpin "))) {
        const QStringList f = line.mid(7).split(u',');
        bool ok = false;
        const double d = f.size() > 12 ? QLocale::c().toDouble(f[12].trimmed(), &ok) : 0;
        if (ok) prbDia_ = d;
        send(ok ? QStringLiteral("OK") : QStringLiteral("ERR"));
    } else if (lower.startsWith(QLatin1String("scapar "))) {
        const QStringList f = line.mid(7).split(u',');
        if (f.size() >= 3) {
            bool a = false, b = false;
            const double dens = QLocale::c().toDouble(f[1].trimmed(), &a);
            const double vel = QLocale::c().toDouble(f[2].trimmed(), &b);
            if (a && dens > 0) dens_ = dens;
            if (b && vel > 0) vel_ = vel;
        }
        send(QStringLiteral("OK"));
    } else if (lower.startsWith(QLatin1String("scasta "))) {
        send(simReadTriple(line.mid(7), scanStart_) ? QStringLiteral("OK") : QStringLiteral("ERR"));
    } else if (lower.startsWith(QLatin1String("scadir "))) {
        send(simReadTriple(line.mid(7), scanDir_) ? QStringLiteral("OK") : QStringLiteral("ERR"));
    } else if (lower == QLatin1String("scan")) {
        scanIndex_ = 0;
        scanTimer_->start(qMax(1, int(1000.0 / (vel_ * dens_))));
    } else {
        send(QStringLiteral("OK"));
    }
}

void VantrelSimServer::scanStep()
{
    double u[3] = {scanDir_[0] - scanStart_[0], scanDir_[1] - scanStart_[1], scanDir_[2] - scanStart_[2]};
    const double len = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    if (len == 0) return;
    const double t = double(++scanIndex_) / dens_;
    for (int n = 0; n < 3; ++n) pos_[n] = scanStart_[n] + u[n] / len * t;
    send(QStringLiteral("POINT ") + simNumber(pos_[0]) + u',' + simNumber(pos_[1]) + u',' + simNumber(pos_[2]));
}

void VantrelSimServer::Hit(double x, double y, double z)
{
    pos_[0] = x; pos_[1] = y; pos_[2] = z;
    if (protocol_ == 1)
        send(QStringLiteral("X") + simNumber(x) + u'Y' + simNumber(y) + u'Z' + simNumber(z));
    else
        send(QStringLiteral("POINT ") + simNumber(x) + u',' + simNumber(y) + u',' + simNumber(z));
}

void VantrelSimServer::EndOfTransfer() { send(QStringLiteral("!EOT")); }
