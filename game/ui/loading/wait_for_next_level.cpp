/*
 * Polls until a scene can be loaded, then loads it and reports the progress through signals. The
 * base class owns the waiting, the delays and the events, while the subclasses supply the test and
 * the load itself, by build index or by name. Creation lets the subclass check its target before
 * the start sets off the polling. With LoadLevelOnFinish off the routine ends after the wait, and
 * LoadNextLevelDelayed starts the load.
 */
#include "ui/loading/wait_for_next_level.h"

#include "engine/host/log.h"
#include "engine/scene/type_builder.h"

namespace glint {

// The base class is abstract and is not registered as a component; the subclasses take over these
// fields through Extends.
void WaitForNextLevel::Describe(TypeBuilder<WaitForNextLevel>& type) {
    type.Field("CheckInterval", &WaitForNextLevel::CheckInterval)
        .Field("LoadLevelOnFinish", &WaitForNextLevel::LoadLevelOnFinish)
        .Field("LoadLevelAsync", &WaitForNextLevel::LoadLevelAsync)
        .Field("LoadLevelAdditive", &WaitForNextLevel::LoadLevelAdditive)
        .Field("DelayBeforeLevelLoad", &WaitForNextLevel::DelayBeforeLevelLoad)
        .Field("SelfDestroyOnFinish", &WaitForNextLevel::SelfDestroyOnFinish)
        .Field("SelfDestroyDelay", &WaitForNextLevel::SelfDestroyDelay)
        .Field("OnDownloadProgressEvent", &WaitForNextLevel::OnDownloadProgressEvent)
        .Field("OnDownloadFinishedEvent", &WaitForNextLevel::OnDownloadFinishedEvent)
        .Field("OnLoadProgressEvent", &WaitForNextLevel::OnLoadProgressEvent)
        .Field("OnLoadFinishedEvent", &WaitForNextLevel::OnLoadFinishedEvent)
        .Method("LoadNextLevelDelayed", &WaitForNextLevel::LoadNextLevelDelayed);
}

void WaitForNextLevel::OnCreate() {
    // A load in single mode replaces the present scene, and this object must outlive it to watch
    // the load and raise the final events.
    Object()->KeepAcrossScenes();
    AwakeImpl();
}

// Scenes are never streamed here: one is either wholly there or not at all.
Routine WaitForNextLevel::WaitUntilLoadable() {
    // Remembered before the loop, because afterwards the scene can be loaded in either case and
    // the answer would be lost. Both download events depend on it.
    const bool downloadNeeded = !CanLevelBeLoaded();
    while (!CanLevelBeLoaded()) {
        OnDownloadProgressEvent.Emit(0);
        co_await Seconds(CheckInterval);
    }
    if (downloadNeeded) OnDownloadProgressEvent.Emit(1);
    if (DelayBeforeLevelLoad > 0) co_await Seconds(DelayBeforeLevelLoad);
    if (downloadNeeded) OnDownloadFinishedEvent.Emit();
    if (LoadLevelOnFinish) co_await Load(DelayBeforeLevelLoad);
}

Routine WaitForNextLevel::Load(float delay) {
    // Zero counts as a delay of its own; only a negative value, such as -1, falls back to the
    // field.
    co_await Seconds(delay >= 0 ? delay : DelayBeforeLevelLoad);
    if (LoadLevelAsync) OnLoadProgressEvent.Emit(0);
    const SceneLoad load = DoLoadLevel(LoadLevelAdditive ? SceneMode::Additive : SceneMode::Single);
    while (!load.IsDone()) {
        // Zero has already been reported above, so it is not repeated in every frame until the
        // load gets going.
        if (LoadLevelAsync && load.Progress() != 0) OnLoadProgressEvent.Emit(load.Progress());
        co_await NextFrame();
    }
    if (LoadLevelAsync) {
        // Sent explicitly, since the loop can end without having reported a full 1.
        OnLoadProgressEvent.Emit(1);
        OnLoadFinishedEvent.Emit();
    }
    if (SelfDestroyOnFinish) Destroy(Object(), SelfDestroyDelay);
}

void WaitForNextLevelIdx::Describe(TypeBuilder<WaitForNextLevelIdx>& type) {
    type.Extends<WaitForNextLevel>().Field("WaitForLevelIdx", &WaitForNextLevelIdx::WaitForLevelIdx);
}
GLINT_COMPONENT(WaitForNextLevelIdx);

void WaitForNextLevelIdx::AwakeImpl() {
    // Checked before the shift below, which would turn -1 into 0 and hide that no index was given.
    // With scene 1 active, a configured 3 becomes 4.
    if (WaitForLevelIdx == -1) Log::Error("[WaitForNextLevelIdx] - Please provide a valid Index");
    // A build with a scene ahead of the boot scene has every index one higher.
    if (Scenes::ActiveIndex() == 1) ++WaitForLevelIdx;
}

void WaitForNextLevelName::Describe(TypeBuilder<WaitForNextLevelName>& type) {
    type.Extends<WaitForNextLevel>().Field("WaitForLevelName", &WaitForNextLevelName::WaitForLevelName);
}
GLINT_COMPONENT(WaitForNextLevelName);

void WaitForNextLevelName::AwakeImpl() {
    if (WaitForLevelName.empty()) Log::Error("[WaitForNextLevelName] - Please provide a valid level name");
}

}  // namespace glint
