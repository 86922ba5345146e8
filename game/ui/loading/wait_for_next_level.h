/// Scene loaders: they wait until a scene can be loaded, load it, report their progress and remove themselves.
#pragma once

#include <string>

#include "engine/scene/scenes.h"
#include "engine/scene/signal.h"

namespace glint {

class WaitForNextLevel : public Component {
public:
    float CheckInterval = 0.1f;
    /// Off, it waits for `LoadNextLevelDelayed`.
    bool LoadLevelOnFinish = true;
    /// Only such a load raises the two load events.
    bool LoadLevelAsync = false;
    bool LoadLevelAdditive = false;
    float DelayBeforeLevelLoad = 0;
    bool SelfDestroyOnFinish = true;
    float SelfDestroyDelay = 0.5f;

    /// Raised only for a scene that could not be loaded at once.
    Signal<float> OnDownloadProgressEvent;
    Signal<> OnDownloadFinishedEvent;
    Signal<float> OnLoadProgressEvent;
    Signal<> OnLoadFinishedEvent;

    static void Describe(TypeBuilder<WaitForNextLevel>& type);

    /// A negative delay stands for `DelayBeforeLevelLoad`.
    void LoadNextLevelDelayed(float delayBeforeLoad) { StartRoutine(Load(delayBeforeLoad)); }

protected:
    virtual void AwakeImpl() = 0;
    virtual bool CanLevelBeLoaded() const = 0;
    virtual SceneLoad DoLoadLevel(SceneMode mode) const = 0;

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(WaitUntilLoadable()); }

    Routine WaitUntilLoadable();
    Routine Load(float delay);
};

class WaitForNextLevelIdx final : public WaitForNextLevel {
public:
    /// The scene's build index.
    int WaitForLevelIdx = -1;

    static void Describe(TypeBuilder<WaitForNextLevelIdx>& type);

private:
    void AwakeImpl() override;
    bool CanLevelBeLoaded() const override { return Scenes::CanLoad(WaitForLevelIdx); }
    SceneLoad DoLoadLevel(SceneMode mode) const override { return Scenes::Load(WaitForLevelIdx, mode); }
};

class WaitForNextLevelName final : public WaitForNextLevel {
public:
    std::string WaitForLevelName;

    static void Describe(TypeBuilder<WaitForNextLevelName>& type);

private:
    void AwakeImpl() override;
    bool CanLevelBeLoaded() const override { return Scenes::CanLoad(WaitForLevelName); }
    SceneLoad DoLoadLevel(SceneMode mode) const override { return Scenes::Load(WaitForLevelName, mode); }
};

}  // namespace glint
