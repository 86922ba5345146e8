#include "core/boot/facebook_initializer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/events.h"
#include "core/levels/level.h"
#include "core/localization/localization.h"
#include "core/player/save_manager.h"
#include "core/scene_names.h"
#include "engine/host/application.h"
#include "engine/host/log.h"
#include "engine/host/preferences.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/input_dispatcher.h"
#include "engine/widgets/slider.h"
#include "map/cover/cover_camera_animation.h"
#include "map/map_controller.h"
#include "ui/dialogs/alerts_loading_popover.h"
#include "ui/loading/wait_for_next_level.h"
#include "ui/overlay/overlay.h"

namespace glint {
namespace {

constexpr float POLL_SECONDS = 0.1f;
/// The configuration and the record are read before the first check, and the scenes are never downloaded: what is
/// still missing after this long never comes, nor does a first scene that has not replaced the boot scene by then.
constexpr float GIVE_UP_SECONDS = 10;

/// The marks on the loading bar.
constexpr float CONFIG_LOADED = 0.05f;
constexpr float RECORD_LOADED = 0.15f;
constexpr float SERVICES_STARTED = 0.3f;
constexpr float SCENE_CHOSEN = 0.5f;

bool EverythingIsReady() {
    return Scenes::CanLoad(FacebookInitializer::MAP_SCENE_LOAD_ORDER) &&
           Scenes::CanLoad(FacebookInitializer::GAME_SCENE_LOAD_ORDER) && AppConfig::Instance()->ConfigLoaded &&
           SaveManager::Instance()->UserInfoLoaded;
}

std::string WhatIsMissing() {
    std::vector<std::string> missing;
    for (const int index : {FacebookInitializer::MAP_SCENE_LOAD_ORDER, FacebookInitializer::GAME_SCENE_LOAD_ORDER}) {
        if (!Scenes::CanLoad(index)) missing.push_back("the scene " + Scenes::NameAt(index));
    }
    if (!AppConfig::Instance()->ConfigLoaded) missing.emplace_back("the configuration");
    if (!SaveManager::Instance()->UserInfoLoaded) missing.emplace_back("the player's record");
    return fmt::format("{}", fmt::join(missing, ", "));
}

/// The save counts as well as the preference, which is written separately and may have been lost.
bool IsPastLevelZero() {
    const VelmoraUser& user = SaveManager::User();
    const int levelZero = LevelIndex{0, LevelIndex::LEVEL_ZERO_BRANCH}.CodifiedIndex();
    return Preferences::GetInt("LevelZeroCompleted", 0) != 0 || user.MaxLevel() != 0 || user.GetScore(levelZero) >= 0;
}

/// Runs one step of the start: whatever it throws is logged with the step, and gives false.
template <class Step>
bool Attempt(std::string_view step, Step&& run) {
    try {
        run();
        return true;
    } catch (const std::exception& error) {
        Log::Error("The start could not {}: {}", step, error.what());
        return false;
    }
}

}  // namespace

void FacebookInitializer::Describe(TypeBuilder<FacebookInitializer>& type) {
    type.Field("InitAfterConfig", &FacebookInitializer::InitAfterConfig)
        .Required("slider", &FacebookInitializer::slider)
        .Field("FacebookDataLoadedEvent", &FacebookInitializer::FacebookDataLoadedEvent)
        .Method("OnLoadProgressUpdated", &FacebookInitializer::OnLoadProgressUpdated);
}
GLINT_COMPONENT(FacebookInitializer);

void FacebookInitializer::OnCreate() {
    // Now, because the loader leaves its parent as soon as it is created, in order to outlive this scene.
    _loader = Object()->GetInChildren<WaitForNextLevelIdx>();
}

void FacebookInitializer::OnStart() {
    _loader->OnLoadProgressEvent.Connect(this, &FacebookInitializer::OnLevelLoadProgressUpdated);
    currentProgress = 0;
    StartRoutine(UpdateProgressBar());
    Messenger::Broadcast(events::InitializingGame);
    _cannotStart |=
        !Attempt("load the configuration", [this] { AppConfig::Instance()->LoadConfig([this] { OnConfigLoaded(); }); });
    StartRoutine(WaitForDownload());
}

// Only the configuration and the player's record are needed to go on: without a record, a later save could write a
// new one over the player's, so the game stops instead.
void FacebookInitializer::OnConfigLoaded() {
    currentProgress = CONFIG_LOADED;
    _cannotStart |= !Attempt("read the player's record", [] { SaveManager::Instance()->Init(); });
    currentProgress = RECORD_LOADED;
    for (const Ref<SceneObject>& object : InitAfterConfig) {
        Attempt("start " + object->Name(), [&] { object->SetActive(true); });
    }
    Attempt("check the A/B test", [] { AppConfig::Instance()->CheckTestAB(); });
    currentProgress = SERVICES_STARTED;
}

void FacebookInitializer::OnLevelLoadProgressUpdated(float progress) {
    currentProgress = Lerp(SCENE_CHOSEN, 1.f, progress);
}

Routine FacebookInitializer::UpdateProgressBar() {
    while (currentProgress < 1) {
        slider->SetNormalizedValue(currentProgress);
        co_await NextFrame();
    }
}

Routine FacebookInitializer::WaitForDownload() {
    for (float waited = 0; !_cannotStart; waited += POLL_SECONDS) {
        bool ready = false;
        _cannotStart = !Attempt("find the first scenes", [&] { ready = EverythingIsReady(); });
        if (ready) break;
        if (waited >= GIVE_UP_SECONDS) {
            Attempt("say what it lacks", [] { Log::Error("The start cannot go on without {}", WhatIsMissing()); });
            _cannotStart = true;
            break;
        }
        co_await Seconds(POLL_SECONDS);
    }
    _cannotStart = _cannotStart || !Attempt("choose the first scene", [this] {
                       currentProgress = SCENE_CHOSEN;
                       if (IsPastLevelZero())
                           Overlay::Instance()->loadedLevel = MAP_SCENE;
                       else
                           ChooseLevelZero();
                   });
    if (_cannotStart) {
        SayWhyAndQuit();
        co_return;
    }
    FacebookDataLoadedEvent.Emit();
    // The first scene, once built, ends this one and this routine with it; one that cannot be built leaves it here.
    co_await Seconds(GIVE_UP_SECONDS);
    Log::Error("The start could not open the first scene {}", Overlay::Instance()->loadedLevel);
    SayWhyAndQuit();
}

void FacebookInitializer::SayWhyAndQuit() {
    const bool told = Attempt("tell the player", [] {
        const auto alert = Popover::InstantiatePopover("AlertsLoadingPopover", "").As<AlertsLoadingPopover>();
        // The boot scene takes no touches of its own.
        alert->Object()->GetOrAdd<InputDispatcher>();
        alert->ShowMessage("_ok" + Localization::Instance()->Get("error_alert"), [] { Application::Quit(); });
    });
    if (!told) Application::Quit();
}

void FacebookInitializer::ChooseLevelZero() {
    Overlay::Instance()->loadedLevel = GAME_SCENE;
    // A build with a scene ahead of this one has every index one higher.
    _loader->WaitForLevelIdx = GAME_SCENE_LOAD_ORDER + (Scenes::ActiveIndex() == 1 ? 1 : 0);
    CoverCameraAnimation::firstRun() = false;
    MapController::comingFromLevelZero() = true;
    const LevelData* levelZero = Level::Instance()->GetLevel(1, LevelIndex::LEVEL_ZERO_BRANCH);
    if (!levelZero) throw DataError("the level catalogue has no level zero");
    Level::Instance()->SetSelectedLevel(*levelZero);
}

}  // namespace glint
