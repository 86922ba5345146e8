/*
 * Turns each property of a controller, a path and a name, into a Binding: closures that read and
 * write up to four floats on an object, a component's field or a material. `Bind` resolves the
 * names and records the values it finds as the rest pose, `Apply` writes a pose through the
 * bindings, and `Relax` sends the rest pose down the same way. Bindings, properties and poses
 * share one index: property i owns the channels from i * CHANNELS_PER_PROPERTY on. Whatever `Bind`
 * has not resolved is skipped when writing.
 */
#include "engine/animation/rig.h"

#include <span>

#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace glint {
namespace {

using Binding = Rig::Binding;

/// Written to a sprite property, it brings back the sprite that was there at first.
constexpr float REST_SPRITE = -1;

Binding BindVector(SceneObject* object, const Vec3& (SceneObject::*get)() const,
                   void (SceneObject::*set)(const Vec3&)) {
    return {object, [=] { return Vec4((object->*get)(), 0); }, [=](const Vec4& value) { (object->*set)(Vec3(value)); }};
}

/// The same rotation has many sets of angles, so the last ones written are kept for as long as they hold.
Binding BindRotation(SceneObject* object) {
    struct Known {
        Quat rotation;
        Vec3 angles{0};
    };
    // Shared, because both closures, and each copy of the binding, must see the same remembered
    // angles.
    const auto known = std::make_shared<Known>();
    const auto read = [=] {
        // A mismatch means that something else has turned the object, so the angles are read
        // afresh and taken as signed differences from 0: 350 becomes -10.
        if (object->LocalRotation() != known->rotation) {
            *known = {object->LocalRotation(), object->LocalEuler()};
            for (int axis = 0; axis < 3; ++axis) known->angles[axis] = DeltaAngle(0, known->angles[axis]);
        }
        return Vec4(known->angles, 0);
    };
    const auto write = [=](const Vec4& value) {
        object->SetLocalEuler(Vec3(value));
        *known = {object->LocalRotation(), Vec3(value)};
    };
    return {object, read, write};
}

template <class Target>
Binding BindSwitch(Target* target, bool (Target::*get)() const, void (Target::*set)(bool)) {
    // On is 1 and off is 0, so a blend between them switches just past halfway; 0.5 itself is off.
    return {target, [=] { return Vec4((target->*get)(), 0, 0, 0); },
            [=](const Vec4& value) { (target->*set)(value.x > 0.5f); }};
}

Binding BindSprite(Component* component, SpritePtr* field, const std::vector<SpritePtr>* sprites) {
    // `rest` is the sprite held at binding time. With three sprites, 2 picks the last, while 3 or
    // REST_SPRITE brings back `rest`.
    const auto write = [=, rest = *field](const Vec4& value) {
        const int index = RoundToInt(value.x);
        const SpritePtr& sprite = index >= 0 && index < std::ssize(*sprites) ? (*sprites)[index] : rest;
        // With no `read` to compare against, `Apply` writes a driven sprite each time, so the
        // component is told only if the sprite really changed.
        if (std::exchange(*field, sprite) != sprite) component->OnFieldsChanged();
    };
    return {component, nullptr, write};
}

// An empty binding means "not here", and the caller goes on to the next component. Since "enabled"
// fits any component, without a type it binds to the object's first.
Binding BindField(Component* component, std::string_view name, const AnimatorController& controller) {
    if (name == "enabled") return BindSwitch(component, &Component::IsEnabled, &Component::SetEnabled);
    const FieldView field = component->FindField(name);
    if (!field) return {};

    const Codec* codec = &field.info->codec;
    if (codec->type == typeid(SpritePtr)) {
        return BindSprite(component, static_cast<SpritePtr*>(field.value), &controller.sprites);
    }
    if (codec->channels == 0) return {};
    const auto read = [=] {
        // Zeroed, so that channels the codec does not fill read as 0.
        float channels[CHANNELS_PER_PROPERTY] = {};
        codec->read(field.value, channels);
        return Vec4(channels[0], channels[1], channels[2], channels[3]);
    };
    const auto write = [=](const Vec4& value) {
        const float channels[] = {value.x, value.y, value.z, value.w};
        codec->write(field.value, channels);
        // The codec writes straight into the field, past any setter, so the component has to be
        // told; AudioSource, for one, passes its settings on to its voices here.
        component->OnFieldsChanged();
    };
    return {component, read, write};
}

/// An empty `type` stands for any.
Binding BindFirstField(SceneObject* object, std::string_view type, std::string_view field,
                       const AnimatorController& controller) {
    for (const Ref<Component>& component : object->Components()) {
        // Climbing the base types lets a type's name match components derived from it. An empty
        // `type` stops at once on the component's own type.
        const TypeInfo* info = &component->Type();
        while (info && !type.empty() && info->name != type) info = info->base;
        if (!info) continue;
        if (Binding binding = BindField(component.Get(), field, controller); binding.target) return binding;
    }
    return {};
}

// If no colour was found the target is null here too, so the property counts as missing and the
// closures are never called.
Binding AlphaOf(const Binding& color) {
    return {color.target, [=] { return Vec4(color.read().a, 0, 0, 0); },
            [=](const Vec4& value) {
                // The other three parts are read at the time of writing, so a colour changed
                // meanwhile is kept.
                color.write({Vec3(color.read()), value.x});
            }};
}

// Reads go to the shared material and only writes ask for the renderer's own. As `Apply` compares
// first, that is not asked for until a value differs.
Binding BindMaterial(SceneObject* object, const std::string& name) {
    Renderer* renderer = object->Get<Renderer>().Get();
    if (!renderer) return {};
    return {renderer, [=] { return renderer->SharedMaterial()->GetVector(name); },
            [=](const Vec4& value) { renderer->OwnMaterial()->SetVector(name, value); }};
}

/// A binding may hold plain pointers: it is used only while its target lives.
Binding BindProperty(SceneObject* object, const std::string& name, const AnimatorController& controller) {
    // These names win over component fields; a field that is also called "position" needs its type
    // in front, as in "Type.position".
    if (name == "position") return BindVector(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
    if (name == "scale") return BindVector(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
    if (name == "rotation") return BindRotation(object);
    if (name == "active") return BindSwitch(object, &SceneObject::IsSelfActive, &SceneObject::SetActive);

    if (const size_t dot = name.find('.'); dot != std::string::npos) {
        const std::string owner = name.substr(0, dot);
        const std::string field = name.substr(dot + 1);
        return owner == "material" ? BindMaterial(object, field) : BindFirstField(object, owner, field, controller);
    }
    Binding binding = BindFirstField(object, {}, name, controller);
    // A real field called "alpha" comes first; only without one does the name mean the last part
    // of "color".
    return !binding.target && name == "alpha" ? AlphaOf(BindFirstField(object, {}, "color", controller)) : binding;
}

}  // namespace

Rig::Rig(Ref<SceneObject> root, const AnimatorController& controller)
    : _root(root), _controller(controller), _bindings(controller.properties.size()) {
    _rest.channels.resize(_bindings.size() * CHANNELS_PER_PROPERTY);
}

void Rig::Bind() {
    for (size_t index = 0; index < _bindings.size(); ++index) {
        Binding& binding = _bindings[index];
        // Skipping what is bound makes repeated calls harmless to the rest values, which would
        // otherwise be taken from an already posed object. A target that has been destroyed tests
        // false and is looked up again.
        if (binding.target) continue;
        const AnimatorController::Property& property = _controller.properties[index];
        const Ref<SceneObject> object = property.path.empty() ? _root : _root->Find(property.path);
        if (object) binding = BindProperty(object.Get(), property.name, _controller);
        if (!binding.target) continue;

        const Vec4 rest = binding.read ? binding.read() : Vec4(REST_SPRITE);
        for (int part = 0; part < CHANNELS_PER_PROPERTY; ++part) {
            _rest.channels[index * CHANNELS_PER_PROPERTY + part].value = rest[part];
        }
    }
}

void Rig::Apply(const Pose& pose) {
    for (size_t index = 0; index < _bindings.size(); ++index) {
        const Binding& binding = _bindings[index];
        const auto channels = std::span(pose.channels).subspan(index * CHANNELS_PER_PROPERTY, CHANNELS_PER_PROPERTY);
        if (!binding.target || std::ranges::none_of(channels, &Pose::Channel::driven)) continue;

        const Vec4 present = binding.read ? binding.read() : Vec4(0);
        // Channels that are not driven keep their present value: (1, 2, 3, 0) with only the second
        // driven to 5 is written as (1, 5, 3, 0).
        Vec4 wanted = present;
        for (int part = 0; part < CHANNELS_PER_PROPERTY; ++part) {
            if (channels[part].driven) wanted[part] = channels[part].value;
        }
        // An unchanged value is not written, which spares setters and change notices; a sprite
        // cannot be compared, so it is always passed on.
        if (wanted != present || !binding.read) binding.write(wanted);
    }
}

void Rig::Relax() {
    Pose pose = _rest;
    for (const AnimatorController::Layer& layer : _controller.layers) {
        for (const int channel : layer.channels) {
            // Only channels that some layer lists are considered, and of those only the ones whose
            // property uses its rest value. With four channels each, channel 9 belongs to property
            // 2.
            pose.channels[channel].driven = _controller.properties[channel / CHANNELS_PER_PROPERTY].usesRest;
        }
    }
    Apply(pose);
}

// Also lists properties whose target has since been destroyed. The pointers lead into the
// controller and last no longer than it does.
std::vector<const AnimatorController::Property*> Rig::Missing() const {
    std::vector<const AnimatorController::Property*> missing;
    for (size_t index = 0; index < _bindings.size(); ++index) {
        if (!_bindings[index].target) missing.push_back(&_controller.properties[index]);
    }
    return missing;
}

}  // namespace glint
