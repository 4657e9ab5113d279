// The numeric engine: one calculation per run over the exchange files of the private folder.
#include "curve/CcurveApp.h"

int main(int argc, char** argv)
{
    curve::CcurveApp app;
    return app.exec(std::vector<std::string>(argv + 1, argv + argc));
}
