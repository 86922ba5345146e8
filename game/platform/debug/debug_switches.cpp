/*
 * Lets developers turn objects, colliders, renderers, labels and shaders off and on from buttons
 * while a scene runs. Some switches keep a flag of their own and force their targets to it; others
 * invert whatever state each target has. References are held between presses, because an inactive
 * target may not be found by a new search.
 */
#include "platform/debug/debug_switches.h"

#include "core/config/app_config.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"

namespace glint {
namespace {

// Writes to the label found among the button's children, and does nothing if there is none.
void SetCaption(const Component& button, std::string text) {
    if (const Ref<Label> myText = button.Object()->GetInChildren<Label>()) myText->text = std::move(text);
}

// Gathers components under the object tagged "Level", or none when the scene has no such object.
template <class T>
std::vector<Ref<T>> InLevel() {
    const Ref<SceneObject> level = Scenes::FindWithTag("Level");
    return level ? level->GetAllInChildren<T>() : std::vector<Ref<T>>();
}

// Fills known on the first call that finds something; from then on present is ignored. Each
// component is inverted by itself, so a pair that is on and off becomes off and on. References to
// destroyed components are skipped.
template <class T>
void FlipAll(std::vector<Ref<Component>>& known, const std::vector<Ref<T>>& present) {
    if (known.empty()) known.assign(present.begin(), present.end());
    for (const Ref<Component>& component : known) {
        if (component) component->SetEnabled(!component->IsEnabled());
    }
}

}  // namespace

void DeactivateObjects::Describe(TypeBuilder<DeactivateObjects>& type) {
    type.Field("toDeactivate", &DeactivateObjects::toDeactivate).Method("Switch", &DeactivateObjects::Switch);
}
GLINT_COMPONENT(DeactivateObjects);

// All objects get the same state, whatever they had before. As active starts true, the first press
// switches them off, and one that was already off comes on with the second press.
void DeactivateObjects::Switch() {
    active = !active;
    for (const Ref<SceneObject>& object : toDeactivate) {
        if (object) object->SetActive(active);
    }
}

void HideLevelButtons::Describe(TypeBuilder<HideLevelButtons>& type) {
    type.Required("pedestals", &HideLevelButtons::pedestals).Method("HideButtons", &HideLevelButtons::HideButtons);
}
GLINT_COMPONENT(HideLevelButtons);

void HideLevelButtons::HideButtons() {
    active = !active;
    // The caption names what the next press will do, so it reads "ShowButtons" once the pedestals
    // are hidden.
    SetCaption(*this, active ? "HideButtons" : "ShowButtons");
    pedestals->SetActive(active);
}

GLINT_COMPONENT(QualityLabel);

void QualityLabel::OnStart() {
    DebugElement::OnStart();
    SetCaption(*this, fmt::format("Quality: {}", EnumName(AppConfig::Instance()->Quality)));
}

void DebugSwitches::Describe(TypeBuilder<DebugSwitches>& type) {
    type.Field("characters", &DebugSwitches::characters)
        .Field("scoreBar", &DebugSwitches::scoreBar)
        .Field("background", &DebugSwitches::background)
        .Field("cannon", &DebugSwitches::cannon)
        .Field("overlay", &DebugSwitches::overlay)
        .Method("CharacterSwitch", &DebugSwitches::CharacterSwitch)
        .Method("ScoreBarSwitch", &DebugSwitches::ScoreBarSwitch)
        .Method("BackgroundSwitch", &DebugSwitches::BackgroundSwitch)
        .Method("CannonSwitch", &DebugSwitches::CannonSwitch)
        .Method("OverlaySwitch", &DebugSwitches::OverlaySwitch)
        .Method("LevelSwitch", &DebugSwitches::LevelSwitch)
        .Method("LevelCollidersSwitch", &DebugSwitches::LevelCollidersSwitch)
        .Method("LevelRenderersSwitch", &DebugSwitches::LevelRenderersSwitch)
        .Method("LevelTextsSwitch", &DebugSwitches::LevelTextsSwitch);
}
GLINT_COMPONENT(DebugSwitches);

void DebugSwitches::Flip(const Ref<SceneObject>& object) {
    // Reads the object's own flag, not its parents' state. Under an inactive parent the effective
    // state would always read as off, and the object could never be flipped off.
    if (object) object->SetActive(!object->IsSelfActive());
}

void DebugSwitches::LevelSwitch() {
    // Searched again only while the list is empty.
    if (_levelObjects.empty()) _levelObjects = Scenes::FindAllWithTag("Level");
    std::ranges::for_each(_levelObjects, Flip);
}

void DebugSwitches::LevelCollidersSwitch() { FlipAll(_levelColliders, InLevel<Collider>()); }
void DebugSwitches::LevelRenderersSwitch() { FlipAll(_levelRenderers, InLevel<SpriteRenderer>()); }
// Unlike the two above, this takes labels from the whole scene, not just those under the level.
void DebugSwitches::LevelTextsSwitch() { FlipAll(_levelTexts, Scenes::FindAll<Label>()); }

void DebugSwitchObject::Describe(TypeBuilder<DebugSwitchObject>& type) {
    type.Required("objectName", &DebugSwitchObject::objectName).Method("Switch", &DebugSwitchObject::Switch);
}
GLINT_COMPONENT(DebugSwitchObject);

void DebugSwitchObject::OnStart() {
    SetCaption(*this, objectName);
    obj = Scenes::Find(objectName);
}

void DebugSwitchObject::Switch() {
    // Tries again if the object was missing at the start or has since been destroyed. If it is
    // still missing, Flip does nothing.
    if (!obj) obj = Scenes::Find(objectName);
    DebugSwitches::Flip(obj);
}

void DebugSwitchShader::Describe(TypeBuilder<DebugSwitchShader>& type) {
    type.Required("material", &DebugSwitchShader::material)
        .Required("shaderName", &DebugSwitchShader::shaderName)
        .Method("Switch", &DebugSwitchShader::Switch);
}
GLINT_COMPONENT(DebugSwitchShader);

void DebugSwitchShader::OnStart() {
    SetCaption(*this, material->name);
    // Remembered before any switch, since the material itself is changed and would no longer tell.
    originalShader = material->ShaderName();
}

void DebugSwitchShader::Switch() {
    // Goes to shaderName only from the original; from any other shader it returns to the original.
    material->SetShader(material->ShaderName() == originalShader ? shaderName : originalShader);
}

}  // namespace glint
