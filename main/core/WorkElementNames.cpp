#include "core/WorkElementNames.h"

#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"

namespace core {

WorkElementNames::WorkElementNames(const QStringList& names) : names_(names)
{
    MainWindowLink* main = mainWindow();
    active_ = main->ActiveName();
    aside_ = main->Draw2D1().SetAsideElements(names);
}

WorkElementNames::~WorkElementNames()
{
    MainWindowLink* main = mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    bool shown = false;   // whether the tree may show a work element or lack a user's one
    for (const QString& name : names_)
        shown = shown || d.HasPseqName(name);
    d.PutBackSetAside(aside_);
    for (const QString& name : names_)
        shown = shown || d.HasPseqName(name);
    // A work element the run made active is gone: the element active before takes its place.
    if (!d.HasPseqName(main->ActiveName()))
        main->ActiveName() = active_;
    if (shown)
        main->List_UpDate();
    else if (!main->ActiveName().isEmpty())
        d.LoadPseqName(main->ActiveName());
}

} // namespace core
