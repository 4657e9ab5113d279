#include "document/ViewStore.h"

#include <algorithm>

namespace document {

ViewStore::~ViewStore() = default;

void MemoryViewStore::ReplaceView(SavedView view)
{
    std::erase_if(views, [&](const SavedView& v) { return v.ID.compare(view.ID, Qt::CaseInsensitive) == 0; });
    views.push_back(std::move(view));
}

} // namespace document
