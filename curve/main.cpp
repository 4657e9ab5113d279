// The numeric engine: one calculation per run over the exchange files of the private folder.
// This program loads no window system: function 5 (the viewer window) is the program
// "curveview" beside it, which this process becomes for that run.
#include "curve/CcurveApp.h"
#include "curve/Logger.h"

#include "platform/paths/PrivateFolder.h"

#include <cerrno>
#include <malloc.h>
#include <cstring>
#include <unistd.h>

#include <clocale>

int main(int argc, char** argv)
{
    // The user's locale, as every program of the system takes it; the exchange files and the
    // log are written and read with "." whatever it says.
    std::setlocale(LC_ALL, "");
    // A run allocates and frees large arrays one after another: the heap keeps what is freed
    // for the next one, instead of mapping fresh pages from the system each time.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    curve::CcurveApp app;
    app.setViewer([argv](curve::Dat2dPar&) {
        // The viewer program runs the same exchange files again, under this process's id, so
        // a caller that waits for or stops this process reaches the window.
        const std::string viewer = platform::executableFolder() + "curveview";
        ::execv(viewer.c_str(), argv);
        curve::logError("The viewer program %s cannot start: %s", viewer.c_str(), std::strerror(errno));
        return false;
    });
    return app.exec(std::vector<std::string>(argv + 1, argv + argc));
}
