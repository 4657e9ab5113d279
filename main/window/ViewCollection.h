#pragma once
// The document's saved views in order, keyed by name: the main window's Views, which the
// document file reads and writes through document::ViewStore. Names compare without letter
// case, so "Total" and "TOTAL" are one view wherever a view is looked up, saved or removed.
#include "document/ViewStore.h"
#include "platform/collection/KeyedCollection.h"
#include "window/clsView.h"

#include <QString>

#include <functional>
#include <memory>

class ViewCollection : public document::ViewStore {
public:
    ViewCollection() : views_(Qt::CaseInsensitive) {}

    int Count() const { return views_.Count(); }
    // View at a 1-based position; std::out_of_range outside 1..Count().
    const std::shared_ptr<clsView>& Item(int position) const { return views_.Item(position); }
    // 1-based position of the view of that name; 0 when there is none.
    int PositionOf(const QString& name) const { return views_.indexOf(name); }
    // The view of that name; nullptr when there is none.
    std::shared_ptr<clsView> Find(const QString& name) const;
    // Appends the view under its ID; false (nothing added) when a view of that name exists or
    // the name is empty.
    bool Add(std::shared_ptr<clsView> view);
    void Remove(int position);
    void Clear();

    // Called after every change of the collection (the views dialog's list follows it).
    std::function<void()> Changed;

    // document::ViewStore
    int ViewCount() const override { return Count(); }
    document::SavedView ViewAt(int position) const override { return *Item(position); }
    void ReplaceView(document::SavedView view) override;
    void RemoveAllViews() override { Clear(); }

private:
    void changed() const;

    platform::KeyedCollection<std::shared_ptr<clsView>> views_;
};
