// The numeric engine: one calculation per run over the exchange files of the private folder.
#include "curve/CcurveApp.h"
#include "curve/viewer/CurveViewer.h"

int main(int argc, char** argv)
{
    curve::CcurveApp app;
    app.setViewer(&curve::viewer::runViewer);
    return app.exec(std::vector<std::string>(argv + 1, argv + argc));
}
