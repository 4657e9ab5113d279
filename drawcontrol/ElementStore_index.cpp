// Lookup of saved elements by name through an index, so that code which looks up elements by
// name in loops (expressions with element variables, dialogs filling their lists) does not walk
// a document of thousands of elements for every name.
#include "ElementStore.h"

#include <algorithm>
#include <atomic>

namespace plotwerk {
namespace {

// Lookups answered by walking after a change before the index is rebuilt: a rebuild costs
// about as much as a few walks, so alternating changes and lookups never get slower.
constexpr int kWalksBeforeIndex = 8;

// Handed-out objects watched at most; past it the oldest is forgotten (a caller that collects
// element objects by the hundred and renames them later is not seen, as before the watch).
constexpr size_t kMostWatched = 32;

} // namespace

int ElementStore::walkSaved(const QString& name) const
{
    for (size_t i = 0; i < saved_.size(); ++i)
        if (saved_[i]->PSeqName == name)
            return static_cast<int>(i);
    return -1;
}

void ElementStore::checkHandedOut() const
{
    size_t kept = 0;
    for (size_t i = 0; i < handedOut_.size(); ++i) {
        auto& [weak, name] = handedOut_[i];
        const std::shared_ptr<PSeq> element = weak.lock();
        if (!element)
            continue;
        if (element->PSeqName != name) {
            namesChanged();
            name = element->PSeqName;
        }
        // Held only by this lock and the saved list: nobody else can reach it to rename it, and
        // GetPSeq watches it again when it is handed out again.
        if (element != current_ && element.use_count() <= 2)
            continue;
        if (kept != i)
            handedOut_[kept] = std::move(handedOut_[i]);
        ++kept;
    }
    handedOut_.resize(kept);
    if (handedOut_.size() > kMostWatched)
        handedOut_.erase(handedOut_.begin(), handedOut_.end() - static_cast<std::ptrdiff_t>(kMostWatched));
}

void ElementStore::renamedByStore(const PSeq& element) const
{
    for (auto& [weak, name] : handedOut_)
        if (weak.lock().get() == &element)
            name = element.PSeqName;
}

int ElementStore::findSaved(const QString& name) const
{
    checkHandedOut();
    if (!nameIndexValid_) {
        if (++walksSinceChange_ <= kWalksBeforeIndex)
            return walkSaved(name);
        nameIndex_.clear();
        nameIndex_.reserve(static_cast<qsizetype>(saved_.size()));
        // insert() replaces: walking backwards leaves the first position of each name.
        for (size_t i = saved_.size(); i-- > 0;)
            nameIndex_.insert(saved_[i]->PSeqName, static_cast<int>(i));
        nameIndexValid_ = true;
    }
    const auto it = nameIndex_.constFind(name);
    if (it == nameIndex_.cend())
        return -1;
    const int i = *it;
    if (static_cast<size_t>(i) < saved_.size() && saved_[static_cast<size_t>(i)]->PSeqName == name)
        return i;
    // The element was renamed past the store's members: fall back to the list itself.
    namesChanged();
    return walkSaved(name);
}

quint64 ElementStore::NextNamesRevision()
{
    static std::atomic<quint64> last {0};
    return ++last;
}

quint64 ElementStore::NamesRevision() const
{
    checkHandedOut();
    return namesRevision_;
}

void ElementStore::appendSaved(const std::shared_ptr<PSeq>& element)
{
    checkHandedOut();
    namesRevision_ = NextNamesRevision();
    saved_.push_back(element);
    if (nameIndexValid_ && !nameIndex_.contains(element->PSeqName))
        nameIndex_.insert(element->PSeqName, static_cast<int>(saved_.size() - 1));
}

void ElementStore::eraseSaved(size_t position)
{
    checkHandedOut();
    const QString name = saved_[position]->PSeqName;
    namesRevision_ = NextNamesRevision();
    saved_.erase(saved_.begin() + static_cast<std::ptrdiff_t>(position));
    if (position != saved_.size()) {
        namesChanged(); // later positions moved
        return;
    }
    // The last element left: no other position moved.
    const auto it = nameIndex_.constFind(name);
    if (nameIndexValid_ && it != nameIndex_.cend() && *it == static_cast<int>(position))
        nameIndex_.remove(name);
}

ElementStore::KeptElements ElementStore::KeepElements() const
{
    KeptElements kept;
    kept.saved = saved_;
    kept.current = current_;
    return kept;
}

void ElementStore::PutBackElements(const KeptElements& kept)
{
    checkHandedOut();
    saved_ = kept.saved;
    current_ = kept.current;
    namesChanged();
}

ElementStore::SetAside ElementStore::SetAsideElements(const QStringList& names)
{
    checkHandedOut();
    SetAside aside;
    aside.names = names;
    aside.before = saved_;
    std::vector<std::shared_ptr<PSeq>> kept;
    kept.reserve(saved_.size());
    for (const std::shared_ptr<PSeq>& e : saved_)
        (names.contains(e->PSeqName) ? aside.taken : kept).push_back(e);
    if (aside.taken.empty())
        return aside;
    saved_ = std::move(kept);
    current_.reset();
    namesChanged();
    return aside;
}

void ElementStore::PutBackSetAside(const SetAside& aside)
{
    checkHandedOut();
    std::vector<std::shared_ptr<PSeq>> result;
    result.reserve(saved_.size() + aside.taken.size());
    for (const std::shared_ptr<PSeq>& e : saved_)
        if (!aside.names.contains(e->PSeqName))
            result.push_back(e);
    // Each set-aside element goes after the nearest element before it that is still there.
    size_t next = 0;
    for (size_t i = 0; i < aside.before.size() && next < aside.taken.size(); ++i) {
        if (aside.before[i] != aside.taken[next])
            continue;
        auto at = result.begin();
        for (size_t k = i; k-- > 0;) {
            const auto found = std::find(result.begin(), result.end(), aside.before[k]);
            if (found != result.end()) {
                at = found + 1;
                break;
            }
        }
        result.insert(at, aside.taken[next++]);
    }
    saved_ = std::move(result);
    current_.reset();
    namesChanged();
}

void ElementStore::namesChanged() const
{
    namesRevision_ = NextNamesRevision();
    nameIndexValid_ = false;
    walksSinceChange_ = 0;
}

} // namespace plotwerk
