#pragma once
// "curve.testObject3": a test object whose one method succeeds and sets nothing.
#include "curve/automation/ItestObject3.h"

namespace curve::automation {

class testObject3 : public ItestObject3 {
public:
    HRESULT testmetod1(const std::string*) override { return S_OK; }
};

} // namespace curve::automation
