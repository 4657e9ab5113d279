// The viewer window of function 5, offscreen: display pass, drawing, menus, printing and saving.
#include "CurveTest.h"

#include "curve/viewer/CAboutDlg.h"
#include "curve/viewer/CMainFrame.h"
#include "curve/viewer/CcurveDoc.h"
#include "curve/viewer/CcurveView.h"

#include "platform/msgbox/MsgBox.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

using namespace curve;

class ViewerTest : public CurveTest {
protected:
    void SetUp() override
    {
        CurveTest::SetUp();
        par.functionNumber = 5;
        par.plane = PlaneXY;
        par.scale = 10;
        par.magnification = 2;
    }

    void addInput(const PointList& pts, double a = 0)
    {
        Element e {"IN", "APT", "X,Y,Z", {}, 9};
        for (const Point2D& p : pts)
            e.addRow(Row {p.x, p.y, 0, 0, p.u, p.v, 0, a, 0});
        inputs.push_back(e);
    }

    void load(CMainFrame& frame)
    {
        F5Display& display = frame.document()->display();
        display.setData(&par, &inputs, &outputs);
        ASSERT_TRUE(display.calculate());
    }

    QImage render(CMainFrame& frame)
    {
        QImage image(frame.document()->drawingSize() + QSize(200, 200), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        frame.view()->OnDraw(painter, false);
        return image;
    }

    static int count(const QImage& image, QRgb colour)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    }

    Dat2dPar par;
    ElementList inputs, outputs;
};

TEST_F(ViewerTest, DisplayListsByNumberOfInputsAndExtent)
{
    for (int elements : {1, 2, 3}) {
        SCOPED_TRACE(elements);
        CMainFrame frame;
        CcurveDoc& doc = *frame.document();
        EXPECT_EQ(doc.boundingBox().xmax, 0);
        inputs.clear();
        addInput(line({{0, 0}, {4, 1}, {8, 0}}));
        for (int k = 1; k < elements; ++k)
            addInput(line({{-2, -3}, {1, 5}, {3, 3}}));
        load(frame);
        EXPECT_EQ(doc.display().list1().size(), 3u);
        EXPECT_EQ(doc.display().list2().size(), elements == 2 ? 3u : 0u);
        const BoundingBox box = doc.boundingBox();
        EXPECT_EQ(box.xmin, elements == 2 ? -2 : 0);
        EXPECT_EQ(box.ymax, elements == 2 ? 5 : 1);
        EXPECT_EQ(doc.drawingSize(), elements == 2 ? QSize(100, 80) : QSize(80, 10));
        const QImage image = render(frame);
        EXPECT_GT(count(image, qRgb(0, 0, 255)), 0);
        EXPECT_GT(count(image, qRgb(0, 0, 0)), 0);
        EXPECT_EQ(count(image, qRgb(255, 0, 0)) > 0, elements == 2);
    }
}

TEST_F(ViewerTest, NeedlesShowValuesOrNormals)
{
    PointList pts;
    for (int i = 0; i <= 10; ++i)
        pts.push_back(pt(i, 0, 0, 1));
    par.plane = PlaneYZ; // the rows' y and z are the plane's coordinates
    Element e {"IN", "APT", "X,Y,Z", {}, 9};
    for (const Point2D& p : pts)
        e.addRow(Row {0, p.x, p.y, 0, 0, p.u, p.v, 0, 0});
    inputs = {e};
    CMainFrame frame;
    load(frame);
    const QImage image = render(frame);
    // A point without a value carries its normal times the magnification: 2 units, 20 pixels.
    const QPoint base = frame.view()->toWindow(5, 0), tip = frame.view()->toWindow(5, 2);
    EXPECT_EQ(base.y() - tip.y(), 20);
    EXPECT_EQ(image.pixel(tip.x(), tip.y() + 5), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(tip.x() + 5, tip.y()), qRgb(0, 0, 255)); // joined to the next tip

    EXPECT_EQ(CcurveView::needleStride(1000), 1u);
    EXPECT_EQ(CcurveView::needleStride(2500), 2u);
    EXPECT_EQ(CcurveView::needleStride(1000000), 1000u);
}

TEST_F(ViewerTest, CurvesTheSplineCannotCarry)
{
    CMainFrame frame;
    addInput(line({{0, 0}, {1, 1}}));
    load(frame);
    const QImage image = render(frame);
    EXPECT_EQ(logCount("ERROR: Error during initializing of the Splane object"), 1);
    EXPECT_GT(count(image, qRgb(0, 0, 0)), 0);    // the labels
    EXPECT_EQ(count(image, qRgb(0, 0, 255)), 0); // no needles

    CMainFrame empty;
    inputs = {Element {"E", "APT", "", {}, 9}};
    load(empty);
    EXPECT_EQ(count(render(empty), qRgb(255, 255, 255)), (empty.document()->drawingSize() + QSize(200, 200)).width()
                                                             * (empty.document()->drawingSize() + QSize(200, 200)).height());
}

TEST_F(ViewerTest, WindowMenusAboutBoxPrintingAndSaving)
{
    CMainFrame frame;
    addInput(circle(40, 3));
    load(frame);
    frame.show();
    QApplication::processEvents();
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(frame.windowTitle(), "curve");
    QStringList menus;
    for (QAction* a : frame.menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&View", "&Help"}));
    EXPECT_FALSE(frame.mnuEditCopy->isEnabled());
    EXPECT_EQ(frame.mnuFileOpen->shortcut(), QKeySequence("Ctrl+O"));

    frame.mnuViewStatusBar->trigger();
    EXPECT_FALSE(frame.statusBar()->isVisible());
    frame.mnuViewStatusBar->trigger();
    EXPECT_TRUE(frame.statusBar()->isVisible());

    QString aboutTitle;
    QTimer::singleShot(0, [&] {
        if (auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget())) {
            aboutTitle = about->windowTitle();
            about->cmdOK->click();
        }
    });
    frame.mnuHelpAbout->trigger();
    EXPECT_EQ(aboutTitle, "About curve");

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = workDir() + "/viewer.pdf";
    printer.setOutputFileName(pdf);
    frame.view()->print(printer);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_EQ(logCount("DEBUG: OnBeginPrinting"), 1);
    EXPECT_EQ(logCount("DEBUG: OnEndPrinting"), 1);

    // Saving writes an empty file; a folder that does not exist is reported.
    const QString saved = writeFile("doc.crv", "old contents");
    EXPECT_TRUE(frame.saveDocument(saved));
    EXPECT_EQ(QFileInfo(saved).size(), 0);
    EXPECT_EQ(frame.windowTitle(), "doc.crv - curve");
    platform::MsgBoxRecorder recorder;
    EXPECT_FALSE(frame.saveDocument(workDir() + "/missing/doc.crv"));
    EXPECT_TRUE(recorder.lastPrompt().startsWith("The file "));
    frame.close();
}
