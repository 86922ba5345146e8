/// Fills in a type's table. A component's .cpp includes this, defines `Describe` and ends with `GLINT_COMPONENT`:
///
///     void Lantern::Describe(TypeBuilder<Lantern>& type) {
///         type.Extends<Lamp>().Required("flame", &Lantern::flame).Method("Flicker", &Lantern::Flicker);
///     }
///     GLINT_COMPONENT(Lantern);
///
/// A class that adds nothing to its base's table needs no `Describe`.
#pragma once

#include <fmt/core.h>

#include <cstring>

#include "engine/scene/fields.h"

/// Makes a component known to scene files and to `SceneObject::Add`.
#define GLINT_COMPONENT(Class)                             \
    [[maybe_unused]] static const bool registered##Class = \
        ::glint::detail::RegisterComponent(#Class, typeid(Class), &::glint::TypeOf<Class>)

namespace glint {
namespace detail {

int ToInt(const Argument& argument);
float ToFloat(const Argument& argument);
std::string ToText(const Argument& argument);

/// A text comes as a string, whatever view of it the method takes.
template <class T>
auto ArgumentAs(const Argument& argument) {
    if constexpr (std::is_same_v<T, bool>) {
        return ToFloat(argument) != 0 || ToText(argument) == "true";
    } else if constexpr (std::is_enum_v<T>) {
        return EnumFromName<T>(ToText(argument)).value_or(static_cast<T>(ToInt(argument)));
    } else if constexpr (std::is_integral_v<T>) {
        return ToInt(argument);
    } else if constexpr (std::is_floating_point_v<T>) {
        return ToFloat(argument);
    } else {
        return ToText(argument);
    }
}

template <class T>
inline constexpr bool IS_FLOATS = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                                  std::is_same_v<T, Vec4> || std::is_same_v<T, Color> || std::is_same_v<T, Rect>;

template <class T>
struct CodecFor {
    static constexpr bool IS_WHOLE = std::is_same_v<T, int> || std::is_same_v<T, bool>;

    static void Load(void* value, const Data& data, const LoadContext& context) {
        LoadValue(*static_cast<T*>(value), data, context);
    }
    static void Copy(void* to, const void* from, const Remap& remap) {
        CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), remap);
    }
    static bool IsSet(const void* address) {
        const T& value = *static_cast<const T*>(address);
        if constexpr (requires { value.empty(); }) return !value.empty();
        if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, T>) return static_cast<bool>(value);
        return true;
    }
    static void Read([[maybe_unused]] const void* value, [[maybe_unused]] float* channels) {
        if constexpr (IS_FLOATS<T>) std::memcpy(channels, value, sizeof(T));
        if constexpr (IS_WHOLE) *channels = static_cast<float>(*static_cast<const T*>(value));
    }
    static void Write([[maybe_unused]] void* value, [[maybe_unused]] const float* channels) {
        if constexpr (IS_FLOATS<T>) std::memcpy(value, channels, sizeof(T));
        if constexpr (IS_WHOLE) *static_cast<T*>(value) = static_cast<T>(RoundToInt(*channels));
    }

    static constexpr int CHANNELS = IS_FLOATS<T> ? sizeof(T) / (sizeof(float)) : IS_WHOLE;
    static inline const Codec CODEC{typeid(T), Load, Copy, IsSet, CHANNELS, Read, Write};
};

template <class T, class Member>
class MemberField final : public FieldInfo {
public:
    MemberField(std::string_view name, const Codec& codec, bool required, Member member)
        : FieldInfo(name, codec, required), _member(member) {}

    void* Address(void* owner) const override { return &(static_cast<T*>(owner)->*_member); }

private:
    Member _member;
};

template <class T, class Function, class Result, class... Parameter>
class MemberMethod final : public MethodInfo {
    static_assert(sizeof...(Parameter) <= 1, "a method called by name takes at most one argument");

public:
    MemberMethod(std::string_view name, Function function) : MethodInfo(name), _function(function) {}

    Routine Call(void* owner, [[maybe_unused]] const Argument& argument) const override {
        T& self = *static_cast<T*>(owner);
        if constexpr (std::is_same_v<Result, Routine>) {
            return (self.*_function)(ArgumentAs<std::remove_cvref_t<Parameter>>(argument)...);
        } else {
            (self.*_function)(ArgumentAs<std::remove_cvref_t<Parameter>>(argument)...);
            return {};
        }
    }

private:
    Function _function;
};

}  // namespace detail

/// Names must be string literals.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    /// Inherits the base class's fields, methods and execution order.
    template <class Base>
    TypeBuilder& Extends() {
        _info.base = &TypeOf<Base>();
        _info.toBase = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
        _info.executionOrder = _info.base->executionOrder;
        return *this;
    }

    /// A value that files may set, clones copy and animators drive. It may be private.
    template <class Value, class Owner>
    TypeBuilder& Field(std::string_view name, Value Owner::*member) {
        return AddField(name, member, false);
    }

    /// A reference, template, asset or list that a scene must not leave empty.
    template <class Value, class Owner>
    TypeBuilder& Required(std::string_view name, Value Owner::*member) {
        return AddField(name, member, true);
    }

    /// A method or routine for buttons, animation events and scheduled calls. It takes nothing, or one bool, number,
    /// enum or text.
    template <class Result, class Owner, class... Parameter>
    TypeBuilder& Method(std::string_view name, Result (Owner::*method)(Parameter...)) {
        _info.methods.emplace_back(new detail::MemberMethod<T, decltype(method), Result, Parameter...>(name, method));
        return *this;
    }

    template <class Result, class Owner, class... Parameter>
    TypeBuilder& Method(std::string_view name, Result (Owner::*method)(Parameter...) const) {
        _info.methods.emplace_back(new detail::MemberMethod<T, decltype(method), Result, Parameter...>(name, method));
        return *this;
    }

    /// Lower runs first in every hook; the default is 0.
    TypeBuilder& ExecutionOrder(int order) {
        _info.executionOrder = order;
        return *this;
    }

private:
    template <class Value, class Owner>
    TypeBuilder& AddField(std::string_view name, Value Owner::*member, bool required) {
        _info.fields.emplace_back(
            new detail::MemberField<T, Value Owner::*>(name, detail::CodecFor<Value>::CODEC, required, member));
        return *this;
    }

    TypeInfo& _info;
};

namespace detail {

template <class T, class Base>
void InheritTable(TypeBuilder<T>& builder, void (*)(TypeBuilder<Base>&)) {
    builder.template Extends<Base>();
}

/// A hook that no class has overridden is still `Component`'s own public one.
template <class Hook>
concept Unchanged = std::is_same_v<Hook, void (Component::*)()>;

template <class T>
TypeInfo BuildType() {
    TypeInfo info(typeid(T));
    TypeBuilder<T> builder(info);
    if constexpr (Record<T>) {
        T::Describe(builder);
    } else if constexpr (requires { InheritTable(builder, &T::Describe); }) {
        InheritTable(builder, &T::Describe);
    }
    if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
        info.create = []() -> Component* { return new T(); };
        info.wantsFrame = !requires { requires Unchanged<decltype(&T::OnFrame)>; };
        info.wantsLateFrame = !requires { requires Unchanged<decltype(&T::OnLateFrame)>; };
        info.wantsPhysicsStep = !requires { requires Unchanged<decltype(&T::OnPhysicsStep)>; };
        info.wantsTransformChanges = !requires { requires Unchanged<decltype(&T::OnTransformChanged)>; };
    }
    return info;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = detail::BuildType<T>();
    return info;
}

}  // namespace glint
