/*
 * Polls the device's music player and passes on what it finds through two signals. A routine
 * checks at a fixed interval, and a return to the game adds one more check shortly afterwards. The
 * instance and the signals live in a world service rather than in the component, so listeners can
 * connect before an instance exists.
 */
#include "core/sound/ipod_player_events_handler.h"

#include "engine/host/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

constexpr float CHECK_AFTER_RESUME_SECONDS = 2;

// The state behind the static methods.
struct Watcher {
    Ref<IPodPlayerEventsHandler> instance;
    Signal<bool> stateChanged;
    Signal<> statusChecked;
};

}  // namespace

void IPodPlayerEventsHandler::Describe(TypeBuilder<IPodPlayerEventsHandler>& type) {
    type.Field("useEditorDebugMode", &IPodPlayerEventsHandler::useEditorDebugMode)
        .Field("updateDelay", &IPodPlayerEventsHandler::updateDelay)
        .Method("CheckIPodState", &IPodPlayerEventsHandler::CheckIPodState);
}
GLINT_COMPONENT(IPodPlayerEventsHandler);

Ref<IPodPlayerEventsHandler> IPodPlayerEventsHandler::Instance() {
    const Watcher& watcher = World::Service<Watcher>();
    // OnCreate registers the new component in the watcher, so the reference sees it on the next
    // line. Where there is no support it stays empty.
    if (!watcher.instance) SceneObject::Create("IPodPlayerEventsHandler")->Add<IPodPlayerEventsHandler>();
    return watcher.instance;
}

Signal<bool>& IPodPlayerEventsHandler::OnIPodPlayStateChanged() { return World::Service<Watcher>().stateChanged; }
Signal<>& IPodPlayerEventsHandler::OnIPodPlayStatusChecked() { return World::Service<Watcher>().statusChecked; }

void IPodPlayerEventsHandler::OnCreate() {
    auto& instance = World::Service<Watcher>().instance;
    if (instance)
        Log::Warning("[IPodPlayerEventsHandler] Multiple instances of this singleton found! In scene: " +
                     Scenes::ActiveName());
    // This must come before the registration, so that neither a duplicate nor an unsupported
    // instance is ever handed out.
    if (instance || !IsSupported()) return Destroy(Object());
    instance = this;
    Object()->KeepAcrossScenes();
}

void IPodPlayerEventsHandler::OnStart() { StartRoutine(Watch()); }

void IPodPlayerEventsHandler::OnApplicationPause(bool paused) {
    if (paused) return;
    // Dropping a check that is still pending keeps quick pauses and resumes from piling up. The
    // regular routine is not affected.
    CancelScheduled("CheckIPodState");
    Schedule("CheckIPodState", CHECK_AFTER_RESUME_SECONDS);
}

Routine IPodPlayerEventsHandler::Watch() {
    for (;;) {
        CheckIPodState();
        co_await Seconds(updateDelay);
    }
}

// The state is updated before the signal goes out, because listeners read it back through
// IsIPodPlaying.
void IPodPlayerEventsHandler::CheckIPodState() {
    SetIsIPodPlaying(IPodPlayerEventsBinding::IsIPodPlaying());
    OnIPodPlayStatusChecked().Emit();
}

void IPodPlayerEventsHandler::SetIsIPodPlaying(bool playing) {
    // The new state is stored before the signal is sent, and an unchanged state sends nothing.
    if (std::exchange(isIPodPlaying, playing) != playing) OnIPodPlayStateChanged().Emit(playing);
}

}  // namespace glint
