/*
 * Runs the cover from the map's start until its object is destroyed. `OnStart` either shows the
 * cover, which then waits for play and tilts the camera down, or skips straight to the end angle.
 * Both paths finish in `BroadcastCoverAnimationEnded`, which clears the shared flags and lowers
 * the frame rate. Those flags live in a world service rather than in the component.
 */
#include "map/cover/cover_camera_animation.h"

#include "core/analytics/analytics_manager.h"
#include "core/bus/messenger.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"
#include "map/events.h"
#include "map/screen/map_ui_controller.h"

namespace glint {
namespace {

constexpr int COVER_FRAME_RATE = 60, MAP_FRAME_RATE = 30;
constexpr float SKIPPED_COVER_SECONDS = 0.7f;

// Kept outside the component because that destroys its own object, while `firstRun` has to be
// remembered for the next entry.
struct CoverMemory {
    bool inCover = true;
    bool transitioning = false;
    bool firstRun = true;
    bool printBtn = true;
};

void ShowMenuButtons(bool animate) {
    if (const Ref<MapUIController> screen = MapUIController::Current()) screen->ShowMenuButtons(animate);
}

}  // namespace

void CoverCameraAnimation::Describe(TypeBuilder<CoverCameraAnimation>& type) {
    type.Field("mainCamera", &CoverCameraAnimation::mainCamera)
        .Field("cameraScrollCanvas", &CoverCameraAnimation::cameraScrollCanvas)
        .Field("animationCurve", &CoverCameraAnimation::animationCurve)
        .Field("FacebookButton", &CoverCameraAnimation::FacebookButton)
        .Required("PlayButton", &CoverCameraAnimation::PlayButton)
        .Required("view", &CoverCameraAnimation::view)
        .Field("startingAngle", &CoverCameraAnimation::startingAngle)
        .Field("endAngle", &CoverCameraAnimation::endAngle)
        .Field("transitionTime", &CoverCameraAnimation::transitionTime)
        .Field("allowScrollTime", &CoverCameraAnimation::allowScrollTime)
        .Field("checkDailySendLivesTime", &CoverCameraAnimation::checkDailySendLivesTime)
        .Method("PlayButtonClicked", &CoverCameraAnimation::PlayButtonClicked)
        .Method("BroadcastCoverAnimationEnded", &CoverCameraAnimation::BroadcastCoverAnimationEnded);
}
GLINT_COMPONENT(CoverCameraAnimation);

bool& CoverCameraAnimation::inCover() { return World::Service<CoverMemory>().inCover; }
bool& CoverCameraAnimation::transitioning() { return World::Service<CoverMemory>().transitioning; }
bool& CoverCameraAnimation::firstRun() { return World::Service<CoverMemory>().firstRun; }
bool& CoverCameraAnimation::printBtn() { return World::Service<CoverMemory>().printBtn; }

// Resets just the two flags that describe the current cover; resetting `firstRun` here would show
// the cover on every entry.
void CoverCameraAnimation::OnCreate() {
    inCover() = true;
    transitioning() = false;
}

void CoverCameraAnimation::OnStart() {
    Time::SetTargetFrameRate(COVER_FRAME_RATE);
    // Must come before `Show` or `Skip`, since `SetPitch` takes the yaw and roll from these
    // angles.
    _cameraAngles = mainCamera->Object()->WorldEuler();
    if (std::exchange(firstRun(), false)) {
        Show();
    } else {
        Skip();
    }
}

void CoverCameraAnimation::Show() {
    SetPitch(startingAngle);
    cameraScrollCanvas->SetActive(false);
    AnalyticsManager::Instance()->PlayerInfo();
    AnalyticsManager::Instance()->PageView("cover", "", "");
    // The cover rides on the camera's rig, wherever along the road that starts, and so must its effects.
    Instantiate(Template::Load("CoverEffects"), Object());
    // Runs after the effects are added and asks for the last place among the siblings; with a
    // common parent, the play button ends up behind the Facebook button in that order. A null
    // button is passed over.
    for (const Ref<SceneObject>& button : {FacebookButton, PlayButton})
        if (button) button->SetSiblingIndex(button->Parent()->ChildCount());
}

void CoverCameraAnimation::Skip() {
    SetPitch(endAngle);
    cameraScrollCanvas->SetActive(true);
    ShowMenuButtons(false);
    // The string is the name under which `Describe` registers the method, so the two must change
    // together. Until the delay is over `inCover` stays true.
    Schedule("BroadcastCoverAnimationEnded", SKIPPED_COVER_SECONDS);
}

void CoverCameraAnimation::PlayButtonClicked() {
    // Later presses end here, so one cover starts a single tilt and plays its sounds once.
    if (std::exchange(playButtonAlreadyClicked, true)) return;
    transitioning() = true;
    Messenger::Broadcast(events::CoverPlayButtonClicked);
    printBtn() = false;
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) {
        sounds->PlayOneShot(sounds->dailyRewardCollect);
        sounds->PlayOneShot(sounds->coverToMap);
    }
    StartRoutine(AnimateCoverCamera(transitionTime));
    AnalyticsManager::Instance()->NavigationAction("play_cover", "cover", "main_map", "");
}

Routine CoverCameraAnimation::AnimateCoverCamera(float seconds) {
    co_await Tween(seconds, [this, seconds](float progress) {
        // With the default angles and curve, half of the time gives a pitch of -20, midway between
        // -40 and 0.
        SetPitch(Lerp(startingAngle, endAngle, animationCurve.Evaluate(progress)));
        // Listeners such as `GemNumberBillboard` follow the camera through this event, so they
        // need it at each step of the tilt.
        Messenger::Broadcast(events::CameraDrag);
        // Counts real time, not the eased progress: with the default 5 seconds, scrolling starts
        // at progress 0.6 and the later event goes out at 0.8.
        const float elapsed = progress * seconds;
        if (elapsed >= allowScrollTime) cameraScrollCanvas->SetActive(true);
        if (checkDailySendLivesTime != 0 && elapsed >= checkDailySendLivesTime) {
            // Zero marks the event as sent, so the following steps do not repeat it; a configured
            // zero means that it is not sent at all.
            checkDailySendLivesTime = 0;
            Messenger::Broadcast(events::CoverCameraAnimEnded);
        }
    });
    // Lands exactly on the end angle, even if the curve's last value is not 1.
    SetPitch(endAngle);
    ShowMenuButtons(true);
    BroadcastCoverAnimationEnded();
}

void CoverCameraAnimation::BroadcastCoverAnimationEnded() {
    Messenger::Broadcast(events::CoverAnimationEnded);
    Time::SetTargetFrameRate(MAP_FRAME_RATE);
    AnalyticsManager::Instance()->PageView("main_map", "", "");
    inCover() = false;
    transitioning() = false;
    Destroy(Object());
}

void CoverCameraAnimation::SetPitch(float degrees) {
    mainCamera->Object()->SetWorldEuler({degrees, _cameraAngles.y, _cameraAngles.z});
    view->SetRotation(mainCamera->Object()->Rotation());
}

}  // namespace glint
