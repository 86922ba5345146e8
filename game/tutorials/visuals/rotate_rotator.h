/// Turns the cannon along with a tutorial's hand.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class RotateRotator final : public Component {
public:
    Ref<SceneObject> hand;
    /// How long the turn begun by `FixToShot` takes.
    float time = 0;

    static void Describe(TypeBuilder<RotateRotator>& type);

    /// Lets go of the hand and turns to the nearest of the demonstration's three angles.
    void FixToShot();

private:
    void OnStart() override;
    Routine FollowHand();
    Routine TurnTo(float target);

    Ref<SceneObject> rotator;
};

}  // namespace glint
