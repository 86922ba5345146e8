/*
 * Finds template files, builds each into a prototype tree cached as an asset, and clones such
 * trees or live objects. A `Template` carries only a path, which `Prototype` turns into the tree.
 * The overloads of `Instantiate` that take one pass its prototype to those that take an object,
 * where the copy gets its parent last.
 */
#include "engine/scene/template.h"

#include <set>

#include "engine/host/files.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

std::string FileOf(const std::string& path) { return "templates/" + path + ".json"; }

// The paths whose trees are being built right now, as building one may load others.
struct TemplatesBeingRead {
    std::set<std::string> paths;
};

/// A template's tree as a cached asset.
struct PrototypeTree {
    Ref<SceneObject> root;

    ~PrototypeTree() {
        // The root is empty if building threw.
        if (root) DestroyNow(root);
    }

    static Asset<PrototypeTree> Load(const std::string& path) {
        auto& reading = World::Service<TemplatesBeingRead>().paths;
        // If A contains B and B contains A, the second request for A finds its path still listed
        // and fails here instead of recursing without end.
        if (!reading.insert(path).second) throw DataError(FileOf(path) + ": it contains itself");
        const auto tree = std::make_shared<PrototypeTree>();
        try {
            // The root is named after the last part of the path: "ui/Dialog" gives "Dialog".
            // Without a slash `rfind` gives npos, which plus 1 is 0, so the whole path is used.
            tree->root = SceneBuilder::BuildTemplate(Data::Load(FileOf(path)), path.substr(path.rfind('/') + 1));
        } catch (...) {
            // Left in the set, the path would make a later attempt fail as containing itself.
            reading.erase(path);
            throw;
        }
        reading.erase(path);
        return tree;
    }
};

}  // namespace

Template Template::Find(const std::string& path) {
    Template found;
    if (Assets::Find(FileOf(path))) found._path = path;
    return found;
}

Template Template::Load(const std::string& path) {
    if (Template found = Find(path)) return found;
    throw DataError("there is no template \"" + path + "\"");
}

Template Template::FromData(const Data& data) {
    // Null is a valid way to say none; a name without a file is an error.
    if (data.IsNull()) return {};
    if (Template found = Find(data.Text())) return found;
    data.Fail("there is no template \"" + data.Text() + "\"");
}

Ref<SceneObject> Template::Prototype() const {
    if (!*this) throw std::logic_error("used a template that is not set");
    return Resources::Load<PrototypeTree>(_path)->root;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    const Ref<SceneObject> copy = SceneBuilder::Clone(*original);
    copy->SetParent(parent, Keep::Local);
    return copy;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Vec3& position, const Quat& rotation,
                             Ref<SceneObject> parent) {
    const Ref<SceneObject> copy = SceneBuilder::Clone(*original);
    // The world position is converted to the parent's space first, so that attaching with
    // `Keep::Local` leaves the copy in the right place and hooks run by it see the final position.
    copy->SetLocalPosition(parent ? parent->ToLocal(position) : position);
    // The conjugate undoes the parent's rotation, which holds for unit quaternions. Under a parent
    // turned by 90 degrees, a wanted 90 degrees about the same axis becomes no local rotation.
    copy->SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
    copy->SetParent(parent, Keep::Local);
    return copy;
}

Ref<SceneObject> Instantiate(const Template& original, Ref<SceneObject> parent) {
    return Instantiate(original.Prototype(), parent);
}

Ref<SceneObject> Instantiate(const Template& original, const Vec3& position, const Quat& rotation,
                             Ref<SceneObject> parent) {
    return Instantiate(original.Prototype(), position, rotation, parent);
}

}  // namespace glint
