/// The snow creatures that act in the lessons' little scenes.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class Animator;
class Flurrik;
class FlurrikHole;

class FlurriksTutorial final : public Component {
public:
    Ref<Flurrik> flurrik;

    static void Describe(TypeBuilder<FlurriksTutorial>& type);

    void FlurrikJump();

private:
    void OnStart() override;
};

/// A block of ice with a creature in it.
class HoleCoverTutorial final : public Component {
public:
    Ref<SceneObject> child, iceCube, iceCubeBroken;
    Ref<FlurrikHole> flurrik;

    static void Describe(TypeBuilder<HoleCoverTutorial>& type);

    /// Cracks the ice.
    void HitAnim();
    /// Frees the creature.
    void DieAnim();
    void StopAnimator(float delay);

private:
    void OnCreate() override;

    Ref<Animator> _animator;
};

/// Cracks one block and then breaks another, in time with the template's ball.
class FlurriksHolesTutorial final : public Component {
public:
    Ref<HoleCoverTutorial> cover1, cover2;

    static void Describe(TypeBuilder<FlurriksHolesTutorial>& type);

private:
    void OnStart() override { StartRoutine(Animations()); }

    Routine Animations();
};

}  // namespace glint
