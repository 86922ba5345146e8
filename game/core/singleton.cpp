/*
 * Finds or creates the single instance of a manager for the Instance method of the base class,
 * which keeps the result and so comes here only until there is one. An instance already in the
 * scenes is preferred. Otherwise the registered type is added to a new object or, for persistent
 * singletons, taken from a template.
 */
#include "core/singleton.h"

#include "engine/host/log.h"
#include "engine/scene/data.h"
#include "engine/scene/template.h"

namespace glint::detail {

Ref<Component> ObtainSingleton(const std::type_info& type, const std::vector<Ref<Component>>& existing) {
    if (existing.size() > 1) {
        // A duplicate is only reported here and the first one is used, whereas the persistent
        // variant throws.
        Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
            "Reopenning the scene might fix it.");
    }
    if (!existing.empty()) return existing.front();
    const TypeInfo& info = RegisteredComponent(type);
    const Ref<SceneObject> object = SceneObject::Create("(singleton) " + info.name);
    object->KeepAcrossScenes();
    return &object->Add(info);
}

Ref<Component> ObtainPersistentSingleton(const std::type_info& type, const std::vector<Ref<Component>>& existing) {
    if (existing.size() > 1) {
        throw std::logic_error(
            "[PersistentSingleton] Something went really wrong - there should never be more than 1 "
            "singleton! Reopenning the scene might fix it.");
    }
    if (!existing.empty()) return existing.front();
    const TypeInfo& info = RegisteredComponent(type);
    const Template original = Template::Find("Singleton/" + info.name);
    // Without a template the component gets a bare object, which is not marked here to survive
    // scene changes.
    if (!original) return &SceneObject::Create(info.name)->Add(info);

    const Ref<SceneObject> object = Instantiate(original);
    object->SetName(info.name);
    // The types are compared by the address of their TypeInfo, so the template must hold this very
    // type.
    for (const Ref<Component>& component : object->Components())
        if (&component->Type() == &info) return component;
    throw DataError("the template \"" + original.Path() + "\" has no " + info.name);
}

}  // namespace glint::detail
