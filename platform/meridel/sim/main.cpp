// meridelsim: the simulated measuring software. It serves the automation objects on the socket
// "meridel.sock" in the private exchange folder (ZOLVANE_TEMP and the usual rule) until closed.
//   meridelsim [--no-window] [--program FILE] [--socket PATH] [--a0 DEG] [-k DEG_PER_MM]
//              [--delta MM] [--dx MM] [--dy MM] [--dz MM] [--noise SIGMA] [--seed N]
//              [--version N] [--tip-radius MM] [--lead MM]
// --program opens the part program FILE, creating it when missing; --no-window needs no display.
#include "common/cmdline/ToolCommandLine.h"
#include "platform/meridel/MeridelConnect.h"
#include "platform/meridel/MeridelError.h"
#include "platform/meridel/sim/SimCore.h"
#include "platform/meridel/sim/SimSocketServer.h"
#include "platform/meridel/sim/frmMeridelSim.h"
#include "platform/paths/Paths.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <limits>
#include <memory>

#include <cstdio>

int main(int argc, char** argv)
{
    // The whole command line is read first: help and a wrong option need no display.
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Simulated measuring software"));
    const QCommandLineOption noWindow(QStringLiteral("no-window"), QStringLiteral("Run without a window."));
    const QCommandLineOption socket(QStringLiteral("socket"), QStringLiteral("Socket path."), QStringLiteral("path"));
    const QCommandLineOption programFile(QStringLiteral("program"),
                                         QStringLiteral("Part program to open; created when missing."),
                                         QStringLiteral("file"));
    options.addOption(noWindow);
    options.addOption(socket);
    options.addOption(programFile);
    // The part model's values and the simulated software's own, in the order read below.
    struct NumberOption {
        const char* name;
        const char* value;
        const char* text;
    };
    static const NumberOption numberOptions[] = {
        {"a0", "deg", "Turn of the part about Z, degrees (default 0)."},
        {"k", "deg/mm", "Further turn about Z per mm of height, degrees (default 0)."},
        {"delta", "mm", "Measured surface moved along its normal (default 0)."},
        {"dx", "mm", "Shift of the part along X (default 0)."},
        {"dy", "mm", "Shift of the part along Y (default 0)."},
        {"dz", "mm", "Shift of the part along Z (default 0)."},
        {"noise", "sigma", "Standard deviation of the noise along the normal, mm (default 0)."},
        {"seed", "n", "Start of the noise generator (default 1)."},
        {"version", "n",
         "Version number the simulated software reports to Zolvane (default 5; 42 stands for 4.2, before whose "
         "defined scans Zolvane warns)."},
        {"tip-radius", "mm", "Radius of the probe ball (default 0.5)."},
        {"lead", "mm", "Lead of helical flanks, mm per turn about Z, positive for a right hand (default 0: none)."},
    };
    QStringList numbers;
    for (const NumberOption& n : numberOptions) {
        numbers << QString::fromLatin1(n.name);
        options.addOption(QCommandLineOption(numbers.back(), QString::fromLatin1(n.text), QString::fromLatin1(n.value)));
    }
    if (const int end = cmdline::ParseToolLine(options, argc, argv); end >= 0)
        return end;

    meridel::sim::SimCore core;
    meridel::sim::SimModel model;
    double* const modelValues[] = {&model.a0, &model.k, &model.delta, &model.dx, &model.dy, &model.dz, &model.noise};
    for (int i = 0; i < numbers.size(); ++i) {
        if (!options.isSet(numbers[i]))
            continue;
        const QString text = options.value(numbers[i]);
        // As the usage writes it: one dash before a one-letter name.
        const QString option = (numbers[i].size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + numbers[i];
        double v = 0;
        qint64 whole = 0;
        if (i == 7 || i == 8) {
            // The seed and the version are counts.
            const qint64 highest = i == 7 ? std::numeric_limits<qint64>::max() : std::numeric_limits<int>::max();
            if (!cmdline::WholeValue(text, 0, highest, &whole))
                return cmdline::RefuseToolLine(options, QStringLiteral("%1 needs a whole number from 0 to %2, not \"%3\"")
                                                            .arg(option).arg(highest).arg(text));
        } else if (!cmdline::FiniteValue(text, &v)) {
            return cmdline::RefuseToolLine(options,
                                           QStringLiteral("%1 needs a number, not \"%2\"").arg(option, text));
        } else if ((i == 6 || i == 9) && v < 0) {
            // A spread and a ball radius are not negative.
            return cmdline::RefuseToolLine(options, QStringLiteral("%1 must not be negative").arg(option));
        }
        if (i < 7)
            *modelValues[i] = v;
        else if (i == 7)
            model.seed = quint64(whole);
        else if (i == 8)
            core.version = int(whole);
        else if (i == 9)
            model.tipRadius = v;
        else
            model.lead = v;
    }
    if (options.isSet(socket) && options.value(socket).isEmpty())
        return cmdline::RefuseToolLine(options, QStringLiteral("--socket needs a path"));
    core.part().setModel(model);

    // Without a window the simulator needs no display: a core application serves the socket.
    std::unique_ptr<QCoreApplication> app;
    if (options.isSet(noWindow))
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QApplication>(argc, argv);
    QCoreApplication& application = *app;

    if (options.isSet(programFile)) {
        const QString file = options.value(programFile);
        try {
            bool created = false;
            core.openOrCreateProgram(file, &created);
            std::printf("meridelsim: %s part program %s\n", created ? "created" : "opened", qPrintable(file));
        } catch (const meridel::MeridelError& e) {
            std::fprintf(stderr, "meridelsim: %s\n", qPrintable(e.cause()));
            return 1;
        }
    }

    QString error;
    QString path = options.value(socket);
    if (!options.isSet(socket)) {
        path = meridel::SocketPath();
        if (path.isEmpty()) {
            platform::exchangeFolder(&error);
            std::fprintf(stderr, "meridelsim: cannot listen in the private folder %s: %s\n",
                         qPrintable(platform::exchangeFolderPath()), qPrintable(error));
            return 1;
        }
    }
    meridel::sim::SimSocketServer server(core);
    if (!server.listen(path, &error)) {
        std::fprintf(stderr, "meridelsim: %s\n", qPrintable(error));
        return 1;
    }
    std::unique_ptr<meridel::sim::frmMeridelSim> window;
    if (!options.isSet(noWindow)) {
        window = std::make_unique<meridel::sim::frmMeridelSim>(core);
        // Many calls come at once: the window shows them together.
        auto* pending = new QTimer(window.get());
        pending->setSingleShot(true);
        pending->setInterval(100);
        QObject::connect(pending, &QTimer::timeout, window.get(), [&window] { window->Refresh(); });
        core.changed = [pending] { if (!pending->isActive()) pending->start(); };
        window->PlaceCentred();
        window->show();
        QApplication::setQuitOnLastWindowClosed(true);
    }
    std::printf("meridelsim: listening on %s\n", qPrintable(path));
    std::fflush(stdout);
    return application.exec();
}
