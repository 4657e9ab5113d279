#pragma once
// The rotor window during a run (evaluation, generation, measurement).
#include "rotor/frmSCRCOMPMain.h"

#include <QApplication>
#include <QGroupBox>

namespace rotor {

// While alive the list frame is hidden and the pointer is the hourglass; both come back on
// every way out.
class RotorRunFrame {
public:
    explicit RotorRunFrame(frmSCRCOMPMain& w) : w_(w)
    {
        w_.fr1->hide();
        w_.fr4->show();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~RotorRunFrame()
    {
        w_.fr4->hide();
        w_.fr1->show();
        QApplication::restoreOverrideCursor();
    }
    RotorRunFrame(const RotorRunFrame&) = delete;
    RotorRunFrame& operator=(const RotorRunFrame&) = delete;

private:
    frmSCRCOMPMain& w_;
};

} // namespace rotor
