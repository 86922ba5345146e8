/// The small things that move in the village.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace glint {

class Renderer;

enum class VillagerAnimation { Idle, Talking, Listening, Walking };

/// Loops one state of its animator.
class Villager final : public Component {
public:
    VillagerAnimation villagerAnimation = VillagerAnimation::Talking;

    static void Describe(TypeBuilder<Villager>& type);

private:
    void OnStart() override;
};

/// Brings its water to the foreground once the player is past the first levels. That layer lies over the dialogs.
class WaterFountain final : public Component {
public:
    std::vector<Ref<Renderer>> renderers;

    static void Describe(TypeBuilder<WaterFountain>& type);

private:
    void OnStart() override;
};

}  // namespace glint
