/// The troupe of the creatures power-up, which runs a basket to and fro under the board to catch balls.
#pragma once

#include <vector>
#include "core/sound/clips.h"
#include "engine/scene/component.h"

namespace glint {

class Animator;
class Collider;
class Renderer;

class GameFlurriks final : public Component {
public:
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<Collider>> colliders;
    /// What the animator runs to and fro. Its local x turns the whole troupe a little towards the viewer.
    Ref<SceneObject> rotationReference;
    /// The tilt, and the turn to either side, in degrees.
    float rotationXPerspective = 3, rotationYPerspective = 8;
    float repositionTime = 2;
    ClipPtr appearSound;
    /// To the right, and to the left.
    ClipList flurriksRunning;

    static void Describe(TypeBuilder<GameFlurriks>& type);

    void RepoositionInZ();
    void PlayAppearSound() const;
    void PlayRunSoundLeftToRight() const;
    void PlayRunSoundRightToLeft() const;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnFlurriksTutorialFinished();
    void OnGameWon() const;
    void OnGameLost(int /*score*/, float /*remainingGoals*/) const { OnGameWon(); }

    Ref<Animator> flurriksAnimator;
};

}  // namespace glint
