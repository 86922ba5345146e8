/// The snow giant, who stands beside the boards that fight the freezing and roars up their blizzards.
#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"

namespace glint {

class GrumblerAnimationController final : public Component {
public:
    Ref<SceneObject> particles;  ///< The snow he throws.
    /// From `Roar` until the state of that name has ended.
    bool isRoaring = false;

    static void Describe(TypeBuilder<GrumblerAnimationController>& type);

    void Roar();
    /// 1 shows the snow; any other value hides it.
    void ThrowSnow(int show);
    void PlayRoarSound();

private:
    void OnStart() override;
    void OnAnimationEnded(Ref<Animator> animator, const StateInfo& state);

    Ref<Animator> _animator;
};

}  // namespace glint
