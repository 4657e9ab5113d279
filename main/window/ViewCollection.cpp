#include "window/ViewCollection.h"

std::shared_ptr<clsView> ViewCollection::Find(const QString& name) const
{
    const int i = PositionOf(name);
    return i > 0 ? views_.Item(i) : nullptr;
}

bool ViewCollection::Add(std::shared_ptr<clsView> view)
{
    if (!view || view->ID.isEmpty())
        return false;
    const QString key = view->ID;
    return views_.Add(std::move(view), key);
}

void ViewCollection::Replace(std::shared_ptr<clsView> view)
{
    if (!view || view->ID.isEmpty())
        return;
    while (views_.Remove(view->ID)) {
    }
    Add(std::move(view));
}
