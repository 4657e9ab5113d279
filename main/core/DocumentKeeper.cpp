#include "core/DocumentKeeper.h"

#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"

namespace core {

DocumentKeeper::DocumentKeeper()
{
    MainWindowLink* main = mainWindow();
    elements_ = main->Draw2D1().KeepElements();
    active_ = main->ActiveName();
}

DocumentKeeper::~DocumentKeeper()
{
    if (!accepted_)
        restore();
}

void DocumentKeeper::restore()
{
    if (accepted_)
        return;
    accepted_ = true;
    MainWindowLink* main = mainWindow();
    main->Draw2D1().PutBackElements(elements_);
    main->ActiveName() = active_;
    main->List_UpDate();
}

} // namespace core
