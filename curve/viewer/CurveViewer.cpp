#include "curve/viewer/CurveViewer.h"

#include "curve/Logger.h"
#include "curve/viewer/CMainFrame.h"
#include "curve/viewer/CcurveDoc.h"

#include <QApplication>
#include <QEventLoop>

namespace curve::viewer {

bool runViewer(Dat2dPar& run)
{
    std::unique_ptr<QApplication> application;
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "curve";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QApplication>(argc, argv);
    }
    CMainFrame frame;
    F5Display& display = frame.document()->display();
    display.setData(&run, &run.inp.elements, &run.out.elements);
    if (!display.calculate())
        return false;
    logDebug("m_pMainWnd->ShowWindow");
    frame.show();
    QEventLoop loop;
    QObject::connect(&frame, &CMainFrame::closed, &loop, &QEventLoop::quit);
    loop.exec();
    return true;
}

std::shared_ptr<F5Display> openViewer()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        logError("The viewer window needs the window system of the program (a QApplication).");
        return nullptr;
    }
    auto* frame = new CMainFrame;
    frame->setAttribute(Qt::WA_DeleteOnClose);
    logDebug("m_pMainWnd->ShowWindow");
    frame->show();
    return frame->document()->sharedDisplay();
}

} // namespace curve::viewer
