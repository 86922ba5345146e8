#include "engine/scene/scene_object.h"

#include <stdexcept>

#include "engine/scene/stage.h"

namespace glint {
namespace {

Vec3 DivideOrZero(const Vec3& value, const Vec3& by) {
    const auto divide = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : 0; };
    return {divide(value.x, by.x), divide(value.y, by.y), divide(value.z, by.z)};
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    auto* object = new SceneObject();
    object->_name = std::move(name);
    object->Attach(parent.Get());
    object->SettleActivity();
    return object;
}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("there is no layer " + std::to_string(layer));
    if (std::exchange(_layer, layer) != layer) TellWatchers();
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_selfActive, active) != active) SettleActivity();
}

void SceneObject::SettleActivity() {
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    Stage::Settle(affected);
}

// The whole branch is switched before any hook runs, so that a hook finds its neighbours in their new state.
void SceneObject::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool active = _selfActive && !_ending && (_parent ? _parent->_active : !_offstage);
    if (std::exchange(_active, active) == active) return;
    for (const Ref<Component>& component : _components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component);
    }
    for (const Ref<SceneObject>& child : _children) child->SpreadActivity(affected);
}

void SceneObject::KeepAcrossScenes() {
    SetParent(nullptr);
    _persistent = true;
}

std::vector<Ref<SceneObject>>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : _offstage ? Stage::Get()._offstage : Stage::Get()._roots;
}

void SceneObject::Attach(SceneObject* parent) {
    _parent = parent;
    if (parent) _offstage = false;
    Siblings().push_back(this);
    MarkMoved();
}

void SceneObject::Detach() { std::erase(Siblings(), this); }

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (_ending || (parent == _parent && !_offstage)) return;
    if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    for (const SceneObject* above = _parent; above; above = above->_parent) _persistent = above->_persistent;
    Detach();
    _offstage = false;
    Attach(parent.Get());
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(_parent ? DivideOrZero(scale, _parent->WorldScale()) : scale);
    }
    SettleActivity();
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    SceneObject* next = step == ".." ? _parent : step == "." || step.empty() ? this : nullptr;
    for (auto child = _children.begin(); !next && child != _children.end(); ++child) {
        if ((*child)->_name == step) next = child->Get();
    }
    return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : Ref(next);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    Detach();
    auto& siblings = Siblings();
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void SceneObject::SetLocalPosition(const Vec3& position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) MarkMoved();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

Quat SceneObject::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }
Vec3 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * _localScale : _localScale; }

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

Vec3 SceneObject::ToLocal(const Vec3& worldPoint) const {
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

void SceneObject::MarkMoved() {
    if (std::exchange(_stale, true)) return;
    TellWatchers();
    for (const Ref<SceneObject>& child : _children) child->MarkMoved();
}

void SceneObject::TellWatchers() const {
    if (!_watched) return;
    for (const Ref<Component>& component : _components) {
        if (component->IsLive() && component->Type().wantsTransformChanges) component->OnTransformChanged();
    }
}

void SceneObject::UpdateWorldTransform() const {
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    const Mat4 local(Vec4(axes[0] * _localScale.x, 0), Vec4(axes[1] * _localScale.y, 0),
                     Vec4(axes[2] * _localScale.z, 0), Vec4(_localPosition, 1));
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _stale = false;
    ++_transformVersion;
}

Component& SceneObject::Add(const TypeInfo& type) {
    if (!type.create) throw std::logic_error(type.name + " cannot be added to an object");
    Component& component = *type.create();
    component._object = this;
    component._type = &type;
    _watched = _watched || type.wantsTransformChanges;
    _components.push_back(&component);
    component.Settle();
    return component;
}

Entity* SceneObject::FindComponent(Filter filter) const {
    for (const Ref<Component>& component : _components) {
        if (filter(component.Get())) return component.Get();
    }
    return nullptr;
}

Entity* SceneObject::FindInBranch(Filter filter, Search search) const {
    Entity* found = FindComponent(filter);
    for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
        if (search == Search::All || (*child)->_selfActive) found = (*child)->FindInBranch(filter, search);
    }
    return found;
}

void SceneObject::CollectOwn(Filter filter, std::vector<Component*>& found) const {
    for (const Ref<Component>& component : _components) {
        if (filter(component.Get())) found.push_back(component.Get());
    }
}

void SceneObject::CollectInBranch(Filter filter, Search search, std::vector<Component*>& found) const {
    CollectOwn(filter, found);
    for (const Ref<SceneObject>& child : _children) {
        if (search == Search::All || child->_selfActive) child->CollectInBranch(filter, search, found);
    }
}

bool SceneObject::Send(std::string_view method, const Argument& argument) {
    bool received = false;
    for (const Ref<Component>& component : std::vector(_components)) {
        if (component && component->Call(method, argument)) received = true;
    }
    return received;
}

void Destroy(Ref<SceneObject> object, float delay) { Stage::Get().Doom(object, delay); }

void DestroyNow(Ref<SceneObject> object) { Stage::Get().Remove({object}); }

}  // namespace glint
