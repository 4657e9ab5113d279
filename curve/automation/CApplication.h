#pragma once
// The object behind "curve.Application". It keeps exchange data of its own (parameters, input
// and output elements), never the exchange files: input elements are only appended, and each
// calculation lets its function rewrite output element 1 and append further elements.
#include "curve/Dat2dPar.h"
#include "curve/automation/IApplication.h"
#include "curve/functions/F5Display.h"

#include <functional>
#include <memory>
#include <string>

namespace curve {
class Function;
}

namespace curve::automation {

class Point3d;

class CApplication : public IApplication {
public:
    CApplication();
    ~CApplication() override;
    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;

    HRESULT setFunction1(int closed, int plane, double threshold, int external, int material) override;
    HRESULT createInputElements(int num) override;
    HRESULT add3Dpoint(int element, double x, double y, double z, double r, double u, double v, double w, double a,
                       double d) override;
    HRESULT calculate() override;
    HRESULT getPoint(int element, int point, std::shared_ptr<IPoint3d>* res) override;
    HRESULT getElementsNum(int* num) override;
    HRESULT getPointsNum(int element, int* num) override;
    // Runs the engine's batch run over the exchange files as a start of the program does; when
    // they ask for function 5 the viewer window opens, and its display function is bound to
    // this object's data, so calculate shows this object's curves in it.
    HRESULT setFunction5(int closed, int plane, double scale, double magnification) override;
    HRESULT setFunction3(int closed, int plane, int external, int material, double rad_cor) override;
    HRESULT setFunction2(int plane, int invertsequence, int invertdirection) override;
    HRESULT setFunction4(int closed, int plane) override;
    HRESULT setFunction6(int closed, int plane, int xshift, int yshift, int rotation) override;

    // The viewer window of function 5, supplied by a program with a window system
    // (curve::viewer::openViewer); without one setFunction5 binds nothing.
    using ViewerOpener = std::function<std::shared_ptr<F5Display>()>;
    void setViewerOpener(ViewerOpener opener) { openViewer_ = std::move(opener); }
    // The folder of the exchange files of setFunction5 (with a trailing "/"); the private
    // exchange folder when empty.
    void setExchangeFolder(std::string folder) { exchangeFolder_ = std::move(folder); }

    const Dat2dPar& data() const { return data_; }

private:
    // Drops the previous function object and gives the parameters the parameter file's
    // defaults of this number; false (E_INVALIDARG) for an unknown plane.
    bool beginSetFunction(int number, int plane);
    // Creates the function object of the number and binds it to this object's data.
    HRESULT bindFunction();

    std::shared_ptr<Point3d> point_;
    std::shared_ptr<Function> m_pFun;
    Dat2dPar data_;
    ViewerOpener openViewer_;
    std::string exchangeFolder_;
};

} // namespace curve::automation
