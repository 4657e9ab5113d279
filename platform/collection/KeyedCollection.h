#pragma once
// Ordered collection with 1-based positions and optional unique text keys, as the element
// store, the frames, the macro commands and the point collections keep their items.
// Keys compare without case when the collection is made case-insensitive.
#include <QHash>
#include <QString>

#include <stdexcept>
#include <utility>
#include <vector>

namespace platform {

template <typename T>
class KeyedCollection {
public:
    explicit KeyedCollection(Qt::CaseSensitivity keyCase = Qt::CaseInsensitive) : keyCase_(keyCase) {}

    int Count() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }

    // Adds at the end, or before the 1-based position `before` when it is > 0.
    // Returns false and adds nothing when the key is already taken or `before` is out of range.
    bool Add(T item, const QString& key = QString(), int before = 0)
    {
        if (!key.isEmpty() && Exists(key))
            return false;
        if (before < 0 || before > Count())
            return false;
        Entry e{std::move(item), key};
        if (before == 0) {
            items_.push_back(std::move(e));
            if (!key.isEmpty() && !indexDirty_)
                index_.insert(norm(key), Count());
        } else {
            items_.insert(items_.begin() + (before - 1), std::move(e));
            indexDirty_ = true;
        }
        return true;
    }

    bool Exists(const QString& key) const { return indexOf(key) > 0; }

    // 1-based position of the key, 0 when absent.
    int indexOf(const QString& key) const
    {
        if (key.isEmpty())
            return 0;
        rebuildIndex();
        return index_.value(norm(key), 0);
    }

    // Item by 1-based position; throws std::out_of_range outside 1..Count().
    T& Item(int position) { return items_.at(checked(position) - 1).value; }
    const T& Item(int position) const { return items_.at(checked(position) - 1).value; }
    // Item by key; throws std::out_of_range when the key is absent.
    T& Item(const QString& key) { return Item(checkedKey(key)); }
    const T& Item(const QString& key) const { return Item(checkedKey(key)); }

    // nullptr when absent.
    T* find(const QString& key)
    {
        const int i = indexOf(key);
        return i > 0 ? &items_[i - 1].value : nullptr;
    }
    const T* find(const QString& key) const
    {
        const int i = indexOf(key);
        return i > 0 ? &items_[i - 1].value : nullptr;
    }

    QString Key(int position) const { return items_.at(checked(position) - 1).key; }

    // Changes the key of an item; false when the new key is taken by another item.
    bool Rekey(int position, const QString& newKey)
    {
        checked(position);
        const int other = indexOf(newKey);
        if (other > 0 && other != position)
            return false;
        items_[position - 1].key = newKey;
        indexDirty_ = true;
        return true;
    }

    void Remove(int position)
    {
        items_.erase(items_.begin() + (checked(position) - 1));
        indexDirty_ = true;
    }
    bool Remove(const QString& key)
    {
        const int i = indexOf(key);
        if (i == 0)
            return false;
        Remove(i);
        return true;
    }
    void Clear()
    {
        items_.clear();
        index_.clear();
        indexDirty_ = false;
    }

    // Iteration over the items in order.
    struct Entry {
        T value;
        QString key;
    };
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    QString norm(const QString& key) const { return keyCase_ == Qt::CaseInsensitive ? key.toUpper() : key; }
    int checked(int position) const
    {
        if (position < 1 || position > Count())
            throw std::out_of_range("collection position out of range");
        return position;
    }
    int checkedKey(const QString& key) const
    {
        const int i = indexOf(key);
        if (i == 0)
            throw std::out_of_range("no item with this key in the collection");
        return i;
    }
    void rebuildIndex() const
    {
        if (!indexDirty_)
            return;
        index_.clear();
        for (int i = 0; i < Count(); ++i)
            if (!items_[i].key.isEmpty())
                index_.insert(norm(items_[i].key), i + 1);
        indexDirty_ = false;
    }

    Qt::CaseSensitivity keyCase_;
    std::vector<Entry> items_;
    mutable QHash<QString, int> index_;
    mutable bool indexDirty_ = false;
};

} // namespace platform
