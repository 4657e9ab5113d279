#pragma once
// The document of the automatic-construction benchmarks: a stand-in main window, a private
// exchange folder and the engine program of the build.
#include "core/ProgramValues.h"
#include "tests/core/MainWindowStub.h"

#include <QFile>
#include <QTemporaryDir>

inline MainWindowStub& AutoConstructBenchDocument()
{
    static QTemporaryDir folder;
    static MainWindowStub w;
    static const bool ready = [] {
        qputenv("ZOLVANE_TEMP", QFile::encodeName(folder.path() + QStringLiteral("/exchange")));
        core::ProgramFolder = QStringLiteral(ZOLVANE_PROGRAM_DIR "/");
        return true;
    }();
    (void)ready;
    return w;
}
