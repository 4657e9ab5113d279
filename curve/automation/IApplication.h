#pragma once
// Interface of "curve.Application": curves passed point by point, one of the functions 1 to 6
// run on them without exchange files, the result elements read back point by point. Flags
// count as true when not 0; `plane` is the plane code (12, 23, 31); `material` 0 means 'L'
// and any other value 'R'. Element and point indices start at 0.
#include "curve/automation/IPoint3d.h"

#include <memory>

namespace curve::automation {

class IApplication : public IAutomationObject {
public:
    virtual HRESULT setFunction1(int closed, int plane, double threshold, int external, int material) = 0;
    // Appends two empty input elements when num is 2, otherwise one.
    virtual HRESULT createInputElements(int num) = 0;
    virtual HRESULT add3Dpoint(int element, double x, double y, double z, double r, double u, double v, double w,
                               double a, double d) = 0;
    // Runs the function of the last setFunction call; E_FAIL when there is none or it failed.
    virtual HRESULT calculate() = 0;
    // The row as a point object: every call returns the same object, overwritten.
    virtual HRESULT getPoint(int element, int point, std::shared_ptr<IPoint3d>* res) = 0;
    virtual HRESULT getElementsNum(int* num) = 0;
    virtual HRESULT getPointsNum(int element, int* num) = 0;
    virtual HRESULT setFunction5(int closed, int plane, double scale, double magnification) = 0;
    virtual HRESULT setFunction3(int closed, int plane, int external, int material, double rad_cor) = 0;
    virtual HRESULT setFunction2(int plane, int invertsequence, int invertdirection) = 0;
    virtual HRESULT setFunction4(int closed, int plane) = 0;
    virtual HRESULT setFunction6(int closed, int plane, int xshift, int yshift, int rotation) = 0;
};

} // namespace curve::automation
