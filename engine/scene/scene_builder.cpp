#include "engine/scene/scene_builder.h"

#include <charconv>

#include "engine/scene/layers.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"

namespace glint {
namespace {

Vec3 ReadScale(const Data& data) {
    const bool flat = data.IsList() && data.Size() == 2;
    return flat ? Vec3(Read<Vec2>(data), 1) : Read<Vec3>(data);
}

void CopyFields(const SceneObject& original, SceneObject& copy, const Remap& remap) {
    for (std::size_t i = 0; i < original.Components().size(); ++i) {
        const Component& from = *original.Components()[i];
        from.Type().Copy(dynamic_cast<void*>(copy.Components()[i].Get()), dynamic_cast<const void*>(&from), remap);
    }
    for (int i = 0; i < original.ChildCount(); ++i) CopyFields(*original.Child(i), *copy.Child(i), remap);
}

}  // namespace

Ref<SceneObject> SceneBuilder::BuildTemplate(const Data& node, const std::string& defaultName) {
    SceneBuilder builder;
    builder.Build({node}, defaultName);
    return builder._roots.front();
}

std::vector<Ref<SceneObject>> SceneBuilder::BuildScene(const Data& scene) {
    scene.AllowOnly({"objects"});
    SceneBuilder builder;
    builder.Build(scene["objects"].Items(), "");
    for (const Ref<SceneObject>& root : builder._roots) {
        const std::vector<std::string> unset = UnsetFields(*root);
        if (unset.empty()) continue;
        Stage::Get().Remove(builder._roots);
        throw DataError(scene.Source() + ": " + unset.front() + " is required");
    }
    return builder._roots;
}

std::vector<std::string> SceneBuilder::UnsetFields(const SceneObject& root) {
    std::vector<std::string> unset;
    for (const Ref<Component>& component : root.GetAllInChildren<Component>(Search::All)) {
        for (const auto& [field, value] : component->Type().Fields(dynamic_cast<void*>(component.Get()))) {
            if (field->required && !field->codec.isSet(value)) {
                unset.push_back(component->Address() + ": " + std::string(field->name));
            }
        }
    }
    return unset;
}

void SceneBuilder::Enter(const std::vector<Ref<SceneObject>>& roots) {
    std::vector<Ref<Component>> awakened;
    for (const Ref<SceneObject>& root : roots) {
        root->Detach();
        root->_offstage = false;
        root->Attach(nullptr);
        root->SpreadActivity(awakened);
    }
    Stage::Settle(awakened);
}

void SceneBuilder::Build(const std::vector<Data>& nodes, const std::string& defaultName) {
    try {
        for (const Data& node : nodes) BuildNode(node, nullptr, defaultName);
        for (const auto& [component, fields] : _pending) {
            component->Type().Load(dynamic_cast<void*>(component), fields, {component->Object().Get(), _roots});
        }
    } catch (...) {
        Stage::Get().Remove(_roots);
        throw;
    }
}

void SceneBuilder::BuildNode(const Data& node, SceneObject* parent, const std::string& defaultName) {
    const std::optional<Data> base = node.Find("template");
    SceneObject& object = base ? CloneTree(*Template::FromData(*base).Prototype(), parent) : NewObject(parent);
    if (!parent) _roots.push_back(&object);
    if (!defaultName.empty()) object.SetName(defaultName);
    Apply(node, object);
    if (object.Name().empty()) node.Fail("\"name\" is missing");
}

void SceneBuilder::Apply(const Data& node, SceneObject& object) {
    node.AllowOnly({"name", "template", "tag", "layer", "active", "position", "rotation", "scale", "components",
                    "children", "overrides"});
    if (const auto name = node.Find("name")) object.SetName(name->Text());
    if (const auto tag = node.Find("tag")) object.SetTag(tag->Text());
    if (const auto layer = node.Find("layer")) object.SetLayer(Layers::FromData(*layer));
    if (const auto active = node.Find("active")) object.SetActive(active->Bool());
    if (const auto position = node.Find("position")) object.SetLocalPosition(Read<Vec3>(*position));
    if (const auto rotation = node.Find("rotation")) object.SetLocalRotation(Read<Quat>(*rotation));
    if (const auto scale = node.Find("scale")) object.SetLocalScale(ReadScale(*scale));
    if (const auto components = node.Find("components")) {
        for (const auto& [key, fields] : components->Members()) ApplyComponent(key, fields, object);
    }
    if (const auto overrides = node.Find("overrides")) {
        for (const auto& [path, changes] : overrides->Members()) {
            const Ref<SceneObject> target = object.Find(path);
            if (!target) changes.Fail("the template has no such object");
            if (changes.Find("template")) changes.Fail("an override cannot change an object's template");
            Apply(changes, *target);
        }
    }
    if (const auto children = node.Find("children")) {
        for (const Data& child : children->Items()) BuildNode(child, &object, "");
    }
}

void SceneBuilder::Replace(const Data& baseName, Component& heir) {
    const TypeInfo* base = &heir.Type();
    void* inherited = dynamic_cast<void*>(&heir);
    for (; base->base && base->name != baseName.Text(); base = base->base) inherited = base->toBase(inherited);
    if (base == &heir.Type() || base->name != baseName.Text()) baseName.Fail("it does not derive from that");

    const std::vector<Ref<Component>>& components = heir.Object()->Components();
    const auto old = std::ranges::find(components, base, [](Ref<Component> other) { return &other->Type(); });
    if (old == components.end()) baseName.Fail("the template has no such component");
    base->Copy(inherited, dynamic_cast<const void*>(old->Get()), Remap());
    DestroyNow(*old);
}

// "CircleCollider#2" is the object's second component of that type.
void SceneBuilder::ApplyComponent(std::string_view key, const Data& fields, SceneObject& object) {
    const std::size_t mark = key.find('#');
    int ordinal = 1;
    if (mark != key.npos) std::from_chars(key.data() + mark + 1, key.data() + key.size(), ordinal);
    const TypeInfo* type = TypeInfo::Find(key.substr(0, mark));
    if (!type || !type->create) fields.Fail("there is no such component");

    Component* component = nullptr;
    for (const Ref<Component>& existing : object.Components()) {
        if (&existing->Type() == type && --ordinal == 0) component = existing.Get();
    }
    if (!component) component = &object.Add(*type);
    if (const auto base = fields.Find("replaces")) Replace(*base, *component);
    if (const auto enabled = fields.Find("enabled")) component->SetEnabled(enabled->Bool());
    _pending.push_back({component, fields});
}

SceneObject& SceneBuilder::NewObject(SceneObject* parent) {
    auto& object = *new SceneObject();
    object._offstage = true;
    object._layer = parent ? parent->_layer : 0;
    object.Attach(parent);
    return object;
}

Ref<SceneObject> SceneBuilder::Clone(const SceneObject& original) { return &CloneTree(original, nullptr); }

SceneObject& SceneBuilder::CloneTree(const SceneObject& original, SceneObject* parent) {
    Remap remap;
    SceneObject& copy = CloneShape(original, parent, remap);
    CopyFields(original, copy, remap);
    return copy;
}

SceneObject& SceneBuilder::CloneShape(const SceneObject& original, SceneObject* parent, Remap& remap) {
    SceneObject& copy = NewObject(parent);
    copy._name = original._name;
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._selfActive = original._selfActive;
    copy._localPosition = original._localPosition;
    copy._localRotation = original._localRotation;
    copy._localScale = original._localScale;
    remap.Add(original, copy);
    for (const Ref<Component>& component : original._components) {
        Component& twin = copy.Add(component->Type());
        twin.SetEnabled(component->IsEnabled());
        remap.Add(*component, twin);
    }
    for (const Ref<SceneObject>& child : original._children) CloneShape(*child, &copy, remap);
    return copy;
}

}  // namespace glint
