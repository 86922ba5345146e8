/// What the engine knows of a type: its fields and its methods by name. This one table serves loading, cloning,
/// animation, button wiring and scheduled calls. Types fill it in through `TypeBuilder` (type_builder.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/scene/routine.h"

namespace glint {

class Component;
class Data;
class Entity;
class Remap;
class SceneObject;
struct LoadContext;

template <class T>
class TypeBuilder;

/// The one argument of a call by name. It is converted to what the method takes, and ignored if it takes none.
using Argument = std::variant<std::monostate, bool, int, float, std::string>;

Argument ReadArgument(const Data& data);

/// How values of one C++ type are read, copied and animated.
struct Codec {
    const std::type_info& type;
    void (*load)(void* value, const Data& data, const LoadContext& context);
    void (*copy)(void* to, const void* from, const Remap& remap);
    /// False for an empty reference, template, asset, text or list.
    bool (*isSet)(const void* value);
    /// How many floats an animation sees in it; 0 when it can only be replaced whole, by `load`.
    int channels;
    void (*read)(const void* value, float* channels);
    void (*write)(void* value, const float* channels);
};

class FieldInfo {
public:
    FieldInfo(std::string_view name, const Codec& codec, bool required)
        : name(name), codec(codec), required(required) {}
    virtual ~FieldInfo() = default;

    /// `owner` points at the type that declared the field.
    virtual void* Address(void* owner) const = 0;

    const std::string_view name;
    const Codec& codec;
    const bool required;
};

class MethodInfo {
public:
    explicit MethodInfo(std::string_view name) : name(name) {}
    virtual ~MethodInfo() = default;

    /// Returns the routine to start, if the method is one.
    virtual Routine Call(void* owner, const Argument& argument) const = 0;

    const std::string_view name;
};

/// One field of one instance.
struct FieldView {
    const FieldInfo* info = nullptr;
    void* value = nullptr;

    explicit operator bool() const { return info != nullptr; }
};

/// In all of these `instance` points at the type described, and inherited fields and methods count.
class TypeInfo {
public:
    explicit TypeInfo(const std::type_info& type);

    /// The component type registered under that name, or null.
    static const TypeInfo* Find(std::string_view name);

    FieldView FindField(void* instance, std::string_view fieldName) const;
    std::vector<FieldView> Fields(void* instance) const;
    bool HasMethod(std::string_view methodName) const;
    /// False when there is no such method.
    bool Call(void* instance, std::string_view methodName, const Argument& argument, Routine& started) const;

    /// Sets the fields that the record `data` names; any other key is an error.
    void Load(void* instance, const Data& data, const LoadContext& context) const;
    void Copy(void* to, const void* from, const Remap& remap) const;
    /// Only the fields that this very type declares.
    void CopyDeclared(void* to, const void* from, const Remap& remap) const;

    /// The class's name, without its namespace.
    std::string name;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    std::vector<std::unique_ptr<FieldInfo>> fields;
    std::vector<std::unique_ptr<MethodInfo>> methods;

    // Components only.
    Component* (*create)() = nullptr;
    int executionOrder = 0;
    bool wantsFrame = false, wantsLateFrame = false, wantsPhysicsStep = false, wantsTransformChanges = false;
};

/// Defined in type_builder.h.
template <class T>
const TypeInfo& TypeOf();

namespace detail {

bool RegisterComponent(std::string_view name, const std::type_info& type, const TypeInfo& (*info)());
const TypeInfo& RegisteredComponent(const std::type_info& type);

}  // namespace detail

}  // namespace glint
