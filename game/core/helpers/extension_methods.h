/// Small helpers shared by the whole game: weighted choice, copying components, smoothing and text forms.
#pragma once

#include <functional>
#include <ranges>
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "engine/scene/component.h"
#include "engine/scene/enum_names.h"

namespace glint::ExtensionMethods {

/// One item, each as likely as its share of the weights; the empty value from an empty sequence.
template <std::ranges::range Items, class Weight>
std::ranges::range_value_t<Items> RandomWeighted(const Items& items, Weight weight) {
    std::ranges::range_value_t<Items> chosen{};
    float total = 0;
    for (const auto& item : items) {
        const float next = total + std::invoke(weight, item);
        if (total <= next * Random::Value()) chosen = item;
        total = next;
    }
    return chosen;
}

/// Gives `comp` the values of the fields that its exact type declares; none when `other` is of another type.
template <class T>
Ref<T> GetCopyOf(Ref<Component> comp, Ref<T> other) {
    if (&comp->Type() != &other->Type()) return nullptr;
    comp->CopyDeclaredFields(*other);
    return comp.As<T>();
}

/// Adds a new `T` with the settings of `toAdd`. It has been created before it gets them.
template <class T>
Ref<T> AddComponent(Ref<SceneObject> object, Ref<T> toAdd) {
    return GetCopyOf<T>(object->Add<T>(), toAdd);
}

/// The member spelt exactly so.
template <class Enum>
Enum ToEnum(std::string_view text, Enum defaultValue) {
    return EnumFromName<Enum>(text).value_or(defaultValue);
}

/// Smooths a series, starting from the mean of its first ten samples. The lower the threshold, the slower it follows.
std::vector<float> GetLowPassFilteredCollection(const std::vector<float>& samples, float threshold);

/// Wraps a text in rich-text colour mark-up.
std::string Color(std::string_view text, std::string_view color);

std::string ToStringDetailed(Vec2 vector);
std::string ToStringDetailed(const Vec3& vector);

}  // namespace glint::ExtensionMethods
