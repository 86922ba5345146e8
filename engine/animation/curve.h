/// Numbers and colours that vary over time. docs/animation.md shows how they are written in data.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/math/math.h"

namespace glint {

class Data;

/// A number given at some times and eased in between. Before its first key and after its last it stays level.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear;  ///< How this key is reached from the one before.
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);
    /// From (0, 0) to (1, 1).
    explicit Curve(Ease ease) : Curve({{0, 0}, {1, 1, ease}}) {}
    static Curve Constant(float value) { return Curve({Key{0, value}}); }
    static Curve FromData(const Data& data);

    /// 0 without keys. Any time will do: NaN reads as the first key.
    float Evaluate(float time) const;

    /// Keeps the keys in order; one added at the time of another comes after it, which makes a jump.
    void AddKey(float time, float value, Ease ease = Ease::Linear);
    const std::vector<Key>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }
    /// The time of the last key, or 0.
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

private:
    float SlopeAt(size_t index) const;

    std::vector<Key> _keys;
};

/// A colour given at some times, usually within 0 to 1, and mixed in between.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    Gradient(std::initializer_list<Key> keys);
    static Gradient FromData(const Data& data);

    /// White without keys; level beyond the ends.
    Color Evaluate(float time) const;

    void AddKey(float time, Color color);
    bool Empty() const { return _keys.empty(); }

private:
    std::vector<Key> _keys;
};

}  // namespace glint
