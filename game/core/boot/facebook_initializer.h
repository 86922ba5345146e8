/// Runs the boot scene: brings up the core services, drives the loading bar and chooses the first real scene.
#pragma once

#include <vector>

#include "engine/scene/signal.h"

namespace glint {

class Slider;
class WaitForNextLevelIdx;

/// The scene loader is one of its children.
class FacebookInitializer final : public Component {
public:
    /// Build indices.
    static constexpr int MAP_SCENE_LOAD_ORDER = 1;
    static constexpr int GAME_SCENE_LOAD_ORDER = 2;

    /// Inactive objects that must not run before the configuration and the player record exist.
    std::vector<Ref<SceneObject>> InitAfterConfig;
    Ref<Slider> slider;
    float currentProgress = 0;
    /// The first scene has been chosen; the boot scene wires this to its loader.
    Signal<> FacebookDataLoadedEvent;

    static void Describe(TypeBuilder<FacebookInitializer>& type);

    /// Loading the first scene fills the second half of the bar.
    void OnLevelLoadProgressUpdated(float progress);
    void OnLoadProgressUpdated(float progress) { currentProgress = progress; }

private:
    void OnCreate() override;
    void OnStart() override;

    void OnConfigLoaded();
    Routine UpdateProgressBar();
    Routine WaitForDownload();
    void ChooseLevelZero();
    /// The start cannot go on: the player is told so in the game's own words, and the game ends when they agree.
    void SayWhyAndQuit();

    Ref<WaitForNextLevelIdx> _loader;
    /// A step that the game cannot go on without failed.
    bool _cannotStart = false;
};

}  // namespace glint
