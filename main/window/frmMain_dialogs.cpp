// The modeless dialogs the Screen and Dimension menus open: the views, the axis setup and the
// measure on screen. Each exists once; opening it again brings the open one forward.
#include "window/frmMain.h"

#include "window/frmAxisSetup.h"
#include "window/frmScreenMeasure.h"
#include "window/frmView.h"

namespace {

template <typename Dialog>
void showOnce(QPointer<Dialog>& slot, frmMain& main)
{
    if (!slot) {
        slot = new Dialog(main);
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
}

} // namespace

void frmMain::connectDialogs()
{
    // The views dialog's list follows Views, whoever changes them (a document opened, a replay).
    views_.Changed = [this] {
        if (viewDialog_)
            viewDialog_->FillViewList();
    };
}

void frmMain::mnuScreenView_Click() { showOnce(viewDialog_, *this); }

void frmMain::RecallView(const QString& ViewName, bool ForPrint) { frmView::RecallView(*this, ViewName, ForPrint); }
void frmMain::DeleteView(const QString& Text1Text) { frmView::DeleteView(*this, Text1Text); }
bool frmMain::CreateView(const QString& Text1Text) { return frmView::CreateView(*this, Text1Text); }

void frmMain::mnuScreenAxis_Click() { showOnce(axisDialog_, *this); }

void frmMain::mnuDimDirect_Click() { showOnce(measureDialog_, *this); }

frmView* frmMain::ViewDialog() const { return viewDialog_; }

frmAxisSetup* frmMain::AxisDialog() const { return axisDialog_; }

frmScreenMeasure* frmMain::MeasureDialog() const { return measureDialog_; }
