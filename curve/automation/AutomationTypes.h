#pragma once
// Result codes of the engine's automation classes, with the values their clients know.
#include <cstdint>

namespace curve::automation {

using HRESULT = std::int32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);
constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110);
constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154);
constexpr HRESULT TYPE_E_OUTOFBOUNDS = static_cast<HRESULT>(0x80028CA1);

inline bool succeeded(HRESULT hr) { return hr >= 0; }

// Writes a DEBUG line naming the code ("S_OK", "E_NOINTERFACE", ... or "error is something else").
void logHresult(HRESULT hr);

// Base of every automation object: clients hold objects through shared pointers and ask for
// an interface with std::dynamic_pointer_cast.
class IAutomationObject {
public:
    virtual ~IAutomationObject() = default;
};

} // namespace curve::automation
