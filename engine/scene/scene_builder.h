/// Turns scene and template files into object trees, and copies trees. What it builds is in no scene yet, so no hook
/// runs before every field is set.
#pragma once

#include "engine/scene/fields.h"

namespace glint {

class SceneBuilder {
public:
    /// A template may leave required fields to the file that uses it.
    static Ref<SceneObject> BuildTemplate(const Data& node, const std::string& defaultName);
    static std::vector<Ref<SceneObject>> BuildScene(const Data& scene);
    static Ref<SceneObject> Clone(const SceneObject& original);

    /// Makes built trees the scene's: every component is created before any starts.
    static void Enter(const std::vector<Ref<SceneObject>>& roots);

    /// "Type on "path": field" for each required field of the tree that is empty.
    static std::vector<std::string> UnsetFields(const SceneObject& root);

private:
    struct PendingFields {
        Component* component;
        Data fields;
    };

    SceneBuilder() = default;

    static SceneObject& NewObject(SceneObject* parent);
    static SceneObject& CloneTree(const SceneObject& original, SceneObject* parent);
    static SceneObject& CloneShape(const SceneObject& original, SceneObject* parent, Remap& remap);

    void Build(const std::vector<Data>& nodes, const std::string& defaultName);
    void BuildNode(const Data& node, SceneObject* parent, const std::string& defaultName);
    void Apply(const Data& node, SceneObject& object);
    /// Gives `heir` the values of its base class's component on the same object, and removes that.
    static void Replace(const Data& baseName, Component& heir);
    void ApplyComponent(std::string_view key, const Data& fields, SceneObject& object);

    std::vector<Ref<SceneObject>> _roots;
    /// Fields are read once all objects exist, so a reference may point ahead.
    std::vector<PendingFields> _pending;
};

}  // namespace glint
