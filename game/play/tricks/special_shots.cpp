/*
 * Follows each ball from its entry into play to its end and turns its hits and its time in play
 * into recognised tricks. Bus events drive it: a ball in the scene opens a record in
 * `currentSpecialShots`, a hit updates that record and then runs the checks, and a conversion
 * hands the record to the new ball. The trick that depends on time in play alone is left to a
 * clock routine, which runs while there are records. The checks end in `Recognise`, which uses up
 * the ball's flag for the trick, then scores or rewards it and announces it.
 */
#include "play/tricks/special_shots.h"

#include "core/bus/messenger.h"
#include "core/events.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "elements/candidates/powerup_candidate.h"
#include "elements/events.h"
#include "elements/gadgets/level_limit_object.h"
#include "elements/holes/hole_limit_object.h"
#include "elements/undo/caretaker.h"
#include "engine/host/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/ball.h"
#include "flight/cannon/cannon.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "play/events.h"
#include "play/modes/game_mode.h"
#include "play/tricks/tile_to_booster.h"

namespace glint {
namespace {

using enum SpecialShot;

// The length at which a slide is added to `GameController::slides`. It is separate from
// `hitsSuperSlide`, which is 10 by default: a slide of 7 pieces is counted there but makes no
// trick.
constexpr int PIECES_OF_A_SLIDE = 6;
// Seconds between two looks at the time in play, so that trick can come about this much late.
constexpr float CLOCK_TICK = 0.1f;

// With a booster the trick is rewarded through `TileToBooster`; without one its score is broadcast
// instead.
struct Trick {
    const char* title;
    Booster booster = Booster::none;
};

/// In the order of `SpecialShot`.
constexpr Trick TRICKS[] = {
    {"COLOSSAL BALL", Booster::growingBall},
    {"SCORE MULTIPLIER", Booster::scoreMultBall},
    {"WALL TO WALL", Booster::fireBall},
    {"CRACK THE CEILING", Booster::doubleBall},
    {"COLOR DASH"},
    {"SUPER SLIDE"},
    {"LONG SHOT"},
    {"RIMSHOT MASTER"},
};

// The enumerator is the index and is not checked, so a new `SpecialShot` needs its row at the same
// position in `TRICKS`.
const Trick& TrickOf(SpecialShot shot) { return TRICKS[static_cast<int>(shot)]; }

}  // namespace

void SpecialShots::SpecialShotsProgress::OnObjectHit(Ref<CollisionableObject> element) {
    lastCollisionableObj = element;
    // The first hit starts the measuring. With `lastHitTime` still at 0, `CheckLongShot` would
    // take the whole clock reading for the gap between two hits.
    if (!std::exchange(lastHitTimeInitialized, true)) lastHitTime = Time::PreciseNow();
    ++bouncesCounter;

    // The wall flags are set and not cleared by later hits, so the two walls may come in either
    // order with other hits between them.
    if (const auto side = element.As<LevelLimitObject>()) {
        leftWallHit |= side->limit == LevelLimitObject::Limit::leftWall;
        rightWallHit |= side->limit == LevelLimitObject::Limit::rightWall;
        if (side->limit == LevelLimitObject::Limit::ceil) ++ceilHitsCounter;
    } else if (element.As<HoleLimitObject>()) {
        ++rimshotMasterCounter;
    }
    // A goal counts if it differs from the goal hit before it: goals A, A, B, A give 1, 1, 2, 3.
    // Other objects leave `lastHitGoal` alone, so A, a wall and A again count once.
    if (element->isGoal && std::exchange(lastHitGoal, element) != element) ++colorDashCounter;
    FollowSlide(element);
}

// Counts adjoining curved pieces touched one after another, in both directions: A, B, C, B gives
// 1, 2, 3, 4. A curved piece that does not adjoin the last one starts again at 1, and an object
// without a curve sets 0.
void SpecialShots::SpecialShotsProgress::FollowSlide(Ref<CollisionableObject> element) {
    const auto previous = std::exchange(previousCollisionableObj, element->curve ? element : nullptr);
    // A second hit on the same piece neither lengthens the slide nor breaks it.
    if (element == previous) return;
    if (!element->curve || !previous || (previous->Previous() != element && previous->Next() != element)) {
        superSlideCounter = element->curve ? 1 : 0;
        slideCounted = false;
    } else if (++superSlideCounter >= PIECES_OF_A_SLIDE && !std::exchange(slideCounted, true)) {
        ++GameController::instance->slides;
    }
}

// `Reset` brings back the fields declared here. The balls' records and the count in `specialShots`
// are not among them, so a reset leaves those as they are.
void SpecialShots::Describe(TypeBuilder<SpecialShots>& type) {
    using Self = SpecialShots;
    type.Field("hitsScoreMultiplier", &Self::hitsScoreMultiplier)
        .Field("hitsCrackCeiling", &Self::hitsCrackCeiling)
        .Field("hitsColorDash", &Self::hitsColorDash)
        .Field("hitsSuperSlide", &Self::hitsSuperSlide)
        .Field("hitsRimshotMaster", &Self::hitsRimshotMaster)
        .Field("timeLongShot", &Self::timeLongShot)
        .Field("timeColossalBall", &Self::timeColossalBall)
        .Field("enableSpecialShots", &Self::enableSpecialShots)
        .Field("enableBroadcasting", &Self::enableBroadcasting)
        .Field("logs", &Self::logs)
        .Field("tileToBooster", &Self::tileToBooster)
        .Method("TestSpecialShot", &Self::TestSpecialShot);
}
GLINT_COMPONENT(SpecialShots);

// Takes the defaults from a newly made component, so the numbers need to stand only in the class
// definition. The copy covers `tileToBooster` too, hence that link is put aside first and set
// again at the end.
void SpecialShots::Reset() {
    const Ref<TileToBooster> kept = tileToBooster;
    const Ref<SceneObject> scratch = SceneObject::Create("Defaults");
    CopyDeclaredFields(*scratch->Add<SpecialShots>());
    DestroyNow(scratch);
    tileToBooster = kept;
}

void SpecialShots::OnStart() {
    using Self = SpecialShots;
    Originator::OnStart();
    // When switched off, nothing is subscribed and no ball gets a record; turning the switch on
    // later does not subscribe anything by itself.
    if (!enableSpecialShots) return Log::Warning("Special shots are disabled.");
    if (!tileToBooster) tileToBooster = Object()->GetOrAdd<TileToBooster>();
    if (!tileToBooster) Log::Error("{}: a TileToBooster component is required.", Object()->Name());

    Trace("<color=green>SpecialShots Subscriptions</color>");
    Messenger::AddListener(events::LevelLoaded, this, &Self::OnLevelLoaded);
    Messenger::AddListener(events::BallInScene, this, &Self::OnBallInScene);
    Messenger::AddListener(events::ObjectHit, this, &Self::OnObjectHit);
    Messenger::AddListener(events::BallConverted, this, &Self::OnBallConverted);
    // The three endings of a ball share `OnBallEnd`, and the lambdas drop the arguments it does
    // not take. A second ending for the same ball does nothing, as its record is already erased.
    Messenger::AddListener(events::BallInTheHole, this, [this](Ref<Hole>, Ref<Ball> ball) { OnBallEnd(ball); });
    Messenger::AddListener(events::BallInTheBox, this, &Self::OnBallEnd);
    Messenger::AddListener(events::BallDied, this, [this](Ref<Ball> ball, bool) { OnBallEnd(ball); });
    Messenger::AddListener(events::GameWon, this, &Self::OnGameWon);
    Messenger::AddListener(events::PausePhysics, this, &Self::OnPausePhysics);
}

void SpecialShots::OnLevelLoaded(Ref<Camera>) {
    // Done once: another load event would append to the list again and raise the count that
    // `Announce` sends.
    Messenger::RemoveListener(events::LevelLoaded, this, &SpecialShots::OnLevelLoaded);
    for (const auto& candidate : Scenes::FindAll<PowerupCandidate>()) boosterCandidates.push_back(candidate->Object());
    if (boosterCandidates.empty()) {
        Log::Warning("{}: No se han definido candidatos a booster en el nivel.", Object()->Name());
    }
    Trace(fmt::format("Booster Candidates: {}", boosterCandidates.size()));
}

void SpecialShots::OnBallInScene(Ref<SceneObject> ballObject) {
    SpecialShotsProgress progress;
    progress.startTime = Time::PreciseNow();
    currentSpecialShots[ballObject->Get<Ball>()] = progress;
    // The clock routine ends when it finds no records, so a new ball may have to start it again.
    // The test keeps a second one from running beside it.
    if (!_clock.IsRunning()) _clock = StartRoutine(CheckTimeInGame());
}

void SpecialShots::OnObjectHit(Ref<CollisionableObject> element, Ref<Ball> ball) {
    if (GameMode::GameWon()) return;
    if ((!ball || !element) && logs == LogsLevel::all) {
        Log::Warning("ball null: {}, objectHit null {}", !ball, !element);
    }
    // `operator[]` below would create a record for an unknown ball, so a hit by a ball that is not
    // followed has to stop here.
    if (!ball || !element || !currentSpecialShots.contains(ball)) return;
    currentSpecialShots[ball].OnObjectHit(element);
    CheckSpecialShots(ball);
}

// The record moves over whole, so the new ball keeps the counts, the time in play and the tricks
// already made: converted after 15 bounces, it needs 5 more for the default 20. With no new ball
// the record is lost, because `extract` has already taken it out.
void SpecialShots::OnBallConverted(Ref<Ball> oldBall, Ref<Ball> newBall) {
    if (!oldBall) return Trace("<color=orange>SpecialShots OnBallConverted oldBall is null.</color>");
    auto record = currentSpecialShots.extract(oldBall);
    if (!record) return;
    Trace("<color=orange>SpecialShots OnBallConverted</color>");
    if (!newBall) return Log::Warning("newBall is null");
    currentSpecialShots[newBall] = record.mapped();
}

void SpecialShots::OnBallEnd(Ref<Ball> ball) {
    if (currentSpecialShots.erase(ball) > 0) Trace("<color=green>SpecialShots OnBallEnd</color>");
}

// With no ball followed, the other handlers have nothing left to do.
void SpecialShots::OnGameWon() {
    Messenger::RemoveListener(events::BallInScene, this, &SpecialShots::OnBallInScene);
    Messenger::RemoveListener(events::ObjectHit, this, &SpecialShots::OnObjectHit);
    currentSpecialShots.clear();
}

// Leaves the pause out of the time in play. Paused at 100 and resumed at 105, a ball that started
// at 90 is moved to 95 and is still 10 seconds old. One that entered at 103, during the pause, is
// moved by 2 to 105 and has age 0.
void SpecialShots::OnPausePhysics(bool pause) {
    if (std::exchange(gamePaused, pause) == pause) return;
    const double now = Time::PreciseNow();
    if (pause) {
        pauseTime = now;
        return;
    }
    for (auto& [ball, progress] : currentSpecialShots)
        progress.startTime += now - std::max(pauseTime, progress.startTime);
}

Routine SpecialShots::CheckTimeInGame() {
    while (!currentSpecialShots.empty()) {
        co_await Seconds(CLOCK_TICK);
        // Start times are moved on at the resume, so until then the ages would include the pause.
        if (gamePaused) continue;
        // Drops the records whose ball no longer exists, so that the loop below does not hand on
        // an empty reference.
        std::erase_if(currentSpecialShots, [](const auto& record) { return !record.first; });
        for (auto& [ball, progress] : currentSpecialShots) {
            if (Time::PreciseNow() - progress.startTime >= timeColossalBall) CheckColossalBall(ball, progress);
        }
    }
}

// One hit can complete several tricks, and this order is then the order in which they are scored
// and queued. `at` needs the record to exist, which `OnObjectHit` has checked.
void SpecialShots::CheckSpecialShots(Ref<Ball> ball) {
    SpecialShotsProgress& progress = currentSpecialShots.at(ball);
    CheckScoreMultiplier(ball, progress);
    CheckWallToWall(ball, progress);
    CheckCrackTheCeiling(ball, progress);
    CheckColorDash(ball, progress);
    CheckSuperSlide(ball, progress);
    CheckLongShot(ball, progress);
    CheckRimshotMaster(ball, progress);
}

void SpecialShots::CheckScoreMultiplier(Ref<Ball> ball, SpecialShotsProgress& progress) {
    if (progress.bouncesCounter < hitsScoreMultiplier) return;
    Recognise(scoreMultiplier, progress.scoreMultiplierEnable, ball, progress);
}

void SpecialShots::CheckWallToWall(Ref<Ball> ball, SpecialShotsProgress& progress) {
    if (progress.leftWallHit && progress.rightWallHit) Recognise(wallToWall, progress.wallToWallEnable, ball, progress);
}

void SpecialShots::CheckCrackTheCeiling(Ref<Ball> ball, SpecialShotsProgress& progress) {
    if (progress.ceilHitsCounter < hitsCrackCeiling) return;
    Recognise(crackTheCeiling, progress.crackTheCeilingEnable, ball, progress);
}

void SpecialShots::CheckColorDash(Ref<Ball> ball, SpecialShotsProgress& progress) {
    if (progress.colorDashCounter >= hitsColorDash) Recognise(colorDash, progress.colorDashEnable, ball, progress);
}

// Looks at the present slide only: two separate slides of 6 pieces do not add up to the default
// 10.
void SpecialShots::CheckSuperSlide(Ref<Ball> ball, SpecialShotsProgress& progress) {
    if (progress.superSlideCounter >= hitsSuperSlide) Recognise(superSlide, progress.superSlideEnable, ball, progress);
}

// The time is stored at each hit, even after the trick is made, so the gap is between neighbouring
// hits. Hits at 10, 11.5 and 14 give 1.5 and 2.5, and the second reaches the default 2.
void SpecialShots::CheckLongShot(Ref<Ball> ball, SpecialShotsProgress& progress) {
    const double now = Time::PreciseNow();
    if (now - std::exchange(progress.lastHitTime, now) < timeLongShot) return;
    Recognise(longShot, progress.longShotEnable, ball, progress);
}

void SpecialShots::CheckRimshotMaster(Ref<Ball> ball, SpecialShotsProgress& progress) {
    if (progress.rimshotMasterCounter < hitsRimshotMaster) return;
    Recognise(rimshotMaster, progress.rimshotMasterEnable, ball, progress);
}

void SpecialShots::CheckColossalBall(Ref<Ball> ball, SpecialShotsProgress& progress) {
    Recognise(bouncyBall, progress.colossalEnable, ball, progress);
}

// The checks stay true after their threshold is passed, so they call this again on later hits or
// ticks; `enabled`, a flag inside the ball's record, lets only the first call through.
void SpecialShots::Recognise(SpecialShot shot, bool& enabled, Ref<Ball> ball, const SpecialShotsProgress& progress) {
    if (!std::exchange(enabled, false)) return;
    const Trick& trick = TrickOf(shot);
    if (logs != LogsLevel::none) Log::Info("<color=green>SpecialShots: {}</color>", trick.title);
    if (trick.booster == Booster::none && progress.lastCollisionableObj) {
        Messenger::Broadcast(events::ScoredSpecialShot, progress.lastCollisionableObj->Object()->Position(), shot);
    }
    // The rimshot has no booster, so `ManageSpecialShot` merely counts it and returns.
    if (trick.booster != Booster::none || shot == rimshotMaster) ManageSpecialShot(ball, shot);
    if (enableBroadcasting) Announce(shot, ball);
}

void SpecialShots::Announce(SpecialShot shot, Ref<Ball> ball) const {
    const auto announce = [&](Event<Ref<Ball>, int, int> event) {
        Messenger::Broadcast(event, ball, static_cast<int>(shot), static_cast<int>(boosterCandidates.size()));
    };
    switch (shot) {
        case bouncyBall: return announce(events::BouncyBall);
        case scoreMultiplier: return announce(events::ScoreMultiplier);
        case wallToWall: return announce(events::WallToWall);
        case crackTheCeiling: return announce(events::CrackTheCeiling);
        case colorDash: return Messenger::Broadcast(events::ColorDash);
        case superSlide: return Messenger::Broadcast(events::SuperSlide);
        case longShot: return Messenger::Broadcast(events::LongShot);
        case rimshotMaster: return announce(events::RimshotMaster);
    }
}

// The count goes up before the conditions, so a trick whose booster is locked is counted as well.
// `ball` may be null, as it is from `TestSpecialShot`.
void SpecialShots::ManageSpecialShot(Ref<Ball> ball, SpecialShot shot) {
    ++specialShots;
    const Booster booster = TrickOf(shot).booster;
    if (booster == Booster::none || !Level::Instance()->IsBoosterUnlocked(booster, SaveManager::User().MaxLevel()))
        return;
    if (GameController::instance->cannon->RemainingBalls() > 0) tileToBooster->AddSpecialShot(ball, shot, booster);
}

// The records are not brought back by an undo: `RestoreFromMemento` clears them, and a ball is
// followed again only after it is reported in the scene.
void SpecialShots::OnSaveToMemento(Ref<Caretaker> caretaker) {
    if (Object()->IsSelfActive()) caretaker->AddMemento(this);
}

void SpecialShots::Trace(std::string_view message) const {
    if (logs == LogsLevel::all) Log::Info(message);
}

}  // namespace glint
