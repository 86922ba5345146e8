/// How each kind of field is read from a content file and copied into a clone. docs/scenes.md lists the forms.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>

#include "engine/scene/component.h"
#include "engine/scene/data.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/resources.h"
#include "engine/scene/signal.h"

namespace glint {

/// Where a value is being read, which is what its references are relative to.
struct LoadContext {
    // While this is null, `Resolve` refuses every reference; the `Read` helpers load in that
    // state.
    SceneObject* owner = nullptr;
    /// The top objects of the file.
    std::span<const Ref<SceneObject>> roots;

    /// The object that a text such as "Flame", "../Glass", "." or "@Cannon/Barrel" names.
    Ref<SceneObject> Resolve(const Data& path) const;
};

/// Leads from each entity of a tree to its counterpart in a clone, and from any other to itself.
class Remap {
public:
    // Holds a bare pointer, so the copy must outlive its use here. Adding the same original twice
    // keeps the first copy.
    void Add(const Entity& original, Entity& copy) { _copies.emplace(original.Id(), &copy); }

    template <class T>
    Ref<T> operator()(const Ref<T>& original) const {
        // A reference that was never set has the id 0, which no entity is given, so it comes back
        // unchanged, as does one to something outside the cloned tree.
        const auto found = _copies.find(original.Id());
        return found == _copies.end() ? original : Ref<T>(dynamic_cast<T*>(found->second));
    }

private:
    std::map<int, Entity*> _copies;
};

/// "#rgb", "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

namespace detail {

std::string TypeName(const std::type_info& type);
/// Files may write the member `OutBack` as "outBack".
std::string Capitalised(std::string name);

template <class T, template <class...> class Generic>
inline constexpr bool IS_A = false;
template <template <class...> class Generic, class... Parameters>
inline constexpr bool IS_A<Generic<Parameters...>, Generic> = true;

// `IS_A` cannot match `std::array`, whose size is not a type parameter.
template <class T>
inline constexpr bool IS_ARRAY = false;
template <class T, std::size_t N>
inline constexpr bool IS_ARRAY<std::array<T, N>> = true;

/// A plain struct with a type table of its own.
template <class T>
concept Record = requires(TypeBuilder<T>& builder) {
    T::Describe(builder);
};

// These take non-const references, so no conversion can pick a wrong overload: a field type that
// neither `LoadValue` nor this list handles does not compile.
void LoadPlain(bool& value, const Data& data);
void LoadPlain(int& value, const Data& data);
void LoadPlain(float& value, const Data& data);
void LoadPlain(std::string& value, const Data& data);
void LoadPlain(Vec2& value, const Data& data);
void LoadPlain(Vec3& value, const Data& data);
void LoadPlain(Vec4& value, const Data& data);
void LoadPlain(Quat& value, const Data& data);
void LoadPlain(Color& value, const Data& data);
void LoadPlain(Rect& value, const Data& data);

// A component is named by the object that carries it: the path is resolved first, then the object
// is asked for a `T`.
template <class T>
void LoadRef(Ref<T>& value, const Data& data, const LoadContext& context) {
    if (data.IsNull()) {
        value = nullptr;
    } else if constexpr (std::is_same_v<T, SceneObject>) {
        value = context.Resolve(data);
    } else {
        value = context.Resolve(data)->template Get<T>();
        if (!value) data.Fail("\"" + data.Text() + "\" has no " + TypeName(typeid(T)));
    }
}

template <class T>
void LoadAsset(Asset<T>& value, const Data& data) {
    using Mutable = std::remove_const_t<T>;
    // Cleared first, so that neither null nor a failed load leaves the earlier asset in place.
    value = nullptr;
    if (data.IsNull()) return;
    // Text is taken as a path only for types that have `Load`, and goes through `Resources`. Other
    // types, and data that is not text, fall through to `FromData`.
    if constexpr (requires { Mutable::Load(std::string()); }) {
        if (data.IsText()) {
            value = Resources::TryLoad<Mutable>(data.Text());
            if (!value) data.Fail("there is no " + TypeName(typeid(T)) + " \"" + data.Text() + "\"");
            return;
        }
    }
    // If the result of `FromData` can be assigned to the pointer, it is used as it is; otherwise
    // it is wrapped in a new shared object.
    if constexpr (requires { value = Mutable::FromData(data); }) {
        value = Mutable::FromData(data);
    } else if constexpr (requires { Mutable::FromData(data); }) {
        value = std::make_shared<Mutable>(Mutable::FromData(data));
    } else {
        data.Fail("expected the path of a " + TypeName(typeid(T)));
    }
}

}  // namespace detail

// Picks the reader at compile time, and the first match wins. A type's own `FromData` therefore
// comes before all else, and `LoadPlain` takes what is left. Containers call back into this
// function for their items.
template <class T>
void LoadValue(T& value, const Data& data, const LoadContext& context) {
    using namespace detail;
    if constexpr (requires { T::FromData(data); }) {
        value = T::FromData(data);
    } else if constexpr (std::is_enum_v<T>) {
        std::optional<T> member = EnumFromName<T>(data.Text());
        // The exact spelling goes first; only then is "outBack" tried as "OutBack".
        if (!member) member = EnumFromName<T>(Capitalised(data.Text()));
        if (!member) data.Fail("\"" + data.Text() + "\" is no " + TypeName(typeid(T)));
        value = *member;
    } else if constexpr (IS_A<T, Ref>) {
        LoadRef(value, data, context);
    } else if constexpr (IS_A<T, std::shared_ptr>) {
        LoadAsset(value, data);
    } else if constexpr (IS_A<T, std::optional>) {
        value.reset();
        if (!data.IsNull()) LoadValue(value.emplace(), data, context);
    } else if constexpr (IS_A<T, std::vector>) {
        value.clear();
        for (const Data& item : data.Items()) {
            // Loaded into a local because the items of a `std::vector<bool>` cannot be bound to a
            // `bool&`.
            typename T::value_type loaded{};
            LoadValue(loaded, item, context);
            value.push_back(std::move(loaded));
        }
    } else if constexpr (IS_ARRAY<T>) {
        // The length must match exactly, as a fixed array cannot show that an item was left out.
        if (data.Size() != std::ssize(value)) data.Fail("expected " + std::to_string(value.size()) + " items");
        for (int i = 0; i < data.Size(); ++i) LoadValue(value[i], data[i], context);
    } else if constexpr (IS_A<T, std::map>) {
        // The map is not cleared: entries that the file does not mention stay, and those it does
        // are loaded over the present value.
        for (const auto& [key, item] : data.Members()) LoadValue(value[std::string(key)], item, context);
    } else if constexpr (std::is_base_of_v<Wiring, T>) {
        value.Load(data, context);
    } else if constexpr (Record<T>) {
        TypeOf<T>().Load(&value, data, context);
    } else {
        LoadPlain(value, data);
    }
}

// Assigns the whole value first, then walks its parts again to redirect the references within.
// Without the second pass, a clone's nested references would still lead into the original tree.
// Assets are shared by both, since only their pointer is copied.
template <class T>
void CopyValue(T& to, const T& from, const Remap& remap) {
    using namespace detail;
    if constexpr (IS_A<T, Ref>) {
        to = remap(from);
    } else if constexpr (std::is_base_of_v<Wiring, T>) {
        to.CopyFrom(from, remap);
    } else {
        to = from;
        if constexpr (Record<T>) {
            TypeOf<T>().Copy(&to, &from, remap);
        } else if constexpr (IS_A<T, std::optional>) {
            if (from) CopyValue(*to, *from, remap);
        } else if constexpr (IS_A<T, std::map>) {
            // The assignment above gave both maps the same keys, so `at` finds each one.
            for (auto& [key, item] : to) CopyValue(item, from.at(key), remap);
        } else if constexpr (IS_A<T, std::vector> || IS_ARRAY<T>) {
            // Numbers, enums and the like hold no references, so for them the assignment is
            // enough.
            if constexpr (std::is_class_v<typename T::value_type>) {
                for (std::size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], remap);
            }
        }
    }
}

/// Reads any value that needs no scene around it: `Read<Vec2>(data["size"])`.
template <class T>
T Read(const Data& data) {
    T value{};
    // The empty context has no owner, so a reference that is not null fails here.
    LoadValue(value, data, {});
    return value;
}

/// Reads a member of a record, if it is there.
template <class T>
T Read(const Data& record, std::string_view key, T fallback) {
    // The fallback covers only an absent member; one of the wrong kind still throws.
    if (const auto member = record.Find(key)) LoadValue(fallback, *member, {});
    return fallback;
}

}  // namespace glint
