// How a level ends: the loss, the win and its celebration, and the stored result.
#include "core/analytics/analytics_manager.h"
#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/config/config_records.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "core/sound/sound_manager.h"
#include "economy/lives/lives_system.h"
#include "engine/audio/audio_source.h"
#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "flight/balls/ball.h"
#include "flight/cannon/cannon.h"
#include "flight/cannon/trajectory_drawer.h"
#include "flight/events.h"
#include "map/map_controller.h"
#include "map/roadblocks/roadblock_wait.h"
#include "play/controller/game_controller.h"
#include "play/events.h"
#include "play/finale/game_win_sequence.h"
#include "play/modes/game_mode.h"
#include "play/scoring/score_manager.h"
#include "ui/screen/game_ui_controller.h"

namespace glint {

namespace {

/// A ball that comes to rest during the celebration cannot hold the level end back for longer than this.
constexpr float WIN_SEQUENCE_LIMIT = 17;
// Leaves the burst of snowflakes time to light them before `ShowLevelFinishedDelayed` looks at the
// flag.
constexpr float LEVEL_END_DELAY = 2;
constexpr int SNOWFLAKE_COUNT = 5;
/// The map teaches side branches with the first two levels of this one.
constexpr int TUTORIAL_BRANCH = 5;

}  // namespace

// A level ends once. `Lose` and `Win` both test both flags, so whichever comes first shuts out the
// other, and a second call of the same one does nothing.
void GameController::Lose(LoseType loseType) {
    if (GameLost || GameWon || GameMode::GameWon()) return;
    // Both flags are set before the broadcast, so a listener that calls back into `Lose` or `Win`
    // is stopped by their guards.
    GameLost = gameMode->gameAlreadyLost = true;
    Analytics(false);
    Messenger::Broadcast(events::GameLost, scoreManager->Score(), gameMode->GetRemainingGoalsPercentage());

    // The life went with the first shot, in `PayForTheAttempt`. Here the count is read but not
    // lowered.
    if (LivesSystem::Instance()->Lives() <= 0) {
        // Reads the counter and resets it in one step, so the next report starts counting from
        // zero.
        const int startsWithTheseLives = std::exchange(AnalyticsManager::Instance()->gameStartCounter, 0);
        Report("out_of_lives", std::to_string(startsWithTheseLives));
    }
    if (const auto hub = SoundManager::Instance()) {
        hub->audioMusic->Stop();
        hub->PlayMusicClip(hub->loseMusicTheme);
    }
    ShowLevelEnd(false, loseType, false);
}

// Stores the win and then either plays out the balls that are left or ends the level at once.
// After a celebration the end comes through `OnLastBallEnded`, the final party or the time limit
// below, and all of them meet in `FinishWonLevel`.
void GameController::Win(Ref<SceneObject> decidingElement, Ref<Ball> decidingBall) {
    if (GameWon || GameLost) return;
    Preferences::DeleteKey(TriesKey());
    // From here `OnShoot` refuses new shots, and `OnBallDied` treats the last ball as the end of
    // the celebration instead of looking for a loss.
    GameWon = true;
    SetTargetFrameRate();
    Report("win", std::to_string(std::exchange(Session().attemptsNeeded, 0)),
           std::to_string(Time::Now() - timingGetPastALevel));
    Messenger::Broadcast(events::GameWon);
    if (const auto hub = SoundManager::Instance()) hub->PlayMusicClip(hub->winMusicTheme);

    if (SelectedLevel().branch == LevelIndex::LEVEL_ZERO_BRANCH) Preferences::SetInt("LevelZeroCompleted", 1);
    if (firstWin) RememberFirstWin();

    if (cannon->RemainingBalls() > 0 || numBallsAlive > 0) {
        // A first save, before the celebration has added its points. `FinishWonLevel` saves again
        // with the final score, and only then come the stars report and `SaveUser`.
        SaveProgress(false);
        Messenger::AddListener(events::Tap, this, &GameController::AccelerateWinSequence);
        gameWinSequence->Play(decidingElement, decidingBall);
        After(WIN_SEQUENCE_LIMIT, [this] {
            // `OnLastBallEnded` clears the waiting state, so this does nothing when the
            // celebration came to its own end in time.
            if (!gameWinSequence->Waiting()) return;
            gameWinSequence->SetWaiting(false);
            FinishWonLevel(false);
        });
    } else {
        FinishWonLevel(false);
    }

    const Ref<TrajectoryDrawer> aimLine = cannon->drawer;
    if (aimLine->superAimParticles) aimLine->superAimParticles->SetActive(false);
    aimLine->HideNoAnim();
    aimLine->draw = false;
}

void GameController::RememberFirstWin() const {
    const LevelData& level = SelectedLevel();
    Preferences::SetInt("LastLevelWon", level.codifiedIndex);
    // A road block's wait begins when the level before it is won.
    const Roadblock* roadblock = MapController::NextRoadblock();
    // Level numbers start at zero. Winning number 10, the eleventh level, starts the wait of a
    // block whose `level` is 12.
    if (roadblock && roadblock->level == level.number + 2) RoadblockWait::StartNow();
}

void GameController::AccelerateWinSequence(const Vec3&) {
    // The first tap removes the listener, so further taps do not speed up the volley again.
    Messenger::RemoveListener(events::Tap, this, &GameController::AccelerateWinSequence);
    cannon->AccelerateShootAll();
}

void GameController::OnGameWinSequenceFinished() {
    // Each ball of the volley counts in play as the cannon takes it.
    cannon->ShootAll();
}

void GameController::OnAllSnowFlakeLighted() {
    // The flag is set at the fifth flake, the tenth and so on: a count going from 4 to 5 sets it,
    // one going from 5 to 6 leaves it alone.
    if (++snowflakesLighted % SNOWFLAKE_COUNT == 0) _allFlakesLighted = true;
}

// Reached from `OnBallDied` when a won level has no ball in play and none in the cannon. The
// scheduled method decides later whether the final party takes over.
void GameController::OnLastBallEnded() {
    if (_levelEndShown) return;
    Schedule("ShowLevelFinishedDelayed", LEVEL_END_DELAY);
    gameWinSequence->SetWaiting(false);
    if (!gameWinSequence->AnimatingFinalParty()) gameWinSequence->BurstSnowflakes();
}

void GameController::ShowLevelFinishedDelayed() {
    // Taking the flag also clears it. If all flakes were lit, the level end is left to
    // `OnFinalPartyEnded`, which adds the bonus first.
    const bool leftToTheFinalParty = std::exchange(_allFlakesLighted, false);
    if (!leftToTheFinalParty) FinishWonLevel(false);
}

void GameController::OnFinalPartyEnded() {
    // Has to come before `FinishWonLevel`, because the saved score and the stars shown are both
    // read from the score manager there.
    scoreManager->AddScore(ScoreManager::Points("misc", "bonus"), true);
    FinishWonLevel(true);
}

// Several paths can lead here for the same win, such as the time limit and the delayed call.
// `_levelEndShown` lets the first through and drops the rest.
void GameController::FinishWonLevel(bool bonus) {
    if (_levelEndShown) return;
    SaveProgress(true);
    ShowLevelEnd(true, LoseType::NO_MORE_BALLS, bonus);
    Analytics(true);
}

void GameController::ShowLevelEnd(bool won, LoseType loseType, bool bonus) {
    _levelEndShown = true;
    uIController->ShowLevelFinished(won, won ? NumStars() : 0, loseType, bonus);
}

void GameController::DestroyAllBalls() {
    // Those out of sight too, such as one inside a portal, or the count of balls in play would never come down.
    for (const Ref<Ball>& ball : Scenes::FindAll<Ball>(Search::All)) ball->Die({});
}

// Rates the score of this attempt, whereas `SaveProgress` rates the best one. A weaker replay can
// thus show fewer stars than are stored.
int GameController::NumStars() const {
    return Level::Instance()->GetStarsByLevelAndScore(SelectedLevel().codifiedIndex, scoreManager->Score());
}

// May run twice for one win. `level` is a reference, so the best score is written into the
// selected level itself, and `saved` makes sure that the life is given back once at most.
void GameController::SaveProgress(bool remote) {
    LevelData& level = SelectedLevel();
    if (level.branch == TUTORIAL_BRANCH && level.number < 2) {
        SaveManager::User().SetIntProgressPref(level.number == 0 ? "BranchesTutorial" : "BranchesTutorial2", 1);
    }

    // A win is always worth one star, so the stored score never falls short of it.
    level.maxScore = std::max({scoreManager->Score(), level.maxScore, level.scores[0]});
    // With a first threshold of 1000, a score of 400 and no earlier result, the stars are worked
    // out from 1000.
    const int stars = Level::Instance()->GetStarsByLevelAndScore(level.codifiedIndex, level.maxScore);
    if (level.branch != LevelIndex::IN_PROGRESS_BRANCH) Level::Instance()->SaveLevelData(stars);

    // The life that the first shot cost.
    if (!std::exchange(saved, true)) LivesSystem::Instance()->AddLives(1);
    if (remote) {
        Report("stars", std::to_string(stars));
        SaveManager::Instance()->SaveUser();
    }
}

void GameController::Report(std::string_view action, std::string_view type, std::string_view message) {
    AnalyticsManager::Instance()->GameAction(Session().playWithFlurriks ? "flurriks" : "no_flurriks", action, type,
                                             message, SelectedLevel().AnalyticsCodifiedIndex(), "");
}

// A win is sent with the balls left in the cannon, a loss with the share of goals still open. The
// counters after that are sent for both.
void GameController::Analytics(bool win) {
    const auto analytics = AnalyticsManager::Instance();
    const LevelData* level = &SelectedLevel();
    if (win) {
        analytics->LevelFinishedSuccess(level, std::to_string(cannon->RemainingBalls()));
    } else {
        analytics->LevelFinishedFail(level, std::to_string(gameMode->GetRemainingGoalsPercentage()));
    }
    analytics->Rebounds(level, std::to_string(rebounds));
    analytics->Slides(level, std::to_string(slides));
    analytics->UsedBoosters(level, std::to_string(usedBoosters));
    analytics->EarnedBoosters(level, std::to_string(earnedBoosters));
    Report("extra_balls", std::to_string(ballInTheBoxCounter));
    Report("powerups_used", std::to_string(powerupsUsed));
}

}  // namespace glint
