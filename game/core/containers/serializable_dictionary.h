/// A dictionary that can be stored as two parallel lists.
#pragma once

#include <fmt/core.h>

#include "core/containers/ordered_map.h"

namespace glint {

template <class TKey, class TValue>
class SerializableDictionary : public OrderedMap<TKey, TValue> {
public:
    /// The stored form.
    std::vector<TKey> _keys;
    std::vector<TValue> _values;

    /// Fills the lists. A reference key that was never set is left out; one whose target has died is kept.
    void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        for (const auto& [key, value] : *this) {
            if constexpr (requires { key.Id(); }) {
                if (key.Id() == 0) continue;
            }
            _keys.push_back(key);
            _values.push_back(value);
        }
    }

    /// Rebuilds the dictionary from the lists; raises `std::runtime_error` for unequal lengths or a repeated key.
    void OnAfterDeserialize() {
        this->clear();
        if (_keys.size() != _values.size()) {
            throw std::runtime_error(
                fmt::format("there are {} keys and {} values after deserialization. Make sure "
                            "that both key and value types are serializable.",
                            _keys.size(), _values.size()));
        }
        for (std::size_t i = 0; i < _keys.size(); ++i) {
            if (this->contains(_keys[i])) throw std::runtime_error("A key occurs twice.");
            (*this)[_keys[i]] = _values[i];
        }
    }
};

}  // namespace glint
