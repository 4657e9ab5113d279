#include "curve/automation/AutomationClasses.h"

#include "curve/Logger.h"
#include "curve/automation/CApplication.h"
#include "curve/automation/Point3d.h"
#include "curve/automation/testObject3.h"

#include <atomic>
#include <cctype>
#include <string>

namespace curve::automation {

const AutomationClass kAutomationClasses[6] = {
    {"Application", "{91E9D864-7561-4839-B030-23F5E69F53FD}", "curve.Application", "Application Class", "IApplication",
     "{FC2FAA59-A32C-4974-8FA6-FDD650E92CD6}", true},
    {"Point3d", "{FCC786E2-0C2C-431F-AD77-B8531E9F6A4B}", "curve.Point3d", "Point3d Class", "IPoint3d",
     "{9FAAB008-0F58-4080-82BB-839A98D43C2D}", true},
    {"testObject3", "{880C0E57-302E-4088-B081-14E207B35072}", "curve.testObject3", "testObject3 Class", "ItestObject3",
     "{1DA90E75-9033-406D-98E8-84C6C68B30D6}", true},
    {"InData", "{89D70FEE-7657-4B18-905D-CC22A9657013}", "curve.InData", "InData Class", "IInData",
     "{929770A2-5D5A-4692-95F4-91FC5F8969A6}", false},
    {"OutData", "{DDFF2B16-75CA-4EF6-BC15-CEA0FFAC0D81}", "curve.OutData", "OutData Class", "IOutData",
     "{F0CEDC52-20FA-49E6-A6F9-792129230276}", false},
    {"Properties", "{0E670DA1-EC54-4820-A02B-D5A5E8FE4FC3}", "curve.Properties", "Properties Class", "IProperties",
     "{FD5DD5DC-D1F7-4F8F-8F23-36C7F798BDD9}", false},
};

void logHresult(HRESULT hr)
{
    switch (hr) {
    case S_OK:
        logDebug("S_OK");
        break;
    case E_NOINTERFACE:
        logDebug("E_NOINTERFACE");
        break;
    case CLASS_E_NOAGGREGATION:
        logDebug("CLASS_E_NOAGGREGATION");
        break;
    case REGDB_E_CLASSNOTREG:
        logDebug("REGDB_E_CLASSNOTREG");
        break;
    default:
        logDebug("error is something else");
        break;
    }
}

namespace {

std::atomic<int> serverLocks {0};

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool names(const AutomationClass& c, std::string_view name)
{
    return sameName(name, c.clsid) || sameName(name, c.progId) || sameName(name, std::string(c.progId) + ".1");
}

} // namespace

HRESULT createObject(std::string_view name, std::shared_ptr<IAutomationObject>& object)
{
    object.reset();
    for (const AutomationClass& c : kAutomationClasses) {
        if (!names(c, name))
            continue;
        if (!c.served)
            break;
        const std::string_view cls = c.name;
        if (cls == "Application")
            object = std::make_shared<CApplication>();
        else if (cls == "Point3d")
            object = std::make_shared<Point3d>();
        else
            object = std::make_shared<testObject3>();
        return S_OK;
    }
    return REGDB_E_CLASSNOTREG;
}

int serverLockCount()
{
    return serverLocks.load();
}

void lockServer()
{
    ++serverLocks;
}

void unlockServer()
{
    --serverLocks;
}

} // namespace curve::automation
