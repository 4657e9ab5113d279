#include "window/PickService.h"

#include "core/ProgramValues.h"
#include "core/WorkPlaneProps.h"
#include "core/modOthers_pick.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "window/ProgramIcons.h"
#include "window/frmMain.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace mainwindow {
namespace {

QCursor cursorFor(core::PickCursor c)
{
    switch (c) {
    case core::PickCursor::Target:
        return ProgramCursor(1003);
    case core::PickCursor::Hand:
        return ProgramCursor(1004);
    case core::PickCursor::Text:
        return ProgramCursor(1006);
    case core::PickCursor::Cross:
        break;
    }
    return QCursor(Qt::CrossCursor);
}

} // namespace

PickService::PickService(frmMain& owner) : owner_(owner) {}

PickService::~PickService() { cancel(); }

void PickService::cancel()
{
    cancelled_ = true;
    if (loop_)
        loop_->quit();
}

bool PickService::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        cancel();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

core::PickResult PickService::PickPosition(const core::PickRequest& request)
{
    core::PickResult result;
    // An unattended replay takes its positions from its arguments; a second wait would nest.
    if (waiting_ || core::MacroRunningFlag)
        return result;

    plotwerk::Draw2D& d = owner_.Draw2D1();
    const QString plane = core::CurrentWorkPlane;
    const core::WorkPlaneProps* props = core::workPlaneProps(plane);
    // A label being placed goes back where it was when the pick is cancelled.
    const QString labelOwner = d.GetPSeqName();
    double labelA = 0, labelB = 0;
    if (request.feedback == core::PickFeedback::Label && props) {
        labelA = d.GetDoubleProp(props->first);
        labelB = d.GetDoubleProp(props->second);
    }

    if (!request.prompt.isEmpty())
        owner_.StatusPanel(1)->setText(request.prompt);
    QApplication::setOverrideCursor(cursorFor(request.cursor));
    core::PickFirstMoveFlag = true;
    if (request.feedback == core::PickFeedback::Label) {
        core::PlacingLabelFlag = true;
    } else if (request.feedback == core::PickFeedback::RubberLine) {
        owner_.OldX1() = request.anchorX;
        owner_.OldY1() = request.anchorY;
        core::PickingPointFlag = true;
    }
    const bool wasBusy = core::PickDialogOpenFlag;
    if (request.busy)
        core::PickDialogOpenFlag = true;
    if (request.dialog)
        request.dialog->hide();

    core::PickDoneFlag = false;
    waiting_ = true;
    cancelled_ = false;
    owner_.lastReleaseShift_ = 0;
    {
        QEventLoop loop;
        loop_ = &loop;
        const auto released = connect(&owner_, &frmMain::drawingReleased, &loop, &QEventLoop::quit);
        // Others may end the wait through the flag, as the drawing's release does.
        QTimer poll;
        connect(&poll, &QTimer::timeout, &loop, [&loop] {
            if (core::PickDoneFlag)
                loop.quit();
        });
        poll.start(50);
        qApp->installEventFilter(this);
        if (!core::PickDoneFlag && !cancelled_)
            loop.exec();
        qApp->removeEventFilter(this);
        disconnect(released);
        loop_ = nullptr;
    }
    waiting_ = false;

    core::PlacingLabelFlag = false;
    core::PickingPointFlag = false;
    core::PickFirstMoveFlag = false;
    core::PickDialogOpenFlag = wasBusy;
    QApplication::restoreOverrideCursor();
    if (request.dialog)
        request.dialog->show();

    if (cancelled_) {
        core::PickDoneFlag = true;
        if (request.feedback == core::PickFeedback::Label && props && d.LoadPseqName(labelOwner)) {
            d.SetDoubleProp(props->first, labelA);
            d.SetDoubleProp(props->second, labelB);
        }
        if (request.feedback != core::PickFeedback::None)
            owner_.DrawP(false); // removes what the feedback left on the drawing
        return result;
    }
    result.picked = true;
    result.shiftHeld = owner_.lastReleaseShift_ != 0;
    result.x = core::PickX;
    result.y = core::PickY;
    result.z = core::PickZ;
    if (const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(plane)) {
        const plotwerk::Point p{result.x, result.y, result.z};
        result.planeX = p.*ax->p;
        result.planeY = p.*ax->q;
    }
    return result;
}

int PickService::PickNearestElement(const core::PickRequest& request, bool curves, bool lines, bool circles,
                                    bool points, bool dimensions)
{
    core::PickRequest r = request;
    r.cursor = core::PickCursor::Hand;
    r.busy = true;
    const core::PickResult p = PickPosition(r);
    if (!p.picked)
        return 0;
    double distance = 0;
    const int found = modOthers::FindNearestElement(p.planeX, p.planeY, curves, lines, circles, points, dimensions,
                                                    distance, QString());
    if (found > 0)
        owner_.Draw2D1().LoadPseq(found);
    return found;
}

} // namespace mainwindow
