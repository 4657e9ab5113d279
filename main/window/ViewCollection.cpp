#include "window/ViewCollection.h"

void ViewCollection::changed() const
{
    if (Changed)
        Changed();
}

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
    if (!views_.Add(std::move(view), key))
        return false;
    changed();
    return true;
}

void ViewCollection::Remove(int position)
{
    views_.Remove(position);
    changed();
}

void ViewCollection::Clear()
{
    views_.Clear();
    changed();
}

void ViewCollection::ReplaceView(document::SavedView view)
{
    if (view.ID.isEmpty())
        return;
    while (views_.Remove(view.ID)) {
    }
    Add(std::make_shared<clsView>(std::move(view)));
}
