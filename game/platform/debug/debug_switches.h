/// Buttons that switch parts of a scene off and on, to see what each costs. Only those that derive from
/// `DebugElement` are gated; the others must stay out of shipped scenes.
#pragma once

#include "engine/render/assets.h"
#include "platform/debug/debug_element.h"

namespace glint {

class DeactivateObjects final : public DebugElement {
public:
    std::vector<Ref<SceneObject>> toDeactivate;
    bool active = true;

    static void Describe(TypeBuilder<DeactivateObjects>& type);

    void Switch();
};

class HideLevelButtons final : public DebugElement {
public:
    Ref<SceneObject> pedestals;
    bool active = true;

    static void Describe(TypeBuilder<HideLevelButtons>& type);

    void HideButtons();
};

class QualityLabel final : public DebugElement {
    void OnStart() override;
};

class DebugSwitches final : public Component {
public:
    Ref<SceneObject> characters, scoreBar, background, cannon, overlay;

    static void Describe(TypeBuilder<DebugSwitches>& type);

    void CharacterSwitch() { Flip(characters); }
    void ScoreBarSwitch() { Flip(scoreBar); }
    void BackgroundSwitch() { Flip(background); }
    void CannonSwitch() { Flip(cannon); }
    void OverlaySwitch() { Flip(overlay); }
    void LevelSwitch();
    void LevelCollidersSwitch();
    void LevelRenderersSwitch();
    void LevelTextsSwitch();

    /// Harmless for none.
    static void Flip(const Ref<SceneObject>& object);

private:
    // Collected once: what has been switched off could not be found again.
    std::vector<Ref<SceneObject>> _levelObjects;
    std::vector<Ref<Component>> _levelRenderers, _levelColliders, _levelTexts;
};

class DebugSwitchObject final : public Component {
public:
    std::string objectName;

    static void Describe(TypeBuilder<DebugSwitchObject>& type);

    void Switch();

private:
    void OnStart() override;

    Ref<SceneObject> obj;
};

class DebugSwitchShader final : public Component {
public:
    MaterialPtr material;
    std::string shaderName;

    static void Describe(TypeBuilder<DebugSwitchShader>& type);

    void Switch();

private:
    void OnStart() override;

    std::string originalShader;
};

}  // namespace glint
