// vantrelsim [--port N] [--protocol 0|1] [--hits FILE] [--probe DIAMETER]
// The port is a whole number from 0 to 65535, the protocol 0 or 1, the probe diameter a number
// above 0, the hit file readable; anything else is refused with the usage (exit 2).
// Serves a simulated controller on 127.0.0.1:N (default 2001, 0 takes a free port) and on a
// pseudo-terminal; prints "TCP <port>" and "PTY <path>". Standard input takes
// "hit x y z" (a probed point), "eot" (protocol 1 end of transfer) and "quit".
// A hit file holds "hit x y z" or "x y z" lines, sent once the first client connects.
#include "VantrelSimServer.h"

#include "common/cmdline/ToolCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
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
    // The whole command line is read and checked before anything is served.
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Simulated measuring-machine controller"));
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("TCP port on 127.0.0.1 (0 takes a free one; default 2001)."),
                                        QStringLiteral("n"));
    const QCommandLineOption protocolOption(QStringLiteral("protocol"), QStringLiteral("Protocol 0 or 1 (default 0)."),
                                            QStringLiteral("0|1"));
    const QCommandLineOption hitsOption(QStringLiteral("hits"),
                                        QStringLiteral("File of hits played once the first client connects."),
                                        QStringLiteral("file"));
    const QCommandLineOption probeOption(QStringLiteral("probe"), QStringLiteral("Probe diameter (default 2)."),
                                         QStringLiteral("diameter"));
    options.addOptions({portOption, protocolOption, hitsOption, probeOption});
    if (const int end = cmdline::ParseToolLine(options, argc, argv); end >= 0)
        return end;
    qint64 port = 2001, protocol = 0;
    double probe = 2;
    if (options.isSet(portOption) && !cmdline::WholeValue(options.value(portOption), 0, 65535, &port))
        return cmdline::RefuseToolLine(
            options, QStringLiteral("--port needs a whole number from 0 to 65535, not \"%1\"").arg(options.value(portOption)));
    if (options.isSet(protocolOption) && !cmdline::WholeValue(options.value(protocolOption), 0, 1, &protocol))
        return cmdline::RefuseToolLine(
            options, QStringLiteral("--protocol needs 0 or 1, not \"%1\"").arg(options.value(protocolOption)));
    if (options.isSet(probeOption) && !(cmdline::FiniteValue(options.value(probeOption), &probe) && probe > 0))
        return cmdline::RefuseToolLine(
            options, QStringLiteral("--probe needs a diameter above 0, not \"%1\"").arg(options.value(probeOption)));
    const QString hitFile = options.value(hitsOption);
    QFile hits(hitFile);
    if (options.isSet(hitsOption) && (!QFileInfo(hitFile).isFile() || !hits.open(QIODevice::ReadOnly | QIODevice::Text)))
        return cmdline::RefuseToolLine(options, QStringLiteral("--hits: cannot read \"%1\"").arg(hitFile));
    const QStringList hitLines = options.isSet(hitsOption) ? QString::fromUtf8(hits.readAll()).split(u'\n') : QStringList();

    QCoreApplication app(argc, argv);
    VantrelSimServer sim{static_cast<int>(protocol)};
    sim.setProbeDiameter(probe);
    if (!sim.listen(quint16(port))) {
        std::fprintf(stderr, "vantrelsim: cannot listen on 127.0.0.1:%u\n", unsigned(port));
        return 1;
    }
    std::printf("TCP %u\n", unsigned(sim.port()));
    if (sim.openPty()) std::printf("PTY %s\n", qPrintable(sim.ptyPath()));
    std::fflush(stdout);

    if (options.isSet(hitsOption)) {
        QObject::connect(&sim, &VantrelSimServer::clientSeen, &app, [&sim, lines = hitLines] {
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
