#pragma once
// The document's saved views in order, keyed by name. Names compare without letter case, so
// "Total" and "TOTAL" are one view wherever a view is looked up, saved or removed.
#include "platform/collection/KeyedCollection.h"
#include "window/clsView.h"

#include <QString>

#include <memory>

class ViewCollection {
public:
    ViewCollection() : views_(Qt::CaseInsensitive) {}

    int Count() const { return views_.Count(); }
    // View at a 1-based position; std::out_of_range outside 1..Count().
    const std::shared_ptr<clsView>& Item(int position) const { return views_.Item(position); }
    // 1-based position of the view of that name; 0 when there is none.
    int PositionOf(const QString& name) const { return views_.indexOf(name); }
    // The view of that name; nullptr when there is none.
    std::shared_ptr<clsView> Find(const QString& name) const;
    // Appends the view under its ID; false (nothing added) when a view of that name exists.
    bool Add(std::shared_ptr<clsView> view);
    // Removes every view of the view's name and appends it.
    void Replace(std::shared_ptr<clsView> view);
    void Remove(int position) { views_.Remove(position); }
    void Clear() { views_.Clear(); }

private:
    platform::KeyedCollection<std::shared_ptr<clsView>> views_;
};
