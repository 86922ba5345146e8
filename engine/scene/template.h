/// Templates, the object trees in data/templates/, and the making of copies from them and from live objects.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace glint {

/// Names a template, or none. The file is read on first use, so templates may refer to one another in a circle.
class Template {
public:
    Template() = default;

    /// None when there is no data/templates/<path>.json.
    static Template Find(const std::string& path);
    /// The same, but a missing file is a `DataError`.
    static Template Load(const std::string& path);
    static Template FromData(const Data& data);

    const std::string& Path() const { return _path; }
    explicit operator bool() const { return !_path.empty(); }
    bool operator==(const Template&) const = default;

    /// The tree that copies are made from, for reading its values. It is in no scene, runs no hook, and may be
    /// released at the next scene change.
    Ref<SceneObject> Prototype() const;

private:
    std::string _path;
};

/// A copy with the same name and the same local transform under `parent`. Components copy the fields of their
/// type tables; references into the original tree become references into the copy. If it is active, its
/// components are created and enabled before this returns, and start later.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = nullptr);
Ref<SceneObject> Instantiate(const Template& original, Ref<SceneObject> parent = nullptr);

/// The same, put at a place in the world before any hook runs.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Vec3& position, const Quat& rotation = {},
                             Ref<SceneObject> parent = nullptr);
Ref<SceneObject> Instantiate(const Template& original, const Vec3& position, const Quat& rotation = {},
                             Ref<SceneObject> parent = nullptr);

}  // namespace glint
