// vantrelsim [--port N] [--protocol 0|1] [--hits FILE] [--probe DIAMETER]
// Serves a simulated controller on 127.0.0.1:N (default 2001, 0 takes a free port) and on a
// pseudo-terminal; prints "TCP <port>" and "PTY <path>". Standard input takes
// "hit x y z" (a probed point), "eot" (protocol 1 end of transfer) and "quit".
// A hit file holds "hit x y z" or "x y z" lines, sent once the first client connects.
#include "VantrelSimServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSocketNotifier>
#include <QStringList>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

bool simHandleInput(VantrelSimServer& sim, const QString& raw)
{
    QStringList w = raw.simplified().split(u' ', Qt::SkipEmptyParts);
    if (w.isEmpty()) return true;
    const QString verb = w.front().toLower();
    if (verb == QLatin1String("quit")) return false;
    if (verb == QLatin1String("eot")) {
        sim.EndOfTransfer();
        return true;
    }
    if (verb == QLatin1String("hit")) w.removeFirst();
    if (w.size() == 3) {
        bool a, b, c;
        const double x = QLocale::c().toDouble(w[0], &a), y = QLocale::c().toDouble(w[1], &b),
                     z = QLocale::c().toDouble(w[2], &c);
        if (a && b && c) sim.Hit(x, y, z);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    quint16 port = 2001;
    int protocol = 0;
    QString hitFile;
    double probe = 2;
    for (int n = 1; n + 1 < args.size(); n += 2) {
        if (args[n] == QLatin1String("--port")) port = quint16(args[n + 1].toUInt());
        else if (args[n] == QLatin1String("--protocol")) protocol = args[n + 1].toInt();
        else if (args[n] == QLatin1String("--hits")) hitFile = args[n + 1];
        else if (args[n] == QLatin1String("--probe")) probe = QLocale::c().toDouble(args[n + 1]);
    }
    VantrelSimServer sim(protocol);
    if (probe > 0) sim.setProbeDiameter(probe);
    if (!sim.listen(port)) {
        std::fprintf(stderr, "vantrelsim: cannot listen on 127.0.0.1:%u\n", unsigned(port));
        return 1;
    }
    std::printf("TCP %u\n", unsigned(sim.port()));
    if (sim.openPty()) std::printf("PTY %s\n", qPrintable(sim.ptyPath()));
    std::fflush(stdout);

    if (!hitFile.isEmpty()) {
        QFile f(hitFile);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "vantrelsim: cannot read %s\n", qPrintable(hitFile));
            return 1;
        }
        const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        QObject::connect(&sim, &VantrelSimServer::clientSeen, &app, [&sim, lines] {
            QTimer::singleShot(500, &sim, [&sim, lines] {
                for (const QString& l : lines) simHandleInput(sim, l);
            });
        }, Qt::SingleShotConnection);
    }

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buf[1024];
        const ssize_t got = ::read(STDIN_FILENO, buf, sizeof buf);
        if (got <= 0) {
            input.setEnabled(false);   // input closed: keep serving
            return;
        }
        pending.append(buf, int(got));
        int nl;
        while ((nl = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(nl));
            pending.remove(0, nl + 1);
            if (!simHandleInput(sim, line)) app.quit();
        }
    });
    return app.exec();
}
