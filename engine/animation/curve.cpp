/*
 * Evaluates numbers and colours over time from keys kept sorted by time. Curve and Gradient work
 * alike: FromData turns the short and long forms of the data into keys, AddKey puts each in its
 * place, and Evaluate settles the ends before it searches for the two keys around a time.
 */
#include "engine/animation/curve.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace glint {
namespace {

// A key at exactly `time` doesn't count as after it, so a new key lands behind those of its own
// time, and a lookup there starts from the last of them.
template <class Key>
auto FirstAfter(const std::vector<Key>& keys, float time) {
    return std::ranges::upper_bound(keys, time, {}, &Key::time);
}

/// Where the item stands when a list is spread evenly over 0 to 1.
float EvenTime(int index, int count) { return count > 1 ? static_cast<float>(index) / (count - 1) : 0; }

}  // namespace

Curve Curve::FromData(const Data& data) {
    if (data.IsNumber()) return Constant(data.Float());
    if (data.IsText()) return Curve(Read<Ease>(data));

    Curve curve;
    for (int i = 0; i < data.Size(); ++i) {
        const Data key = data[i];
        if (key.IsList()) {
            curve.AddKey(key[0].Float(), key[1].Float(), key.Size() > 2 ? Read<Ease>(key[2]) : Ease::Linear);
        } else {
            // The list [0, 5, 10] gets the times 0, 0.5 and 1.
            curve.AddKey(EvenTime(i, data.Size()), key.Float());
        }
    }
    return curve;
}

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) AddKey(key.time, key.value, key.ease);
}

void Curve::AddKey(float time, float value, Ease ease) { _keys.insert(FirstAfter(_keys, time), {time, value, ease}); }

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Negated so that NaN ends here too and doesn't reach the search.
    if (!(time >= _keys.front().time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    // The two checks above leave a key on either side, and `span` is above 0 because `from` is not
    // later than `time` while `to` is.
    const size_t next = FirstAfter(_keys, time) - _keys.begin();
    const Key& from = _keys[next - 1];
    const Key& to = _keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float eased = from.value + (to.value - from.value) * Eased(to.ease, t);
    if (to.ease != Ease::Smooth) return eased;
    // Bends the smoothstep into a cubic Hermite spline with the slopes at both keys. The added
    // term is 0 at t = 0 and t = 1, so the keys are still met.
    return eased + span * t * (1 - t) * (SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t);
}

// The harmonic mean of the slopes on either side is never steep enough to make the spline overshoot a key.
float Curve::SlopeAt(size_t index) const {
    if (index == 0 || index + 1 == _keys.size()) return 0;
    const auto slope = [](const Key& a, const Key& b) {
        return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0.f;
    };
    const float before = slope(_keys[index - 1], _keys[index]);
    const float after = slope(_keys[index], _keys[index + 1]);
    // Slopes of 1 and 3 give 1.5. A change of direction or a level side gives 0, which keeps a
    // peak at its key.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Gradient Gradient::FromData(const Data& data) {
    if (data.IsText() || data[0].IsNumber()) return {Key{0, Read<Color>(data)}};

    Gradient gradient;
    for (int i = 0; i < data.Size(); ++i) {
        const Data key = data[i];
        // Two elements are a time and its colour; an entry of another length is read as a colour
        // and spaced evenly.
        if (key.IsList() && key.Size() == 2) {
            gradient.AddKey(key[0].Float(), Read<Color>(key[1]));
        } else {
            gradient.AddKey(EvenTime(i, data.Size()), Read<Color>(key));
        }
    }
    return gradient;
}

Gradient::Gradient(std::initializer_list<Key> keys) {
    for (const Key& key : keys) AddKey(key.time, key.color);
}

void Gradient::AddKey(float time, Color color) { _keys.insert(FirstAfter(_keys, time), {time, color}); }

Color Gradient::Evaluate(float time) const {
    if (_keys.empty()) return {1, 1, 1, 1};
    if (!(time >= _keys.front().time)) return _keys.front().color;
    if (time >= _keys.back().time) return _keys.back().color;

    const auto to = FirstAfter(_keys, time);
    const auto from = to - 1;
    return Lerp(from->color, to->color, (time - from->time) / (to->time - from->time));
}

}  // namespace glint
