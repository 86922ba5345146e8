/// The four pictures of the pre-level power-ups, for whatever shows one of them at a time.
#pragma once

#include "core/kinds.h"
#include "engine/scene/scene_object.h"

namespace glint {

// Holds four icon objects and switches on the one that matches a power-up, for types that inherit
// it.
struct PreLevelIcons {
    Ref<SceneObject> flurriksIcon, fireballIcon, growingBallIcon, doubleBallIcon;

    // A template, so that a derived type can pass its own builder and have these fields described
    // along with its own.
    template <class Builder>
    static void DescribeIcons(Builder& type) {
        type.Required("flurriksIcon", &PreLevelIcons::flurriksIcon)
            .Required("fireballIcon", &PreLevelIcons::fireballIcon)
            .Required("growingBallIcon", &PreLevelIcons::growingBallIcon)
            .Required("doubleBallIcon", &PreLevelIcons::doubleBallIcon);
    }

    // A kind outside these four turns all the icons off.
    void ShowIcon(PowerUpType type) const {
        flurriksIcon->SetActive(type == PowerUpType::FLURRIKS);
        fireballIcon->SetActive(type == PowerUpType::FIREBALL_PRE_LEVEL);
        growingBallIcon->SetActive(type == PowerUpType::GROWING_BALL_PRE_LEVEL);
        doubleBallIcon->SetActive(type == PowerUpType::DOUBLE_BALL_PRE_LEVEL);
    }
};

}  // namespace glint
