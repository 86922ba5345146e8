/*
 * Moves the troupe to its resting depth, turns it as it runs and sends it off when the game ends.
 * `OnStart` chooses when the move happens: after the troupe's own tutorial, at once, or after
 * `repositionTime`. From then on `OnFrame` derives the turn from the reference that the animator
 * moves, and a win and a loss both end in the same exit trigger.
 */
#include "play/effects/game_flurriks.h"

#include <algorithm>
#include "core/bus/messenger.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/type_builder.h"
#include "flight/events.h"
#include "play/events.h"

namespace glint {

namespace {

constexpr float RESTING_DEPTH = 7.62f;
/// The ends of the run, in the reference's local x.
constexpr float RUN_START = 1.07f, RUN_END = -1.25f;

/// These need the foreground for themselves from the start.
bool TakesTheStage(Tutorials tutorial) {
    using enum Tutorials;
    constexpr Tutorials STAGED[]{INTRO,      UNDO,          SUPER_AIM,        TORCH,       HEART,
                                 HOLES,      BLIZZARD,      GROWING_BALL,     DOUBLE_BALL, FIRE_BALL,
                                 SHOCK_WAVE, BOOSTERS_PACK, FIRE_BALL_POWERUP};
    return std::ranges::count(STAGED, tutorial) > 0;
}

void Play(const ClipPtr& clip) {
    if (const auto hub = SoundManager::Instance()) hub->PlayOneShot(clip, 1, 0);
}

}  // namespace

void GameFlurriks::Describe(TypeBuilder<GameFlurriks>& type) {
    using Self = GameFlurriks;
    // `OnStart` schedules "RepoositionInZ" by this very string, so the two spellings must change
    // together.
    type.Field("renderers", &Self::renderers)
        .Field("colliders", &Self::colliders)
        .Required("rotationReference", &Self::rotationReference)
        .Field("rotationXPerspective", &Self::rotationXPerspective)
        .Field("rotationYPerspective", &Self::rotationYPerspective)
        .Field("repositionTime", &Self::repositionTime)
        .Field("appearSound", &Self::appearSound)
        .Required("flurriksRunning", &Self::flurriksRunning)
        .Method("RepoositionInZ", &Self::RepoositionInZ)
        .Method("PlayAppearSound", &Self::PlayAppearSound)
        .Method("PlayRunSoundLeftToRight", &Self::PlayRunSoundLeftToRight)
        .Method("PlayRunSoundRightToLeft", &Self::PlayRunSoundRightToLeft);
}
GLINT_COMPONENT(GameFlurriks);

void GameFlurriks::OnStart() {
    flurriksAnimator = Get<Animator>();
    Messenger::AddListener(events::GameWon, this, &GameFlurriks::OnGameWon);
    Messenger::AddListener(events::GameLost, this, &GameFlurriks::OnGameLost);

    const LevelData& level = Level::Instance()->SelectedLevel();
    const Tutorials tutorial = Level::Instance()->GetTutorialByLevel(level.codifiedIndex);
    // A missing entry reads as 0 and counts as not yet introduced. On other branches the tutorial
    // is not awaited, even if the level number maps to it.
    const bool beingIntroduced = tutorial == Tutorials::FLURRIKS && level.branch == LevelIndex::MAIN_PATH &&
                                 SaveManager::User().GetIntProgressPref("FlurriksTutorial", 0) == 0;
    if (beingIntroduced) {
        // Nothing is scheduled in this case: the troupe keeps its depth until the broadcast comes.
        Messenger::AddListener(events::FlurriksTutorialFinished, this, &GameFlurriks::OnFlurriksTutorialFinished);
    } else if (TakesTheStage(tutorial)) {
        RepoositionInZ();
    } else {
        Schedule("RepoositionInZ", repositionTime);
    }
}

void GameFlurriks::OnFlurriksTutorialFinished() {
    // The introduction ends once, so later broadcasts no longer reach the troupe.
    Messenger::RemoveListener(events::FlurriksTutorialFinished, this, &GameFlurriks::OnFlurriksTutorialFinished);
    RepoositionInZ();
}

// Only the depth is replaced; x and y stay as they are at the moment of the call.
void GameFlurriks::RepoositionInZ() { Object()->SetLocalPosition({Vec2(Object()->LocalPosition()), RESTING_DEPTH}); }

void GameFlurriks::OnFrame() {
    // While the animator is off the reference is not being run, and the last rotation stays.
    if (!flurriksAnimator->IsEnabled()) return;
    // The run starts at the larger x, so `along` grows as x falls. With a turn of 8 degrees, x =
    // 1.07 gives 0 and 188 degrees, x = -0.09 gives 0.5 and 180, and x = -1.25 gives 1 and 172.
    const float along = InverseLerp(RUN_START, RUN_END, rotationReference->LocalPosition().x);
    const float yRotation = 180 + Lerp(rotationYPerspective, -rotationYPerspective, along);
    Object()->SetLocalEuler({rotationXPerspective, yRotation, 0});
}

// The string must match a trigger of the animator. `OnGameLost` comes through here too.
void GameFlurriks::OnGameWon() const { flurriksAnimator->SetTrigger("Salida"); }

void GameFlurriks::PlayAppearSound() const { Play(appearSound); }

void GameFlurriks::PlayRunSoundLeftToRight() const { Play(flurriksRunning.at(0)); }

void GameFlurriks::PlayRunSoundRightToLeft() const { Play(flurriksRunning.at(1)); }

}  // namespace glint
