/// A named node of the scene tree, with a transform, a tag, a layer and its components.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/type_info.h"

namespace glint {

/// What stays the same when an object changes its parent.
enum class Keep { World, Local };

/// Whether a search also enters inactive objects.
enum class Search { Active, All };

class SceneObject final : public Entity {
public:
    /// An empty, active object at its parent's origin.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// From 0 to 31; see layers.h.
    int Layer() const { return _layer; }
    /// Components that care are told through `OnTransformChanged`.
    void SetLayer(int layer);

    /// Its own switch, whatever its ancestors' are.
    bool IsSelfActive() const { return _selfActive; }
    /// Switched on, and so are all its ancestors.
    bool IsActive() const { return _active; }
    /// Runs the create, enable or disable hooks of the whole branch before it returns.
    void SetActive(bool active);
    /// Lets it outlive scene changes. A child leaves its parent to do so.
    void KeepAcrossScenes();

    Ref<SceneObject> Parent() const { return _parent; }
    /// None makes it a root. It becomes the last child.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::World);
    /// Copy the list before a loop that adds, removes or reorders children.
    const std::vector<Ref<SceneObject>>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when there is no such child.
    Ref<SceneObject> Child(int index) const { return _children.at(index); }
    /// Follows a path such as "Head/Eyes" or "../Shadow", through inactive objects too; none if it leads nowhere.
    Ref<SceneObject> Find(std::string_view path);
    /// True for the object itself, too.
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    Vec3 LocalEuler() const { return EulerAngles(_localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(glint::Euler(degrees)); }
    void SetLocalScale(const Vec3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Vec2 Position2D() const { return Vec2(LocalToWorld()[3]); }
    Quat Rotation() const;
    Vec3 WorldEuler() const { return EulerAngles(Rotation()); }
    /// The product of the scales down the tree; exact unless a rotated child has an unevenly scaled ancestor.
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& position);
    /// Keeps the depth.
    void SetPosition2D(Vec2 position) { SetPosition({position, Position().z}); }
    void SetRotation(const Quat& rotation);
    void SetWorldEuler(const Vec3& degrees) { SetRotation(glint::Euler(degrees)); }

    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    void SetForward(const Vec3& forward) { SetRotation(LookRotation(forward)); }

    const Mat4& LocalToWorld() const {
        if (_stale) UpdateWorldTransform();
        return _localToWorld;
    }
    Vec3 ToWorld(const Vec3& localPoint) const { return Vec3(LocalToWorld() * Vec4(localPoint, 1)); }
    /// An axis scaled to zero gives 0, never infinity.
    Vec3 ToLocal(const Vec3& worldPoint) const;
    /// Differs from its last value whenever the place in the world may have changed.
    unsigned TransformVersion() const {
        LocalToWorld();
        return _transformVersion;
    }

    /// On an active object the new component is created and enabled before this returns.
    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(&Add(detail::RegisteredComponent(typeid(T))));
    }
    Component& Add(const TypeInfo& type);
    const std::vector<Ref<Component>>& Components() const { return _components; }

    /// The first component that is a `T`, which may be a base class or a mix-in; or none.
    template <class T>
    Ref<T> Get() const {
        return dynamic_cast<T*>(FindComponent(Is<T>));
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Component*> found;
        CollectOwn(Is<T>, found);
        return AsRefs<T>(found);
    }
    /// Looks at this object, whether active or not, and then depth first at its descendants. `Search::Active` passes
    /// over those that are switched off themselves, with all that is below them.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const {
        return dynamic_cast<T*>(FindInBranch(Is<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
        std::vector<Component*> found;
        CollectInBranch(Is<T>, search, found);
        return AsRefs<T>(found);
    }
    /// Looks at this object and then at its ancestors.
    template <class T>
    Ref<T> GetInParents() const {
        for (const SceneObject* object = this; object; object = object->_parent) {
            if (const Ref<T> found = object->Get<T>()) return found;
        }
        return nullptr;
    }

    /// Calls the method on every component that has one of that name. False when none has.
    bool Send(std::string_view method, const Argument& argument = {});

private:
    friend class Stage;
    friend class SceneBuilder;

    using Filter = bool (*)(const Entity*);

    template <class T>
    static bool Is(const Entity* component) {
        // Within one program a type has one `type_info`, and comparing addresses is far cheaper than a failing cast.
        if constexpr (std::is_final_v<T>) return component && &typeid(*component) == &typeid(T);
        return dynamic_cast<const T*>(component) != nullptr;
    }
    template <class T, class Found>
    static std::vector<Ref<T>> AsRefs(const std::vector<Found*>& found) {
        std::vector<Ref<T>> refs;
        refs.reserve(found.size());
        for (Found* component : found) refs.push_back(dynamic_cast<T*>(component));
        return refs;
    }

    SceneObject() = default;

    Entity* FindComponent(Filter filter) const;
    Entity* FindInBranch(Filter filter, Search search) const;
    void CollectOwn(Filter filter, std::vector<Component*>& found) const;
    void CollectInBranch(Filter filter, Search search, std::vector<Component*>& found) const;

    std::vector<Ref<SceneObject>>& Siblings() const;
    void Attach(SceneObject* parent);
    void Detach();
    void SettleActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void MarkMoved();
    void TellWatchers() const;
    void UpdateWorldTransform() const;

    std::string _name, _tag;
    int _layer = 0;
    bool _selfActive = true;
    bool _active = false;
    /// A root that is in no scene: a template's prototype, or a tree still being built. It is never active.
    bool _offstage = false;
    bool _persistent = false;
    bool _ending = false;
    bool _watched = false;

    SceneObject* _parent = nullptr;
    std::vector<Ref<SceneObject>> _children;
    std::vector<Ref<Component>> _components;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Mat4 _localToWorld;
    mutable unsigned _transformVersion = 0;
    /// A stale object's descendants are all stale too.
    mutable bool _stale = true;
};

/// Destroys the object and all below it at the end of the frame, or of the one in which the delay runs out.
/// Destroying none, or twice, is harmless.
void Destroy(Ref<SceneObject> object, float delay = 0);
void DestroyNow(Ref<SceneObject> object);

}  // namespace glint
