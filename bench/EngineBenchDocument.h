#pragma once
// The document of a benchmark that runs the engine: a stand-in main window whose exchange
// folder is a private temporary folder of this process and whose program folder holds the
// built `curve`. Its control draws on the screen, as the main window's does once loaded.
// `fill` adds the elements once, on the first call. The window goes after the last benchmark,
// while the application still exists.
#include "bench/QtBenchMain.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "tests/core/MainWindowStub.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

inline MainWindowStub& EngineBenchDocument(const std::function<void(plotwerk::Draw2D&)>& fill)
{
    static QTemporaryDir folder;
    static MainWindowStub* w = nullptr;
    if (!w) {
        qputenv("ZOLVANE_TEMP", QFile::encodeName(folder.path() + QStringLiteral("/exchange")));
        core::ProgramFolder = QStringLiteral(ZOLVANE_PROGRAM_DIR "/");
        w = new MainWindowStub;
        w->draw.SetDev(QStringLiteral("TT"));
        AtQtBenchEnd([] {
            delete w;
            w = nullptr;
        });
        fill(w->draw);
    }
    return *w;
}
