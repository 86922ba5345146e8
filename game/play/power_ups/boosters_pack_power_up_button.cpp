/*
 * Turns one use of the button into tiles that fly to the normal balls waiting in the cannon. A
 * press selects the pack and, if it can open, opens it at once from OPENING_POINT. OnTap then
 * shuffles the kinds, starts one FlyTile routine per target and reports the use, which deselects
 * and charges through PowerUpButton. Each routine counts itself in animationsPending, and while
 * that is above zero no press or tap opens the pack again.
 */
#include "play/power_ups/boosters_pack_power_up_button.h"

#include "core/bus/messenger.h"
#include "core/levels/level.h"
#include "core/sound/game_sounds.h"
#include "elements/board.h"
#include "elements/boosters/booster_object.h"
#include "elements/events.h"
#include "engine/animation/tween.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/button.h"
#include "flight/balls/ball.h"
#include "flight/cannon/ball_pool.h"
#include "flight/cannon/cannon.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "play/modes/game_mode.h"
#include "play/tricks/tile_to_booster.h"

namespace glint {
namespace {

const Vec3 OPENING_POINT{0, 10.14f, 0};
constexpr float ARRIVAL_DISTANCE = 0.025f, LONGEST_STEP = 0.4f;
constexpr float FLASH_INTENSITY = 0.2f, FLASH_SECONDS = 0.3f;

/// From the front of the queue.
std::vector<Vec3> NormalBallPlaces() {
    std::vector<Vec3> places;
    // Without a game controller there are no places, so CanBeUsed answers false instead of
    // reaching for a cannon.
    if (!GameController::instance) return places;
    for (const Ref<SceneObject>& ball : GameController::instance->cannon->pool->GetBalls()) {
        if (ball && ball->Get<Ball>()->type == BallType::NORMAL) places.push_back(ball->Position());
    }
    return places;
}

std::vector<Booster> Shuffled(std::vector<Booster> boosters) {
    const int count = static_cast<int>(boosters.size());
    for (int i = 0; i < count; ++i) std::swap(boosters[i], boosters[Random::Range(i, count)]);
    return boosters;
}

bool LevelTeachesAPack() {
    const Level& levels = *Level::Instance();
    const Tutorials tutorial = levels.GetTutorialByLevel(levels.SelectedLevel().codifiedIndex);
    return tutorial == Tutorials::FIRE_BALL_POWERUP || tutorial == Tutorials::BOOSTERS_PACK;
}

}  // namespace

void BoostersPackPowerUpButton::Describe(TypeBuilder<BoostersPackPowerUpButton>& type) {
    using Self = BoostersPackPowerUpButton;
    type.Extends<PowerUpButton>()
        .Field("tileToBooster", &Self::tileToBooster)
        .Field("explosionCurve", &Self::explosionCurve)
        .Field("dampingCurve", &Self::dampingCurve)
        .Field("attractionDelay", &Self::attractionDelay)
        .Field("board", &Self::board)
        .Required("particles", &Self::particles);
}
GLINT_COMPONENT(BoostersPackPowerUpButton);
GLINT_COMPONENT(FireballPowerupButton);

void BoostersPackPowerUpButton::OnStart() {
    using Self = BoostersPackPowerUpButton;
    PowerUpButton::OnStart();
    Messenger::AddListener(events::Tap, this, &Self::OnTap);
    Messenger::AddListener(events::BoosterCandidateAvailable, this, &Self::Refresh);
    Messenger::AddListener(events::RemainingBallsUpdated, this, &Self::Refresh);
}

bool BoostersPackPowerUpButton::CanBeUsed() { return !NormalBallPlaces().empty(); }

std::vector<Booster> BoostersPackPowerUpButton::LoadBoosterTypes() const {
    return {Booster::growingBall, Booster::fireBall, Booster::doubleBall, Booster::scoreMultBall};
}

void BoostersPackPowerUpButton::Refresh() {
    PowerUpButton::Refresh();
    // A locked pack tells when it unlocks, whatever would keep an unlocked one from opening now.
    button->interactable =
        !IsAvailable() || (!blockedByTutorial && !GameMode::GameWon() && animationsPending == 0 && CanBeUsed());
}

void BoostersPackPowerUpButton::PowerUpSelected() {
    PowerUpButton::PowerUpSelected();
    // The base call has already set `active`, so an unlocked pack that cannot open now stays
    // selected, and a later Tap event tries again from its own point.
    if (!IsAvailable() || animationsPending > 0 || !CanBeUsed()) return;
    ScaleUp();
    button->interactable = false;
    OnTap(OPENING_POINT);
}

void BoostersPackPowerUpButton::OnTap(const Vec3& point) {
    if (!active || animationsPending > 0) return;
    if (CanBeUsed()) {
        // The order matters when fewer normal balls wait than there are kinds: AnimateTiles takes
        // the kinds from the front, so the shuffle decides which ones are dropped.
        AnimateTiles(Shuffled(LoadBoosterTypes()), {Vec2(point), 0});
    } else {
        // No ball is left to turn, so the use is still completed below, but OnPowerUpUsed will
        // take nothing from the stock for it.
        freeOneUse = true;
    }
    StartRoutine(FlashBoard());
    // Must come before OnPowerUpUsed: that calls Deactivate, which in a level that teaches a pack
    // returns early until this is set and would leave the pack selected.
    overrideTutorial = true;
    OnPowerUpUsed(powerUpType);
}

void BoostersPackPowerUpButton::Deactivate() {
    if (LevelTeachesAPack() && !overrideTutorial) return;
    Messenger::Broadcast(events::CannonLoseFocus, false);
    ScaleDown();
    PowerUpButton::Deactivate();
}

void BoostersPackPowerUpButton::AnimateTiles(const std::vector<Booster>& boosters, const Vec3& origin) {
    const std::vector<Vec3> targets = NormalBallPlaces();
    // Each tile needs a ball of its own. Four kinds and three normal balls give three tiles, sent
    // out at 0, -120 and -240 degrees; with no balls the loop never runs, so the division by
    // `count` is never reached.
    const int count = static_cast<int>(std::min(boosters.size(), targets.size()));
    for (int i = 0; i < count; ++i) {
        const Vec2 direction = Rotated({0, 1}, static_cast<float>(-i * (360 / count)));
        // A level's starting boosters come this way too, whether or not the bar is on show.
        tileToBooster->StartRoutine(FlyTile(boosters[i], origin, direction, targets[i]));
    }
    Instantiate(particles, origin, Euler(90, 0, 0));
    Board::PlaySound(&GameSounds::boostersPackPowerUp);
}

// The parameters are taken by value, since the routine runs on over many frames, after the lists
// in AnimateTiles are gone.
Routine BoostersPackPowerUpButton::FlyTile(Booster booster, Vec3 origin, Vec2 direction, Vec3 target) {
    const Ref<SceneObject> tile = tileToBooster->CreateBoosterTile(nullptr, booster, false);
    tile->SetPosition(origin);
    tile->Get<Collider>()->SetEnabled(false);
    tile->Get<BoosterObject>()->trail->SetActive(true);
    ++animationsPending;

    for (float time = 0; glm::distance(tile->Position(), target) > ARRIVAL_DISTANCE; time += Time::Delta()) {
        Vec3 position = tile->Position();
        if (time < explosionCurve.EndTime()) position += Vec3(direction, 0) * explosionCurve.Evaluate(time) / 100.f;
        // Before `attractionDelay` has passed, the curve is read at a negative time: with a delay
        // of 1, it is read at -0.75 when `time` is 0.25. Once the pull is 1, a tile 2 units away
        // moves 0.4 in a frame, and one 0.1 away lands exactly on its ball.
        const float pull = 1 - dampingCurve.Evaluate(time - attractionDelay);
        tile->SetPosition(
            MoveTowards(position, target, std::min(glm::distance(position, target), LONGEST_STEP) * pull));
        co_await EndOfFrame();
    }

    tileToBooster->Deliver(nullptr, Cannon::GetBallType(booster));
    Destroy(tile);
    // The last tile to land refreshes the button, which was kept from being pressed while tiles
    // were in the air.
    if (--animationsPending == 0) Refresh();
}

Routine BoostersPackPowerUpButton::FlashBoard() {
    const Ref<Renderer> glow = board->Get<Renderer>();
    // Holds `glow` by value, because the tween goes on calling this after FlashBoard has returned.
    // Halfway the intensity is 0.1, and at the end the renderer is switched off.
    const auto fade = [glow](float t) {
        glow->OwnMaterial()->SetFloat("_Glow_Intensity", Lerp(FLASH_INTENSITY, 0, t));
        glow->SetEnabled(t < 1);
    };
    return Tween(FLASH_SECONDS, fade);
}

}  // namespace glint
