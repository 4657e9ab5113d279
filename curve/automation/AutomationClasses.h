#pragma once
// The identities of the engine's automation classes and their creation by ProgID or CLSID.
// The classes live in the program that links the engine; nothing is registered with the
// system and no server is offered to other programs or users.
#include "curve/automation/AutomationTypes.h"

#include <memory>
#include <string_view>

namespace curve::automation {

struct AutomationClass {
    const char* name;
    const char* clsid;
    const char* progId; // version independent; "<progId>.1" names the same class
    const char* description;
    const char* interfaceName;
    const char* iid;
    bool served; // only served classes can be created
};

constexpr const char* kAppId = "{8C1E3401-5E21-4AEE-8446-FA985DAE159C}";
constexpr const char* kTypeLibraryId = "{5CA8699A-F602-43EA-9D22-64EC84F8DEE2}";
constexpr const char* kTypeLibraryName = "curve 1.0 Type Library";

extern const AutomationClass kAutomationClasses[6];

// A new object of the class named by its ProgID (with or without ".1") or its CLSID (with the
// braces, any case). REGDB_E_CLASSNOTREG for any other name and for classes that are not served.
HRESULT createObject(std::string_view name, std::shared_ptr<IAutomationObject>& object);

// Every living application object holds the server; it may end when the count is 0.
int serverLockCount();
void lockServer();
void unlockServer();

} // namespace curve::automation
