#pragma once
// Interface of "curve.testObject3": one method that accepts a text and does nothing.
#include "curve/automation/AutomationTypes.h"

#include <string>

namespace curve::automation {

class ItestObject3 : public IAutomationObject {
public:
    virtual HRESULT testmetod1(const std::string* str1) = 0;
};

} // namespace curve::automation
