// The numeric engine: one calculation per run over the exchange files of the private folder.
#include "curve/CcurveApp.h"
#include "curve/viewer/CurveViewer.h"

#include <clocale>

int main(int argc, char** argv)
{
    // The user's locale, as every program of the system takes it; the exchange files and the
    // log are written and read with "." whatever it says.
    std::setlocale(LC_ALL, "");
    curve::CcurveApp app;
    app.setViewer(&curve::viewer::runViewer);
    return app.exec(std::vector<std::string>(argv + 1, argv + argc));
}
