#include "curve/automation/CApplication.h"

#include "curve/BatchRun.h"
#include "curve/Logger.h"
#include "curve/ParamFile.h"
#include "curve/automation/AutomationClasses.h"
#include "curve/automation/Point3d.h"
#include "curve/functions/FunctionTable.h"

#include "platform/paths/Paths.h"

#include <QFile>

namespace curve::automation {

namespace {

bool flag(int value)
{
    return value != 0;
}

char materialLetter(int material)
{
    return material == 0 ? 'L' : 'R';
}

} // namespace

CApplication::CApplication()
{
    logDebug("CApplication FinalConstruct called");
    std::shared_ptr<IAutomationObject> object;
    HRESULT hr = createObject(kAutomationClasses[1].clsid, object);
    if (succeeded(hr)) {
        point_ = std::dynamic_pointer_cast<Point3d>(object);
        if (!point_)
            hr = E_NOINTERFACE;
    }
    if (!succeeded(hr))
        logHresult(hr);
    lockServer();
}

CApplication::~CApplication()
{
    logDebug("CApplication FinalRelease");
    unlockServer();
}

bool CApplication::beginSetFunction(int number, int plane)
{
    m_pFun.reset();
    if (!isKnownPlane(plane)) {
        logError("Unknown plane type: %d", plane);
        return false;
    }
    // The keys no argument sets keep the values a parameter file without them would give.
    ParamFile defaults;
    defaults.parseText("function=" + std::to_string(number) + "\nplane=XY\nscale=0\nmagnification=0\n");
    data_.loadFrom(defaults);
    data_.result.clear();
    data_.functionNumber = number;
    data_.plane = plane;
    return true;
}

HRESULT CApplication::bindFunction()
{
    std::unique_ptr<Function> function = createFunction(data_.functionNumber);
    if (!function) {
        logError("Function %d is not available in this engine", data_.functionNumber);
        return E_NOTIMPL;
    }
    m_pFun = std::move(function);
    m_pFun->setData(&data_, &data_.inp.elements, &data_.out.elements);
    return S_OK;
}

HRESULT CApplication::setFunction1(int closed, int plane, double threshold, int external, int material)
{
    logDebug("in setFunction1 closed: %d, plane: %d, threshold: %d, external: %d, material: %d", closed, plane,
             static_cast<int>(threshold), external, material);
    if (!beginSetFunction(1, plane))
        return E_INVALIDARG;
    data_.closed = flag(closed);
    data_.threshold = threshold;
    data_.external = flag(external);
    data_.material = materialLetter(material);
    return bindFunction();
}

HRESULT CApplication::setFunction2(int plane, int invertsequence, int invertdirection)
{
    if (!beginSetFunction(2, plane))
        return E_INVALIDARG;
    data_.invertsequence = flag(invertsequence);
    data_.invertdirection = flag(invertdirection);
    return bindFunction();
}

HRESULT CApplication::setFunction3(int closed, int plane, int external, int material, double rad_cor)
{
    if (!beginSetFunction(3, plane))
        return E_INVALIDARG;
    data_.closed = flag(closed);
    data_.external = flag(external);
    data_.material = materialLetter(material);
    data_.radiusCorr = rad_cor;
    return bindFunction();
}

HRESULT CApplication::setFunction4(int closed, int plane)
{
    if (!beginSetFunction(4, plane))
        return E_INVALIDARG;
    data_.closed = flag(closed);
    return bindFunction();
}

HRESULT CApplication::setFunction6(int closed, int plane, int xshift, int yshift, int rotation)
{
    if (!beginSetFunction(6, plane))
        return E_INVALIDARG;
    data_.closed = flag(closed);
    data_.xshift = flag(xshift);
    data_.yshift = flag(yshift);
    data_.rotation = flag(rotation);
    return bindFunction();
}

HRESULT CApplication::setFunction5(int closed, int plane, double scale, double magnification)
{
    if (!beginSetFunction(5, plane))
        return E_INVALIDARG;
    data_.closed = flag(closed);
    data_.scale = scale;
    data_.magnification = magnification;

    std::string folder = exchangeFolder_;
    if (folder.empty()) {
        QString error;
        const QString privateFolder = platform::exchangeFolder(&error);
        if (privateFolder.isEmpty())
            logError("%s", error.toUtf8().constData());
        else
            folder = QFile::encodeName(privateFolder).toStdString();
    }
    std::shared_ptr<F5Display> display;
    if (!folder.empty()) {
        BatchRun run(ExchangeFiles {folder});
        run.setViewer([&](Dat2dPar&) {
            display = openViewer_ ? openViewer_() : nullptr;
            return display != nullptr;
        });
        run.run();
    }
    if (!display) {
        logDebug("no viewer window to bind: the exchange files did not ask for function 5");
        return S_OK;
    }
    display->setData(&data_, &data_.inp.elements, &data_.out.elements);
    m_pFun = display;
    return S_OK;
}

HRESULT CApplication::createInputElements(int num)
{
    const int count = num == 2 ? 2 : 1;
    for (int k = 0; k < count; ++k)
        data_.inp.elements.push_back(Element {});
    return S_OK;
}

HRESULT CApplication::add3Dpoint(int element, double x, double y, double z, double r, double u, double v, double w,
                                 double a, double d)
{
    if (element < 0 || static_cast<size_t>(element) >= data_.inp.elements.size()) {
        logError("adding a point to a missing input element: %d", element);
        return TYPE_E_OUTOFBOUNDS;
    }
    data_.inp.elements[static_cast<size_t>(element)].addRow(Row {x, y, z, r, u, v, w, a, d});
    return S_OK;
}

HRESULT CApplication::calculate()
{
    logDebug("m_pFun->calculate()");
    if (!m_pFun) {
        logError("No function was chosen before calculate.");
        return E_FAIL;
    }
    // A failed calculation is reported to the client, not only in the log.
    return m_pFun->calculate() ? S_OK : E_FAIL;
}

HRESULT CApplication::getElementsNum(int* num)
{
    if (!num)
        return E_POINTER;
    *num = static_cast<int>(data_.out.elements.size());
    return S_OK;
}

HRESULT CApplication::getPointsNum(int element, int* num)
{
    if (!num)
        return E_POINTER;
    if (element < 0 || static_cast<size_t>(element) >= data_.out.elements.size()) {
        logError("requesting out of bound element: %d", element);
        return TYPE_E_OUTOFBOUNDS;
    }
    *num = static_cast<int>(data_.out.elements[static_cast<size_t>(element)].rows.size());
    return S_OK;
}

HRESULT CApplication::getPoint(int element, int point, std::shared_ptr<IPoint3d>* res)
{
    if (element < 0 || static_cast<size_t>(element) >= data_.out.elements.size()) {
        logError("requesting out of bound element: %d", element);
        return TYPE_E_OUTOFBOUNDS;
    }
    const std::vector<Row>& rows = data_.out.elements[static_cast<size_t>(element)].rows;
    if (point < 0 || static_cast<size_t>(point) >= rows.size()) {
        logError("requesting out of bound point: %d in element: %d", point, element);
        return TYPE_E_OUTOFBOUNDS;
    }
    if (!point_)
        return E_FAIL;
    const Row& row = rows[static_cast<size_t>(point)];
    point_->put_x(row.x);
    point_->put_y(row.y);
    point_->put_z(row.z);
    point_->put_r(row.r);
    point_->put_u(row.u);
    point_->put_v(row.v);
    point_->put_w(row.w);
    point_->put_a(row.a);
    point_->put_d(row.d);
    if (res)
        *res = point_;
    return S_OK;
}

} // namespace curve::automation
