#include "PSeq.h"

#include "platform/memory/LargePages.h"

#include <atomic>
#include <cstdint>
#include <stdexcept>

namespace plotwerk {

quint64 PSeq::Revision::next()
{
    static std::atomic<quint64> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

Point& PSeq::Add(double x_, double y_, double z_, double U_, double V_, double w_, double d_,
                 double UT_, double LT_, const QString& sKey)
{
    if (!sKey.isEmpty()) {
        if (keyPosition(sKey) >= 0)
            throw std::invalid_argument("point key already used: " + sKey.toStdString());
        if (keys_.empty())
            keys_.resize(points_.size());
        keys_.push_back(sKey);
        if (!keyIndexDirty_)
            keyIndex_.insert(sKey.toLower(), static_cast<int>(points_.size()));
    } else if (!keys_.empty()) {
        keys_.emplace_back();
    }
    revision_.bump();
    points_.push_back(Point{x_, y_, z_, U_, V_, w_, d_, UT_, LT_, 0.0});
    return points_.back();
}

int PSeq::checked(int position) const
{
    if (position < 1 || position > Count())
        throw std::out_of_range("point position " + std::to_string(position) + " out of 1.."
                                + std::to_string(Count()));
    return position - 1;
}

Point& PSeq::Item(int position)
{
    revision_.bump();
    return points_[static_cast<size_t>(checked(position))];
}
const Point& PSeq::Item(int position) const { return points_[static_cast<size_t>(checked(position))]; }

int PSeq::keyPosition(const QString& key) const
{
    if (keys_.empty() || key.isEmpty())
        return -1;
    if (keyIndexDirty_) {
        keyIndex_.clear();
        for (size_t i = 0; i < keys_.size(); ++i)
            if (!keys_[i].isEmpty())
                keyIndex_.insert(keys_[i].toLower(), static_cast<int>(i));
        keyIndexDirty_ = false;
    }
    return keyIndex_.value(key.toLower(), -1);
}

Point& PSeq::Item(const QString& key)
{
    const int i = keyPosition(key);
    if (i < 0)
        throw std::out_of_range("no point with the key " + key.toStdString());
    revision_.bump();
    return points_[static_cast<size_t>(i)];
}

void PSeq::Remove(int position)
{
    const int i = checked(position);
    revision_.bump();
    points_.erase(points_.begin() + i);
    if (!keys_.empty()) {
        keys_.erase(keys_.begin() + i);
        keyIndexDirty_ = true;
    }
}

void PSeq::Remove(const QString& key)
{
    const int i = keyPosition(key);
    if (i < 0)
        throw std::out_of_range("no point with the key " + key.toStdString());
    Remove(i + 1);
}

void PSeq::clearPoints()
{
    revision_.bump();
    points_.clear();
    keys_.clear();
    keyIndex_.clear();
    keyIndexDirty_ = false;
}

void PSeq::ReservePoints(size_t count)
{
    if (count <= points_.capacity())
        return;
    points_.reserve(count);
    platform::AdviseLargePages(points_.data(), points_.capacity() * sizeof(Point));
}

} // namespace plotwerk
