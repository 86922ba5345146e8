/// A growable list whose storage and count are public, so that callers can walk or refill it directly.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

namespace glint {

template <class T>
class BetterList {
public:
    /// Above 0 when the left item belongs after the right one.
    using CompareFunc = std::function<int(const T& left, const T& right)>;

    /// Reads the list afresh at every step, so items added on the way are visited too.
    struct Enumerator {
        const BetterList* list;
        int index = 0;

        const T& operator*() const { return (*list)[index]; }
        void operator++() { ++index; }
        bool operator==(std::default_sentinel_t) const { return index >= list->size; }
    };

    /// Its length is the capacity; the slots from `size` on hold old or empty values.
    std::vector<T> buffer;
    int size = 0;

    /// Checked against the capacity, not against `size`.
    T& operator[](int index) { return buffer.at(index); }
    const T& operator[](int index) const { return buffer.at(index); }

    void Add(T item) {
        if (size == std::ssize(buffer)) AllocateMore();
        buffer[size++] = std::move(item);
    }

    /// An index past the end appends.
    void Insert(int index, T item) {
        Add(std::move(item));
        if (index >= 0 && index < size) std::rotate(Slot(index), Slot(size - 1), Slot(size));
    }

    bool Contains(const T& item) const { return IndexOf(item) < size; }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index == size) return false;
        RemoveAt(index);
        return true;
    }

    void RemoveAt(int index) {
        if (index < 0 || index >= size) return;
        std::move(Slot(index + 1), Slot(size), Slot(index));
        buffer[--size] = T{};
    }

    /// The empty value when there is nothing to take.
    T Pop() { return size == 0 ? T{} : std::exchange(buffer[--size], T{}); }

    /// Keeps the storage for reuse.
    void Clear() { size = 0; }

    void Release() {
        size = 0;
        Trim();
    }

    /// The list's own storage, trimmed to the items in use.
    std::span<T> ToArray() {
        Trim();
        return buffer;
    }

    /// Stable: items that compare equal keep their order.
    void Sort(const CompareFunc& comparer) {
        for (int start = 0, last = size - 1; start < last;) {
            bool changed = false;
            for (int i = start; i < last; ++i) {
                if (comparer(buffer[i], buffer[i + 1]) <= 0) continue;
                std::swap(buffer[i], buffer[i + 1]);
                // Everything before the first disorder is in order, so the next pass may start just ahead of it.
                if (!std::exchange(changed, true)) start = std::max(i - 1, 0);
            }
            if (!changed) break;
        }
    }

    Enumerator GetEnumerator() const { return {this}; }
    Enumerator begin() const { return GetEnumerator(); }
    std::default_sentinel_t end() const { return {}; }

private:
    static constexpr std::size_t MIN_CAPACITY = 32;

    void AllocateMore() { buffer.resize(std::max(MIN_CAPACITY, 2 * buffer.size())); }

    void Trim() {
        buffer.resize(size);
        buffer.shrink_to_fit();
    }

    auto Slot(int index) { return buffer.begin() + index; }

    int IndexOf(const T& item) const {
        return static_cast<int>(std::find(buffer.begin(), buffer.begin() + size, item) - buffer.begin());
    }
};

}  // namespace glint
