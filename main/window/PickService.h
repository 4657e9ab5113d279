#pragma once
// Picking on the main window's drawing for other commands: a nested wait on the window thread
// (the rest of the program is served meanwhile) that ends with the next mouse release on the
// drawing, or with Esc, which cancels. The drawing's own handlers write the released position
// and draw the feedback; this service sets the flags they read, the prompt and the cursor,
// hides the asking dialog while it waits and puts everything back afterwards.
#include "core/Picker.h"

#include <QObject>

class QEventLoop;
class frmMain;

namespace mainwindow {

class PickService : public QObject, public core::Picker {
    Q_OBJECT
public:
    explicit PickService(frmMain& owner);
    ~PickService() override;

    core::PickResult PickPosition(const core::PickRequest& request) override;
    int PickNearestElement(const core::PickRequest& request, bool curves, bool lines, bool circles, bool points,
                           bool dimensions) override;

    bool waiting() const { return waiting_; }
    // Ends a running wait as if Esc had been pressed.
    void cancel();
    void CancelPick() override { cancel(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmMain& owner_;
    bool waiting_ = false;
    bool cancelled_ = false;
    QEventLoop* loop_ = nullptr;
};

} // namespace mainwindow
