/*
 * Runs a chest on the map from locked to collected. Its state comes from the configuration and the
 * player's progress, and map drags decide whether it shows and its effects run. An accepted tap
 * claims the one panel of TreasureChestController; Open then flies the chest to the front, lifts
 * the lid and schedules ShowElements, which has the panel show the rewards. Once they are
 * collected the controller calls Hide, and the chest flies back to the pose saved in OnStart.
 */
#include "map/chests/treasure_chest.h"

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/player/save_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/fade_branch.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "map/chests/treasure_chest_controller.h"
#include "map/events.h"
#include "map/map_controller.h"
#include "map/screen/map_ui_controller.h"
#include "ui/dialogs/ui_sounds.h"

namespace glint {
namespace {

/// A chest shows strictly between these distances ahead of the camera.
constexpr float WINDOW_NEAR = 30, WINDOW_FAR = 105;
/// Its effects fill up and die away in fast motion.
constexpr float HURRIED_SPEED = 10, HURRIED_SECONDS = 0.2f;
constexpr float TAP_SECONDS = 0.35f, TAKE_OFF_SECONDS = 0.1f, LID_SECONDS = 1, GLEAM_SECONDS = 0.1f;
// Counted from the start of the lid animation. Without creatures, 1.1 s is also LID_SECONDS +
// GLEAM_SECONDS, so the rewards come as OpenedElements is switched on.
constexpr float showElementsDelay = 1.1f, showElementsWithFlurriksDelay = 1.53f;
constexpr float SECONDS_PER_ELEMENT = 0.3f, PANEL_DELAY = 1;
constexpr float NEARLY_HOME = 0.75f;

// At speed 10, the 0.2 s wait plays about 2 s of the effect. A run cut short leaves the speed at
// 10, and the next one that switches on brings it back to 1.
Routine Hurry(Ref<ParticleSystem> effect, bool on) {
    effect->playbackSpeed = HURRIED_SPEED;
    if (on) effect->Play();
    co_await Seconds(HURRIED_SECONDS);
    if (on) {
        effect->playbackSpeed = 1;
    } else {
        effect->Stop();
    }
}

}  // namespace

void Chest::Describe(TypeBuilder<Chest>& type) {
    type.Field("enableFlurriks", &Chest::enableFlurriks).Method("DoChestFlurriksAppear", &Chest::DoChestFlurriksAppear);
}
GLINT_COMPONENT(Chest);

void TreasureChest::Describe(TypeBuilder<TreasureChest>& type) {
    using Self = TreasureChest;
    type.Extends<MapButton>()
        .Field("id", &Self::id)
        .Required("idleParticles", &Self::idleParticles)
        .Required("readyParticles", &Self::readyParticles)
        .Required("clickParticles", &Self::clickParticles)
        .Required("openParticles", &Self::openParticles)
        .Required("animator", &Self::animator)
        .Field("travelTime", &Self::travelTime)
        .Required("OpenedElements", &Self::OpenedElements)
        .Required("boxChestRenderer", &Self::boxChestRenderer)
        .Method("ShowElements", &Self::ShowElements)
        .Method("SetActiveFalse", &Self::SetActiveFalse);
}
GLINT_COMPONENT(TreasureChest);

void TreasureChest::OnStart() {
    MapButton::OnStart();
    interactable = true;
    Messenger::AddListener(events::UserInfoLoaded, this, &TreasureChest::InitTreasureChest);
    Messenger::AddListener(events::BranchUnlockAnimationEnded, this, &TreasureChest::BranchUnlocked);
    // The pose is read first, as the scale of 0 set below would otherwise be taken for the default
    // one and the chest would stay at size 0. With the animator off, the first UpdateChest that
    // finds the chest in the window wakes it.
    originalParent = Object()->Parent();
    originalPos = Object()->LocalPosition();
    originalRotation = Object()->LocalRotation();
    defaultScale = Object()->LocalScale();
    Object()->SetLocalScale(0);
    animator->SetEnabled(false);
    InitTreasureChest();
    UpdateChest();
}

bool TreasureChest::IsCollected() const { return SaveManager::User().GetIntProgressPref(id) == 1; }

bool TreasureChest::CanBeOpened() const {
    // The level is looked up one lower than the record gives it: a treasure for level 5 needs a
    // score of at least 1 at index 4. Without a record the first test stops the rest.
    return treasure && !IsCollected() &&
           SaveManager::User().GetScore(LevelIndex{treasure->level - 1, treasure->branch}.CodifiedIndex()) >= 1;
}

void TreasureChest::InitTreasureChest() {
    const glint::Treasure* record = AppConfig::Instance()->GetTreasure(id);
    if (!record) return SetActiveFalse();
    treasure = *record;
    isOpened = IsCollected() ? State::Opened : CanBeOpened() ? State::Openable : State::Locked;
    // The idle effect of a chest of branch 3 is held back when the level won is index 2 of the
    // main path; BranchUnlocked starts it once the unlock animation has ended.
    const bool beingUnveiled = MapController::LevelWon() == LevelIndex{treasure->branch - 1, LevelIndex::MAIN_PATH};
    animator->Play(isOpened == State::Opened ? "idle_open" : "cofre_closed");
    idleParticles->SetActive(isOpened == State::Locked && !beingUnveiled && !IsLowestQuality());
    readyParticles->SetActive(isOpened == State::Openable && !IsLowestQuality());
}

void TreasureChest::BranchUnlocked() {
    if (treasure && !IsCollected() && isOpened != State::Opened && !IsLowestQuality()) idleParticles->SetActive(true);
}

void TreasureChest::UpdateChest() {
    if (inOpeningAnim || !treasure) return;
    if (IsLowestQuality()) {
        Object()->SetLocalScale(defaultScale);
        animator->SetEnabled(true);
        return;
    }
    const float ahead = Object()->Position().z - Camera::Main()->Object()->Position().z;
    const bool inWindow = ahead > WINDOW_NEAR && ahead < WINDOW_FAR;
    if (inWindow != animator->IsEnabled()) SetAwake(inWindow);
    Object()->SetLocalScale(defaultScale * (inWindow ? ScaleByCameraDistance() : 0));
    // It goes at the bottom of the view as the pedestals beside it do, fading out first.
    Object()->GetOrAdd<FadeBranch>()->opacity = OpacityNear(WINDOW_NEAR, ahead);
}

void TreasureChest::SetAwake(bool awake) {
    animator->SetEnabled(awake);
    // An earlier routine still waiting would otherwise stop the effects, or reset their speed, in
    // the middle of the new one.
    StopRoutines("Hurry");
    if (isOpened == State::Opened) return;
    const Ref<SceneObject> effects = isOpened == State::Openable ? readyParticles : idleParticles;
    for (const Ref<ParticleSystem>& effect : effects->GetAllInChildren<ParticleSystem>())
        StartRoutine(Hurry(effect, awake), "Hurry");
}

bool TreasureChest::OnClick(bool ignoreBlock) {
    if (!MapButton::OnClick(ignoreBlock) || !CanBeOpened() || isOpened == State::Opened) return false;
    // There is one panel, and the dimming comes too late to keep a quick second tap from another chest.
    if (TreasureChestController::instance->TreasureChestOpened) return false;
    // Set before the routine starts, so a second tap during the 0.35 s before the overlay is
    // refused. The controller reads the id and the treasure from the chest stored below until its
    // own Hide clears it.
    isOpened = State::Opened;
    TreasureChestController::instance->TreasureChestOpened = this;
    idleParticles->SetActive(false);
    readyParticles->SetActive(false);
    StartRoutine(Open());
    return true;
}

Routine TreasureChest::Open() {
    clickParticles->SetActive(true);
    co_await Seconds(TAP_SECONDS);
    TreasureChestController::instance->ShowOverlay();
    MapUIController::Current()->HideMenu();

    // From here on UpdateChest returns at once; a drag would otherwise reset the scale that Fly is
    // changing.
    inOpeningAnim = true;
    SetInForeground(true);
    // Whole in front of the camera, and from then on, as it no longer goes away.
    if (const Ref<FadeBranch> fade = Object()->Get<FadeBranch>()) fade->opacity = 1;
    // The new parent comes before the flight, as Fly works in local coordinates and the target is
    // the container's origin.
    Object()->SetParent(Scenes::Find("TreasureChestContainer"));
    animator->SetEnabled(true);
    // Fly compares shares of the flight, not seconds, so the time is divided by travelTime: with 2
    // s, 0.1 s is a share of 0.05.
    co_await Fly({}, {}, TAKE_OFF_SECONDS / travelTime, [this] { animator->Play("idle_transition"); });

    animator->Play("cofre_anim_open");
    const Ref<Chest> creatures = Object()->GetInChildren<Chest>();
    Schedule("ShowElements",
             creatures && creatures->enableFlurriks ? showElementsWithFlurriksDelay : showElementsDelay);
    Messenger::Broadcast(events::OpenTreasureChest);
    PlayUISound(&SoundManager::chestOpens);
    co_await Seconds(LID_SECONDS);
    if (!IsLowestQuality()) openParticles->SetActive(true);
    co_await Seconds(GLEAM_SECONDS);
    OpenedElements->SetActive(true);
}

Routine TreasureChest::ShowElements() {
    TreasureChestController::instance->AnimElements(treasure->elements);
    Messenger::Broadcast(events::TreasureChestOpened);
    // Two elements give 2 * 0.3 + 1 = 1.6 s before the panel. The size also counts elements that
    // AnimElements leaves out of the slots.
    co_await Seconds(static_cast<float>(treasure->elements.size()) * SECONDS_PER_ELEMENT + PANEL_DELAY);
    TreasureChestController::instance->Show();
}

void TreasureChest::Hide() {
    const Ref<TreasureChestController> panel = TreasureChestController::instance;
    panel->Hide();
    panel->HideShine();
    StartRoutine(FlyBack());
    panel->HideOverlay();
    MapUIController::Current()->ShowMenu();
    OpenedElements->SetActive(false);
    // The chest still cannot be opened again, as Collect has set its preference and CanBeOpened
    // refuses a collected chest.
    isOpened = State::Locked;
}

Routine TreasureChest::FlyBack() {
    SetInForeground(false);
    // The saved position and rotation are local to the old parent, so it has to be back before the
    // flight.
    Object()->SetParent(originalParent);
    for (const Ref<ParticleSystem>& effect : openParticles->GetAllInChildren<ParticleSystem>()) effect->Stop();
    co_await Fly(originalPos, originalRotation, NEARLY_HOME, [] { Messenger::Broadcast(events::TreasureChestHidden); });
    openParticles->SetActive(false);
    animator->Play("idle_open");
}

Routine TreasureChest::Fly(Vec3 position, Quat rotation, float at, std::function<void()> midway) {
    PlayUISound(&SoundManager::chestTravels);
    SceneObject& chest = *Object();
    float elapsed = 0;
    // The steps multiply: after frames at 0.1, 0.2 and 0.3, what remains of the way is 0.9 * 0.8 *
    // 0.7 = 0.504, so about half is covered in 30% of the time. The last pass has progress 1 and
    // lands on the target, and a travelTime of 0 or less gets there in one frame.
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        progress = travelTime > 0 ? Clamp01(elapsed / travelTime) : 1;
        // Each step starts from the last, so the chest darts off and then settles.
        chest.SetLocalPosition(Lerp(chest.LocalPosition(), position, progress));
        chest.SetLocalScale(Lerp(chest.LocalScale(), Vec3(1), progress));
        chest.SetLocalRotation(Slerp(chest.LocalRotation(), rotation, progress));
        if (midway && progress > at) std::exchange(midway, nullptr)();
    }
}

void TreasureChest::SetInForeground(bool inForeground) {
    for (const Ref<Renderer>& piece : boxChestRenderer->Object()->GetAllInChildren<Renderer>(Search::All)) {
        piece->sortingLayer = inForeground ? SortingLayer::Foreground : SortingLayer::Default;
        piece->sortingOrder = inForeground ? 1 : 0;
    }
}

}  // namespace glint
