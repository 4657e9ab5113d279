#pragma once
// "curve.Point3d": holds the nine values of one element row; new objects hold zeros.
#include "curve/automation/IPoint3d.h"

namespace curve::automation {

class Point3d : public IPoint3d {
public:
    HRESULT get_x(double* value) override { return get(x_, value); }
    HRESULT put_x(double value) override { return put(x_, value); }
    HRESULT get_y(double* value) override { return get(y_, value); }
    HRESULT put_y(double value) override { return put(y_, value); }
    HRESULT get_z(double* value) override { return get(z_, value); }
    HRESULT put_z(double value) override { return put(z_, value); }
    HRESULT get_r(double* value) override { return get(r_, value); }
    HRESULT put_r(double value) override { return put(r_, value); }
    HRESULT get_u(double* value) override { return get(u_, value); }
    HRESULT put_u(double value) override { return put(u_, value); }
    HRESULT get_v(double* value) override { return get(v_, value); }
    HRESULT put_v(double value) override { return put(v_, value); }
    HRESULT get_w(double* value) override { return get(w_, value); }
    HRESULT put_w(double value) override { return put(w_, value); }
    HRESULT get_a(double* value) override { return get(a_, value); }
    HRESULT put_a(double value) override { return put(a_, value); }
    HRESULT get_d(double* value) override { return get(d_, value); }
    HRESULT put_d(double value) override { return put(d_, value); }

private:
    static HRESULT get(double field, double* value)
    {
        if (!value)
            return E_POINTER;
        *value = field;
        return S_OK;
    }
    static HRESULT put(double& field, double value)
    {
        field = value;
        return S_OK;
    }

    double x_ = 0, y_ = 0, z_ = 0, r_ = 0, u_ = 0, v_ = 0, w_ = 0, a_ = 0, d_ = 0;
};

} // namespace curve::automation
