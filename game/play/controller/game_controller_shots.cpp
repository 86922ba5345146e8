// The cycle of a turn: firing, keeping count of the balls, and what is offered when the cannon is empty.
#include <algorithm>

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "core/rules/business_rules.h"
#include "core/sound/game_sounds.h"
#include "core/sound/sound_manager.h"
#include "economy/lives/lives_system.h"
#include "elements/base/collisionable_object.h"
#include "elements/base/illuminable_object.h"
#include "elements/board.h"
#include "elements/bodies/pin_pivot.h"
#include "elements/events.h"
#include "elements/holes/hole.h"
#include "elements/melting/flame_drop.h"
#include "elements/melting/meltable.h"
#include "elements/undo/caretaker.h"
#include "engine/host/preferences.h"
#include "engine/render/text/world_text.h"
#include "engine/scene/scenes.h"
#include "flight/balls/ball.h"
#include "flight/cannon/ball_pool.h"
#include "flight/cannon/cannon.h"
#include "flight/cannon/trajectory_drawer.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "play/effects/goal_glow.h"
#include "play/events.h"
#include "play/modes/game_mode.h"
#include "play/power_ups/power_ups_manager.h"
#include "play/scoring/score_manager.h"
#include "play/tricks/special_shots.h"
#include "play/tricks/tile_to_booster.h"
#include "ui/screen/game_ui_controller.h"

namespace glint {

namespace {

// Three pivots start to glow after 6, 6.1 and 6.2 seconds.
constexpr float PIVOT_GLOW_DELAY = 6, PIVOT_GLOW_STAGGER = 0.1f;
constexpr float OUT_OF_BALLS_RECHECK = 0.5f;

/// The creatures are charged by `consumeFlurriks` instead, as they are sometimes free.
bool IsChargedAtFirstShot(PowerUpType powerUp) {
    using enum PowerUpType;
    // Decides what `PayForTheAttempt` takes from the inventory; other kinds among the starting
    // power-ups are passed over there.
    return powerUp == SUPER_AIM || powerUp == GROWING_BALL_PRE_LEVEL || powerUp == DOUBLE_BALL_PRE_LEVEL ||
           powerUp == FIREBALL_PRE_LEVEL;
}

void TakeFromInventory(PowerUpType powerUp) { PowerUpsManager::Instance()->AddPowerUp(powerUp, -1); }

/// Where fire or a blast can still reach a goal after the last ball has gone.
bool CanBeWonWithoutBalls(LevelType type) {
    using enum LevelType;
    return type != BUILD_A_SCULPTURE && type != HOLES && type != PAINT && type != SCORE;
}

bool IsThereSomethingBurning() {
    return std::ranges::any_of(Scenes::FindAll<Meltable>(), [](Ref<Meltable> piece) { return piece->isBurning; });
}

bool IsThereSomethingExploding() {
    return std::ranges::any_of(Scenes::FindAll<BombArea>(), [](Ref<BombArea> bomb) { return bomb->IsExploding(); });
}

// Takes the focus from the cannon while the offer is open. `Continue` gives it back after adding
// the balls.
void OfferMoreBalls() {
    Messenger::Broadcast(events::ShowMoreBallsPopUp);
    Messenger::Broadcast(events::CannonLoseFocus, true);
}

}  // namespace

// One key per level. `PayForTheAttempt` raises the count under it and `Win` deletes it.
std::string GameController::TriesKey() { return "Tries_" + std::to_string(SelectedLevel().codifiedIndex); }

int GameController::Tries() const { return Preferences::GetInt(TriesKey()); }

// A turn lasts from a shot with no ball in play until the last ball has gone, so a second shot
// while the first ball is still flying belongs to the same turn.
void GameController::OnShoot() {
    if (GameWon || GameLost || undoInProgress || numBallsAlive >= MAX_BALLS_IN_SCENE) return;
    // Must be read before `Shoot`, which raises the count.
    const bool firstOfTurn = numBallsAlive == 0;
    // The ball that it takes is counted in play at once.
    if (!cannon->Shoot()) return;
    // After the shot has succeeded, so a refused one costs neither a life nor a power-up.
    if (firstBall) PayForTheAttempt();
    if (firstOfTurn) BeginTurn();
}

// `numBallsAlive` mirrors the size of `_ballsInPlay` and is set together with it. A ball reported
// twice is counted once.
void GameController::CountInPlay(Ref<Ball> ball) {
    if (!ball || std::ranges::find(_ballsInPlay, ball) != _ballsInPlay.end()) return;
    _ballsInPlay.push_back(ball);
    numBallsAlive = static_cast<int>(_ballsInPlay.size());
}

// The result tells the callers whether the ball had really played; for one still in the queue it
// is false.
bool GameController::CountOutOfPlay(Ref<Ball> ball) {
    const bool wasInPlay = std::erase(_ballsInPlay, ball) > 0;
    numBallsAlive = static_cast<int>(_ballsInPlay.size());
    return wasInPlay;
}

// Charges the attempt at its first shot, so leaving a level before that is free. `SaveProgress`
// returns the life after a win.
void GameController::PayForTheAttempt() {
    Preferences::SetInt(TriesKey(), Tries() + 1);
    firstBall = false;
    LivesSystem::Instance()->LoseLive();

    PlaySession& session = Session();
    // The charge flag is cleared as it is read, so the creatures are paid for once even if further
    // attempts follow in the same session.
    if (session.playWithFlurriks && std::exchange(session.consumeFlurriks, false)) {
        TakeFromInventory(PowerUpType::FLURRIKS);
    }
    for (const PowerUpType powerUp : session.startingPowerUps) {
        if (IsChargedAtFirstShot(powerUp)) TakeFromInventory(powerUp);
    }
    // Comes last so that one save covers the life and the whole inventory.
    SaveManager::Instance()->SaveUser();
}

void GameController::BeginTurn() {
    // Records the state of the board for an undo. The list cleared next then gathers the places
    // where the balls of this turn died.
    _caretaker->SaveMementos();
    ballsToUndo.clear();
    if (const auto hub = SoundManager::Instance()) hub->ResetBouncePitch();
    for (const Ref<GoalGlow>& glow : goalGlows) {
        if (glow) glow->StopGlow();
    }
    StopPinPivotGlow();
}

void GameController::OnBallInScene(Ref<SceneObject> ballObject) {
    const auto ball = ballObject->Get<Ball>();
    // `ballsAlive` is a separate list from `_ballsInPlay` and may hold balls that have not been
    // shot. `numBallsAlive` does not come from it.
    if (ball->mustReturnToPool) ballsAlive.push_back(ball);
}

void GameController::OnBallDuplicated(Ref<Ball>, Ref<Ball> duplicate) { CountInPlay(duplicate); }

void GameController::OnBallConverted(Ref<Ball> oldBall, Ref<Ball> newBall) {
    std::erase(ballsAlive, oldBall);
    // The new ball takes the old one's place in the count, and a queued ball stays uncounted. The
    // count may touch zero in between without ending the turn, as that is decided in `OnBallDied`.
    if (CountOutOfPlay(oldBall)) CountInPlay(newBall);
    OnBallInScene(newBall->Object());
}

void GameController::OnObjectHit(Ref<CollisionableObject> element, Ref<Ball> ball) {
    Messenger::Broadcast(events::Scored, element, ball);
    ++rebounds;
}

void GameController::OnBallInTheBox(Ref<Ball> ball) {
    if (GameWon) return;
    ball->TravelToCannon(cannon->pool->remainingBallsText->Object()->Position(), [this, ball] {
        // The ball is added before this one dies. If it was the last in play, `OnBallDied` then
        // finds one left in the cannon and does not start the check for a loss.
        cannon->AddBall();
        // Keeps the caught ball out of `ballsToUndo`.
        ball->mustReturnToPool = false;
        uIController->ShowExtraBallSign();
        Board::PlaySound(&GameSounds::extraBall);
        ball->Die({});
    });
    ++ballInTheBoxCounter;
}

void GameController::OnBallInTheHole(Ref<Hole> hole, Ref<Ball>) {
    scoreManager->AddScore(ScoreManager::Points("holes", hole->id));
}

// Every ball that leaves play passes here, and the last one closes the turn. With the cannon empty
// too, a won level goes on to its end, and an undecided one is checked for running out of balls.
void GameController::OnBallDied(Ref<Ball> ball, bool normalDeath) {
    std::erase(ballsAlive, ball);
    // Such as the balls still in the queue when the level ends: they never played.
    if (!CountOutOfPlay(ball)) return;
    // A ball that an undo takes back has not ended its turn.
    if (!undoInProgress) gameMode->BallDied(ball);
    if (ball->mustReturnToPool && normalDeath) ballsToUndo.push_back(ball->Object()->Position());
    if (numBallsAlive > 0) return;

    StartGoalGlows();
    StartPinPivotGlowIncremental(PIVOT_GLOW_STAGGER, PIVOT_GLOW_DELAY);
    if (cannon->RemainingBalls() > 0 || undoInProgress || GameLost) return;
    if (GameWon) {
        OnLastBallEnded();
    } else {
        StartRoutine(CheckOutOfBalls());
    }
}

// Looks again every half second while something burning, melting or exploding could still decide
// the level. The types that cannot be won this way skip the wait.
Routine GameController::CheckOutOfBalls() {
    while (CanBeWonWithoutBalls(SelectedLevel().type) && !GameWon && CheckPossibleWin())
        co_await Seconds(OUT_OF_BALLS_RECHECK);
    // An undo may have refilled the cannon in the meantime.
    if (!undoInProgress && numBallsAlive <= 0 && cannon->RemainingBalls() == 0) gameMode->NoMoreBalls();
}

bool GameController::CheckPossibleWin() const {
    return Scenes::FindFirst<FlameDrop>() || IsThereSomethingBurning() || IsThereSomethingExploding() || GameWon;
}

// When a single move would win, an undo is tried first, except on `FLURRIK` levels. Otherwise more
// balls are offered straight away.
void GameController::ShowMoreBallsPopover() {
    if (GameWon || GameLost) return;
    if (SelectedLevel().type != LevelType::FLURRIK && gameMode->CanWinInOneMove()) {
        TryShowUndo();
    } else {
        OfferMoreBalls();
    }
}

void GameController::TryShowUndo() {
    const UndoConfig& rule = AppConfig::Instance()->UndoConfiguration;
    const std::string conditions = rule.conditions.value_or("");
    const bool eligible = conditions.empty() || BusinessRules::Instance()->CheckCondition(conditions);
    // A limit of -1 means no limit. With a limit of 2, counts of 0 and 1 pass and the third
    // request falls back to more balls.
    const bool usedUp = rule.surfacingTimes != -1 && undoSurfacedCount >= rule.surfacingTimes;
    const bool tooLate = extraBallsShown && !rule.afterExtraBalls;
    if (!eligible || usedUp || tooLate) return OfferMoreBalls();

    ++undoSurfacedCount;
    uIController->ShowUndo(OfferMoreBalls);
}

// Declining the offer is what turns an empty cannon into a loss.
void GameController::OnCloseMoreBallsPopUp(bool continuePlaying, int balls, const std::string& moreBallsInApp) {
    if (continuePlaying) {
        StartRoutine(Continue(balls, moreBallsInApp));
    } else {
        Lose(LoseType::NO_MORE_BALLS);
    }
}

// Takes the string by value, as the caller's may be gone by the time a suspended routine resumes.
Routine GameController::Continue(int balls, std::string moreBallsInApp) {
    const Ref<BallPool> queue = cannon->pool;
    queue->AddBalls(balls);
    Messenger::Broadcast(events::CannonLoseFocus, false);
    // The aim line has to match the ball that is now first in the queue.
    if (const auto first = queue->GetFirstBall()) cannon->drawer->ChangeConfig(first->type);

    const std::vector<BallType> kinds = AppConfig::Instance()->ContinuesBoosters.ValueOr(moreBallsInApp, {});
    if (kinds.empty()) co_return;
    // Gives the new balls time to appear before any is replaced: 5 balls at 0.2 seconds apart make
    // one second.
    co_await Seconds(queue->timeBetweenSpawns * static_cast<float>(balls));
    // Stops at the shorter of the two lists, and reads the queue's size anew each time round
    // because replacing works on that same queue.
    for (std::size_t i = 0; i < std::min(kinds.size(), queue->GetBalls().size()); ++i) {
        specialShotsManager->tileToBooster->ReplaceBall(queue->GetBalls()[i]->Get<Ball>(), kinds[i], true);
    }
}

void GameController::StartGoalGlows() {
    for (const Ref<GoalGlow>& glow : goalGlows) {
        if (glow) glow->StartGlow();
    }
}

void GameController::ForceGoalGlow() {
    StartGoalGlows();
    glowForced = true;
}

// `delay` is a copy that grows with each pivot, so the glow runs through them in the order of the
// list.
void GameController::StartPinPivotGlowIncremental(float increment, float delay) {
    for (const Ref<PinPivot>& pivot : pinPivots) {
        pivot->StartGlow(delay);
        delay += increment;
    }
}

void GameController::StopPinPivotGlow() {
    for (const Ref<PinPivot>& pivot : pinPivots) pivot->StopGlow();
}

}  // namespace glint
