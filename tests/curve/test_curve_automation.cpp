// The automation classes as a C++ interface: creation by name, curves passed point by point,
// functions run without exchange files, results read back point by point.
#include "CurveTest.h"

#include "curve/automation/AutomationClasses.h"
#include "curve/automation/CApplication.h"
#include "curve/automation/ItestObject3.h"
#include "curve/functions/FunctionTable.h"
#include "curve/viewer/CMainFrame.h"
#include "curve/viewer/CcurveDoc.h"
#include "curve/viewer/CurveViewer.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

using namespace curve;
using namespace curve::automation;

class AutomationTest : public CurveTest {
protected:
    std::shared_ptr<IApplication> createApplication()
    {
        std::shared_ptr<IAutomationObject> object;
        EXPECT_EQ(createObject("curve.Application", object), S_OK);
        return std::dynamic_pointer_cast<IApplication>(object);
    }

    static void addCircle(IApplication& app, int element, int n, double radius)
    {
        for (int i = 0; i < n; ++i) {
            const double t = 2 * 3.141592653589793 * i / n;
            EXPECT_EQ(app.add3Dpoint(element, radius * std::cos(t), radius * std::sin(t), 2, 0.01, 0, 0, 0, 0, -0.01),
                      S_OK);
        }
    }
};

TEST_F(AutomationTest, ClassesByNameAndServerLock)
{
    const int locks = serverLockCount();
    struct Case {
        const char* name;
        HRESULT result;
    } cases[] = {
        {"curve.Application", S_OK},
        {"curve.Application.1", S_OK},
        {"{91e9d864-7561-4839-b030-23f5e69f53fd}", S_OK},
        {"curve.Point3d", S_OK},
        {"curve.testObject3", S_OK},
        {"curve.InData", REGDB_E_CLASSNOTREG}, // in the type library only
        {"curve.Properties.1", REGDB_E_CLASSNOTREG},
        {"other.Application", REGDB_E_CLASSNOTREG},
    };
    for (const Case& c : cases) {
        std::shared_ptr<IAutomationObject> object;
        EXPECT_EQ(createObject(c.name, object), c.result) << c.name;
        EXPECT_EQ(object != nullptr, c.result == S_OK) << c.name;
    }
    {
        std::shared_ptr<IApplication> app = createApplication();
        ASSERT_TRUE(app);
        EXPECT_EQ(serverLockCount(), locks + 1);
        std::shared_ptr<IAutomationObject> object;
        ASSERT_EQ(createObject("curve.testObject3", object), S_OK);
        const std::string text = "any";
        EXPECT_EQ(std::dynamic_pointer_cast<ItestObject3>(object)->testmetod1(&text), S_OK);
    }
    EXPECT_EQ(serverLockCount(), locks);
    EXPECT_EQ(logCount("DEBUG: CApplication FinalConstruct called"), 4);
    EXPECT_EQ(logCount("DEBUG: CApplication FinalRelease"), 4);
}

TEST_F(AutomationTest, InputElementsAreOnlyAppended)
{
    CApplication app;
    EXPECT_EQ(app.createInputElements(2), S_OK);
    EXPECT_EQ(app.data().inp.elements.size(), 2u);
    app.createInputElements(1);
    app.createInputElements(7);
    EXPECT_EQ(app.data().inp.elements.size(), 4u);
    EXPECT_EQ(app.add3Dpoint(3, 1, 2, 3, 4, 5, 6, 7, 8, 9), S_OK);
    EXPECT_EQ(app.data().inp.elements[3].rows.at(0).d, 9);
    EXPECT_EQ(app.add3Dpoint(4, 1, 2, 3, 4, 5, 6, 7, 8, 9), TYPE_E_OUTOFBOUNDS);
}

TEST_F(AutomationTest, NormalsOfACircleReadBackPointByPoint)
{
    std::shared_ptr<IApplication> app = createApplication();
    app->createInputElements(1);
    addCircle(*app, 0, 36, 10);
    ASSERT_EQ(app->setFunction1(1, 12, 0.7, 1, 0), S_OK);
    EXPECT_EQ(logCount("DEBUG: in setFunction1 closed: 1, plane: 12, threshold: 0, external: 1, material: 0"), 1);
    ASSERT_EQ(app->calculate(), S_OK);
    int elements = 0, points = 0;
    ASSERT_EQ(app->getElementsNum(&elements), S_OK);
    ASSERT_EQ(elements, 1);
    ASSERT_EQ(app->getPointsNum(0, &points), S_OK);
    ASSERT_EQ(points, 36);
    std::shared_ptr<IPoint3d> first, p;
    for (int i = 0; i < points; ++i) {
        ASSERT_EQ(app->getPoint(0, i, &p), S_OK);
        double x, y, z, u, v;
        p->get_x(&x);
        p->get_y(&y);
        p->get_z(&z);
        p->get_u(&u);
        p->get_v(&v);
        EXPECT_NEAR(x * u + y * v, 10, 1e-3); // unit normals out of the contour
        EXPECT_EQ(z, 2);
        if (i == 0)
            first = p;
    }
    EXPECT_EQ(first, p); // the same point object, overwritten
    const Element& out = static_cast<CApplication&>(*app).data().out.elements.front();
    EXPECT_EQ(out.nam, "");
    EXPECT_EQ(out.typ, "");
}

TEST_F(AutomationTest, ParametersOfTheOtherFunctions)
{
    CApplication app;
    app.createInputElements(1);
    addCircle(app, 0, 20, 5);
    for (int k = 0; k < 20; ++k) // the rows lie in the plane YZ: move x, y into y, z
        app.add3Dpoint(0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(app.setFunction3(0, 23, 1, 5, 0.5), S_OK);
    EXPECT_EQ(app.data().material, 'R');
    EXPECT_EQ(app.data().plane, PlaneYZ);
    EXPECT_FALSE(app.data().closed);
    EXPECT_FALSE(app.data().sort); // keys no argument sets: as a parameter file without them
    EXPECT_EQ(app.data().radiusCorr, 0.5);

    ASSERT_EQ(app.setFunction2(12, 1, 0), S_OK);
    EXPECT_TRUE(app.data().invertsequence);
    EXPECT_FALSE(app.data().invertdirection);

    EXPECT_EQ(app.setFunction6(1, 31, 1, 0, 1), createFunction(6) ? S_OK : E_NOTIMPL);
    EXPECT_TRUE(app.data().xshift);
    EXPECT_FALSE(app.data().yshift);
    EXPECT_EQ(app.data().method, "curve");
    EXPECT_EQ(app.setFunction4(1, 12), createFunction(4) ? S_OK : E_NOTIMPL);
    EXPECT_EQ(app.data().evaluationPlace, 1);

    EXPECT_EQ(app.setFunction1(0, 13, 0, 1, 0), E_INVALIDARG);
    EXPECT_EQ(logCount("ERROR: Unknown plane type: 13"), 1);
}

TEST_F(AutomationTest, FailuresReachTheClient)
{
    CApplication app;
    EXPECT_EQ(app.calculate(), E_FAIL); // no function chosen
    app.createInputElements(1);
    app.add3Dpoint(0, 1, 1, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(app.setFunction1(0, 12, 0, 1, 0), S_OK);
    EXPECT_EQ(app.calculate(), E_FAIL); // one point has no normal

    std::shared_ptr<IPoint3d> p;
    int elements = 0;
    app.getElementsNum(&elements);
    EXPECT_EQ(app.getPoint(elements, 0, &p), TYPE_E_OUTOFBOUNDS);
    EXPECT_EQ(static_cast<std::uint32_t>(app.getPoint(-1, 0, &p)), 0x80028CA1u);
    EXPECT_EQ(logCount("ERROR: requesting out of bound element: " + std::to_string(elements)), 1);
    EXPECT_EQ(app.getPoint(0, 5, &p), TYPE_E_OUTOFBOUNDS);
    EXPECT_EQ(logCount("ERROR: requesting out of bound point: 5 in element: 0"), 1);
    EXPECT_FALSE(p);
}

TEST_F(AutomationTest, ViewerBindsToTheObjectsCurves)
{
    const std::string folder = exchangeDir().toStdString();
    auto write = [&](const char* name, const QByteArray& text) {
        QFile f(exchangeDir() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write("2dinp.dat", "$ELE (NAM=A,TYP=APT, FLD=(X,Y,Z))\r\n0,0,0\r\n1,0,0\r\n2,1,0\r\n$END\r\n");

    // Exchange files that ask for another function: that run happens, nothing is bound.
    write("2dpar.dat", "function=2\r\nplane=XY\r\ninvertsequence=Y\r\n");
    CApplication app;
    app.setExchangeFolder(folder);
    app.setViewerOpener(&viewer::openViewer);
    EXPECT_EQ(app.setFunction5(0, 12, 10, 1), S_OK);
    EXPECT_TRUE(QFile::exists(exchangeDir() + "2dout.dat"));
    EXPECT_EQ(app.calculate(), E_FAIL);

    // Exchange files that ask for the viewer: the window opens and shows this object's curve.
    write("2dpar.dat", "function=5\r\nplane=XY\r\nscale=10\r\nmagnification=1\r\n");
    auto frames = [] {
        std::vector<CMainFrame*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<CMainFrame*>(w))
                found.push_back(f);
        return found;
    };
    EXPECT_TRUE(frames().empty());
    EXPECT_EQ(app.setFunction5(1, 12, 25, 3), S_OK);
    ASSERT_EQ(frames().size(), 1u);
    CMainFrame* frame = frames().front();
    EXPECT_TRUE(frame->isVisible());
    app.createInputElements(1);
    addCircle(app, 0, 12, 4);
    ASSERT_EQ(app.calculate(), S_OK);
    EXPECT_EQ(frame->document()->display().list1().size(), 12u);
    EXPECT_EQ(frame->document()->display().scale(), 25);
    // No window system: nothing to bind, and the object goes on without one.
    CApplication headless;
    headless.setExchangeFolder(folder);
    EXPECT_EQ(headless.setFunction5(0, 12, 1, 1), S_OK);
    EXPECT_EQ(headless.calculate(), E_FAIL);
    frame->close();
}
