/// A small map that remembers the order in which its keys arrived, as documents and save files need.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace glint {

/// Lookups are linear: meant for tables of up to a few hundred entries. Adding a key invalidates references.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    /// Null when the key is absent.
    const Value* Find(const Key& key) const {
        auto found = std::ranges::find(_entries, key, &Entry::first);
        return found == _entries.end() ? nullptr : &found->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    Value ValueOr(const Key& key, Value fallback) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// Appends the key with an empty value when it is absent; an existing key keeps its place.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return _entries.emplace_back(key, Value{}).second;
    }

    const Value& at(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the map.");
    }

    bool contains(const Key& key) const { return Find(key) != nullptr; }
    bool erase(const Key& key) {
        return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    /// The same keys with equal values, in any order.
    bool operator==(const OrderedMap& other) const {
        return size() == other.size() && std::ranges::all_of(_entries, [&](const Entry& entry) {
                   const Value* value = other.Find(entry.first);
                   return value && *value == entry.second;
               });
    }

private:
    std::vector<Entry> _entries;
};

}  // namespace glint
