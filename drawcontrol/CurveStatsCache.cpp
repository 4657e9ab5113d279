#include "CurveStatsCache.h"

#include "DimKindTable.h"
#include "PSeq.h"

#include <algorithm>
#include <iterator>

namespace plotwerk {

bool CurveStatsCache::Key::operator==(const Key& o) const
{
    return revision == o.revision && type == o.type && closed == o.closed && useGenTols == o.useGenTols
           && UT == o.UT && LT == o.LT;
}

CurveStatsCache::Key CurveStatsCache::keyOf(const PSeq& e)
{
    return Key{e.revision(), e.EleType, e.Closed, e.UseGenTols, e.UT, e.LT};
}

CurveStats CurveStatsCache::compute(const PSeq& e) { return dimtable::curveStats(e); }

const CurveStats& CurveStatsCache::of(const std::shared_ptr<const PSeq>& element)
{
    const Key key = keyOf(*element);
    auto it = entries_.find(element.get());
    // A gone element whose address came back is another element.
    if (it != entries_.end() && it->second.element.lock() == element && it->second.key == key)
        return it->second.stats;
    ++computations_;
    if (it == entries_.end()) {
        if (entries_.size() >= sweepAt_) {
            dropGone();
            sweepAt_ = std::max<size_t>(64, entries_.size() * 2);
        }
        it = entries_.emplace(element.get(), Entry{}).first;
    }
    it->second = Entry{element, key, compute(*element)};
    return it->second.stats;
}

void CurveStatsCache::dropGone()
{
    for (auto it = entries_.begin(); it != entries_.end();)
        it = it->second.element.expired() ? entries_.erase(it) : std::next(it);
}

} // namespace plotwerk
