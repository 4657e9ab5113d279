#include "gear/GearDocumentKeeper.h"

#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"

namespace gear {

GearDocumentKeeper::GearDocumentKeeper()
{
    core::MainWindowLink* main = core::mainWindow();
    elements_ = main->Draw2D1().KeepElements();
    active_ = main->ActiveName();
}

GearDocumentKeeper::~GearDocumentKeeper()
{
    if (!accepted_)
        restore();
}

void GearDocumentKeeper::restore()
{
    if (accepted_)
        return;
    accepted_ = true;
    core::MainWindowLink* main = core::mainWindow();
    main->Draw2D1().PutBackElements(elements_);
    main->ActiveName() = active_;
    main->List_UpDate();
}

} // namespace gear
