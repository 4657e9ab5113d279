#pragma once
// The document of a benchmark that runs the engine: a stand-in main window whose exchange
// folder is a private temporary folder of this process and whose program folder holds the
// built `curve`. `fill` adds the elements once, on the first call.
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "tests/core/MainWindowStub.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

inline MainWindowStub& EngineBenchDocument(const std::function<void(plotwerk::Draw2D&)>& fill)
{
    static QTemporaryDir folder;
    static MainWindowStub w;
    static const bool filled = [&fill] {
        qputenv("ZOLVANE_TEMP", QFile::encodeName(folder.path() + QStringLiteral("/exchange")));
        core::ProgramFolder = QStringLiteral(ZOLVANE_PROGRAM_DIR "/");
        fill(w.draw);
        return true;
    }();
    (void)filled;
    return w;
}
