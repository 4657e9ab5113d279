#pragma once
// What the reader targets share: an offscreen application, a stand-in main window whose
// drawing is the document, message boxes answered without a person, and the input written to
// a file in a private folder (the readers take paths, as the program gives them).
#include "../core/MainWindowStub.h"
#include "core/ProgramValues.h"
#include "platform/msgbox/MsgBox.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

namespace fuzzsupport {

struct FuzzWorld {
    FuzzWorld()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        qputenv("ZOLVANE_TEMP", dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        main = std::make_unique<MainWindowStub>();
        boxes = std::make_unique<platform::MsgBoxRecorder>(platform::vbNo);
        core::MacroRunningFlag = true; // errors end the call instead of waiting for a person
    }

    // The bytes as the file `name` in the private folder; its path.
    QString write(const uint8_t* data, size_t size, const QString& name)
    {
        const QString path = dir.path() + QLatin1Char('/') + name;
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
        return path;
    }

    // A fresh document for the next input.
    void reset()
    {
        core::ResetProgramValues();
        core::MacroRunningFlag = true;
        plotwerk::Draw2D& d = main->draw;
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
        d.InitPSeq();
        boxes->clear();
    }

    int argc = 1;
    char name[8] = "fuzz";
    char* argv[2] = {name, nullptr};
    QTemporaryDir dir;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<MainWindowStub> main;
    std::unique_ptr<platform::MsgBoxRecorder> boxes;
};

inline FuzzWorld& world()
{
    static FuzzWorld w;
    w.reset();
    return w;
}

} // namespace fuzzsupport
