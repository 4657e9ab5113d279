// The engine with function 5's viewer window; the engine program "curve" starts it for
// function 5 runs, so every other run starts without the window system.
#include "curve/CcurveApp.h"
#include "curve/viewer/CurveViewer.h"

int main(int argc, char** argv)
{
    curve::CcurveApp app;
    app.setViewer(&curve::viewer::runViewer);
    return app.exec(std::vector<std::string>(argv + 1, argv + argc));
}
