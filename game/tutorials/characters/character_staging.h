/// Small components that place, size and show off the characters.
#pragma once

#include <vector>

#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"

namespace glint {

class Camera;

/// Harrowin's walk-on part in the paint intro: he starts off screen, and is gone when his state ends.
class HarrowinOffset final : public Component {
public:
    float x = 13.6f;

    static void Describe(TypeBuilder<HarrowinOffset>& type);

private:
    void OnStart() override;
    void OnAnimationStarted(Ref<Animator> animator, const StateInfo& state);
    void OnAnimationEnded(Ref<Animator> animator, const StateInfo& state);
};

/// Shrinks its children once, on screens too narrow for them to fit beside the board, and brings them that much
/// nearer the middle, so that the picture's edges cut none of them.
class CharactersResizer final : public Component {
public:
    float maxAspect = 16 / 9.f;
    float minAspect = 4 / 3.f;
    Ref<Camera> orthographicCamera;
    float minAspectSizeFactor = 1;
    /// How far each child stands nearer the middle at `minAspect`, in world units; none at `maxAspect`.
    float minAspectShift = 0;

    static void Describe(TypeBuilder<CharactersResizer>& type);

private:
    void OnStart() override;
};

/// A turntable that shows the next character on each tap. Its "Shoot" carries the tap and so clashes with the
/// level's event of that name: it cannot share a scene with a cannon.
class CharacterShowcase final : public Component {
public:
    std::vector<Ref<SceneObject>> characters;
    int index = 0;
    float speed = 0;  ///< Degrees a second.

    static void Describe(TypeBuilder<CharacterShowcase>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowNext();
};

/// Steps through Lirra's outfits with each shot: cape only, neither, both.
class UndressLirraByTap final : public Component {
public:
    Ref<SceneObject> hat, cape;
    int i = 3;

    static void Describe(TypeBuilder<UndressLirraByTap>& type);

private:
    void OnStart() override;
    void OnShoot();
};

}  // namespace glint
