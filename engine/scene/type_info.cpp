/*
 * Registers component types and works on their tables at run time: finding fields and methods by
 * name, calling, loading and copying. A search begins at the type described and climbs through
 * base, and toBase converts the instance pointer at each level, because a field or method expects
 * a pointer to the type that declared it. Registration stores only a function; the table is built
 * when that function is first called.
 */
#include "engine/scene/type_info.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdlib>
#include <map>
#include <typeindex>

#include "engine/scene/type_builder.h"

namespace glint {
namespace {

// The keys of byName are views, so a registered name must outlive the registry, as the literals
// from GLINT_COMPONENT do.
struct Registry {
    std::map<std::string_view, const TypeInfo& (*)()> byName;
    std::map<std::type_index, const TypeInfo& (*)()> byType;
};

Registry& Components() {
    // A local static exists from the first call on, whichever .cpp file's static initialisers
    // happen to register first.
    static Registry registry;
    return registry;
}

// No argument gives 0. Text is read up to the first character that does not fit, so "12px" gives
// 12; text without a leading number, or with one out of range, gives 0. A float becomes an int by
// truncation, 2.7 to 2.
template <class Number>
Number ToNumber(const Argument& argument) {
    return std::visit(
        []<class Held>(const Held& held) {
            Number number{};
            if constexpr (std::is_arithmetic_v<Held>) number = static_cast<Number>(held);
            if constexpr (std::is_same_v<Held, std::string>) {
                std::from_chars(held.data(), held.data() + held.size(), number);
            }
            return number;
        },
        argument);
}

}  // namespace

std::string detail::TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // The search for the last colon starts at the first '<', so colons in template arguments do
    // not count: "glint::Foo<glint::Bar>" gives "Foo<glint::Bar>". Without a colon, npos + 1 wraps
    // to 0 and the whole name stays.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

bool detail::RegisterComponent(std::string_view name, const std::type_info& type, const TypeInfo& (*info)()) {
    // GLINT_COMPONENT calls this during static initialisation, where nothing can catch the
    // exception, so a duplicate name ends the program at startup.
    if (!Components().byName.emplace(name, info).second) {
        throw std::logic_error("two components are called " + std::string(name));
    }
    Components().byType[type] = info;
    return true;
}

const TypeInfo& detail::RegisteredComponent(const std::type_info& type) {
    const auto found = Components().byType.find(type);
    if (found == Components().byType.end()) throw std::logic_error(TypeName(type) + " lacks its GLINT_COMPONENT line");
    return found->second();
}

int detail::ToInt(const Argument& argument) { return ToNumber<int>(argument); }
float detail::ToFloat(const Argument& argument) { return ToNumber<float>(argument); }

std::string detail::ToText(const Argument& argument) {
    return std::visit(
        []<class Held>(const Held& held) {
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return std::string();
            } else {
                return fmt::format("{}", held);
            }
        },
        argument);
}

Argument ReadArgument(const Data& data) {
    if (data.IsBool()) return data.Bool();
    // Tested before IsNumber, so that a whole number is held as an int.
    if (data.IsInteger()) return data.Int();
    if (data.IsNumber()) return data.Float();
    return data.Text();
}

TypeInfo::TypeInfo(const std::type_info& type) : name(detail::TypeName(type)) {}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Components().byName.find(name);
    return found == Components().byName.end() ? nullptr : &found->second();
}

FieldView TypeInfo::FindField(void* instance, std::string_view fieldName) const {
    for (const auto& field : fields) {
        // A type's own fields are searched first, so one hides an inherited field of the same
        // name.
        if (field->name == fieldName) return {field.get(), field->Address(instance)};
    }
    return base ? base->FindField(toBase(instance), fieldName) : FieldView{};
}

std::vector<FieldView> TypeInfo::Fields(void* instance) const {
    // Inherited fields come first, from the root of the hierarchy down.
    std::vector<FieldView> views = base ? base->Fields(toBase(instance)) : std::vector<FieldView>();
    for (const auto& field : fields) views.push_back({field.get(), field->Address(instance)});
    return views;
}

bool TypeInfo::HasMethod(std::string_view methodName) const {
    return std::ranges::any_of(methods, [&](const auto& method) { return method->name == methodName; }) ||
           (base && base->HasMethod(methodName));
}

bool TypeInfo::Call(void* instance, std::string_view methodName, const Argument& argument, Routine& started) const {
    for (const auto& method : methods) {
        if (method->name != methodName) continue;
        // A method that is not a routine puts an empty Routine here. If no method matches, started
        // is left untouched.
        started = method->Call(instance, argument);
        return true;
    }
    return base && base->Call(toBase(instance), methodName, argument, started);
}

void TypeInfo::Load(void* instance, const Data& data, const LoadContext& context) const {
    for (const auto& [key, value] : data.Members()) {
        if (const FieldView field = FindField(instance, key)) {
            // Fields that the data does not name keep the values they have.
            field.info->codec.load(field.value, value, context);
        } else if (key != "note" && !(create && (key == "enabled" || key == "replaces"))) {
            value.Fail(name + " has no such field");
        }
    }
}

void TypeInfo::Copy(void* to, const void* from, const Remap& remap) const {
    // The const_cast is needed because toBase and Address take a plain void pointer; from is only
    // read.
    if (base) base->Copy(toBase(to), toBase(const_cast<void*>(from)), remap);
    CopyDeclared(to, from, remap);
}

void TypeInfo::CopyDeclared(void* to, const void* from, const Remap& remap) const {
    for (const auto& field : fields) {
        field->codec.copy(field->Address(to), field->Address(const_cast<void*>(from)), remap);
    }
}

}  // namespace glint
