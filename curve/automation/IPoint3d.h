#pragma once
// Interface of "curve.Point3d": the nine values of one element row, each to get and to put.
#include "curve/automation/AutomationTypes.h"

namespace curve::automation {

class IPoint3d : public IAutomationObject {
public:
    virtual HRESULT get_x(double* value) = 0;
    virtual HRESULT put_x(double value) = 0;
    virtual HRESULT get_y(double* value) = 0;
    virtual HRESULT put_y(double value) = 0;
    virtual HRESULT get_z(double* value) = 0;
    virtual HRESULT put_z(double value) = 0;
    virtual HRESULT get_r(double* value) = 0;
    virtual HRESULT put_r(double value) = 0;
    virtual HRESULT get_u(double* value) = 0;
    virtual HRESULT put_u(double value) = 0;
    virtual HRESULT get_v(double* value) = 0;
    virtual HRESULT put_v(double value) = 0;
    virtual HRESULT get_w(double* value) = 0;
    virtual HRESULT put_w(double value) = 0;
    virtual HRESULT get_a(double* value) = 0;
    virtual HRESULT put_a(double value) = 0;
    virtual HRESULT get_d(double* value) = 0;
    virtual HRESULT put_d(double value) = 0;
};

} // namespace curve::automation
