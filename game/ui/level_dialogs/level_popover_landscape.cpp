/*
 * Presents the outcome of a level, and shares its dialog with the offer of more balls that may
 * come before. `Show` runs once and branches into a win or a loss. An animated win is a chain: the
 * `ShowScore` routine counts the points up, drops stars as thresholds are passed and holds the
 * animator back meanwhile, while methods registered by name carry the later stages. At the lowest
 * quality the final score and stars are set at once and the dialog just fades in. `_alreadyShown`
 * marks the point after which offers are refused and the back key closes the dialog.
 */
#include "ui/level_dialogs/level_popover_landscape.h"

#include "core/bus/messenger.h"
#include "core/levels/level.h"
#include "core/localization/localization.h"
#include "core/quality/quality_benchmark.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/host/preferences.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "map/leaderboard/leaderboard_ui.h"
#include "platform/recording/replay_kit.h"
#include "play/controller/game_controller.h"
#include "play/events.h"
#include "play/modes/game_mode.h"
#include "play/scoring/score_manager.h"
#include "ui/dialogs/ui_sounds.h"
#include "ui/level_dialogs/buy_balls_selector.h"
#include "ui/level_dialogs/continue_balls_deal.h"
#include "ui/screen/game_ui_controller.h"
#include "ui/screen/goal_container.h"
#include "ui/screen/score_container.h"
#include "ui/screen/selected_level.h"

namespace glint {
namespace {

constexpr float STAR_TILT = 11.15f;
// A star appears at 2.2 times its size and shrinks to 1 in this time.
constexpr float STAR_DROP_SCALE = 2.2f, STAR_DROP_SECONDS = 0.35f;
constexpr float SECONDS_BEFORE_COUNT = 1, COUNT_SECONDS = 2.4f, SECONDS_BEFORE_BONUS = 1;
/// So far into the count the animator is held, lest it bring on the buttons too early.
constexpr float SECONDS_TO_HOLD_ANIMATOR = 1.2f;
constexpr Rect SCORE_ANCHORS{{0.28f, 0}, {0.74f, 0.61f}};
// The delay leaves time for a new offer to cancel the decline.
constexpr float SECONDS_TO_DECLINE = 0.5f;
constexpr int LAST_LEVEL = 105;

// Stored in the player's preferences; another key would bring the explanation up again for those
// who have seen it.
constexpr const char* RECORDING_EXPLAINED_KEY = "ReplayKitTutorial";
constexpr Vec3 ROOM_FOR_SHARE_BUTTON{0, 62, 0};

std::string Translated(const std::string& key) { return Localization::Instance()->Get(key); }

// Starts or stops the looping sound of the count. Stopping is also done from the buttons and on
// destruction, where no count need be running.
void SoundTheCount(bool counting) {
    const Ref<SoundManager> hub = SoundManager::Instance();
    if (hub) counting ? hub->PlayFxLoopSound(hub->fillingScore) : hub->StopFxLoopSound();
}

}  // namespace

// "CloseContinueButtonClicked" is also scheduled and cancelled by name, so its spelling must match
// in those places too.
void LevelPopoverLandscape::Describe(TypeBuilder<LevelPopoverLandscape>& type) {
    using Self = LevelPopoverLandscape;
    type.Extends<LevelPopover>()
        .Required("continueButton", &Self::continueButton)
        .Required("retryButton", &Self::retryButton)
        .Required("closeContinueButton", &Self::closeContinueButton)
        .Required("buyBallsButton", &Self::buyBallsButton)
        .Required("continueText", &Self::continueText)
        .Required("winMessage", &Self::winMessage)
        .Required("loseMessage", &Self::loseMessage)
        .Required("continueMessage", &Self::continueMessage)
        .Required("mainScore", &Self::mainScore)
        .Required("destinationScore", &Self::destinationScore)
        .Required("bonusScoreCounter", &Self::bonusScoreCounter)
        .Required("bonusLabel", &Self::bonusLabel)
        .Required("normalLabel", &Self::normalLabel)
        .Field("starFillCurve", &Self::starFillCurve)
        .Required("numBalls", &Self::numBalls)
        .Required("cost", &Self::cost)
        .Required("continueDiscount", &Self::continueDiscount)
        .Required("continueNormalPrice", &Self::continueNormalPrice)
        .Required("selectBalls", &Self::selectBalls)
        .Required("continueDeal", &Self::continueDeal)
        .Required("goalsLeft", &Self::goalsLeft)
        .Required("flurriksRender", &Self::flurriksRender)
        .Required("ornaments", &Self::ornaments)
        .Required("emblem", &Self::emblem)
        .Required("replayKitButton", &Self::replayKitButton)
        .Method("ContinueButtonClicked", &Self::ContinueButtonClicked)
        .Method("RetryButtonClicked", &Self::RetryButtonClicked)
        .Method("CloseButtonClicked", &Self::CloseButtonClicked)
        .Method("InviteButtonClicked", &Self::InviteButtonClicked)
        .Method("BuyBallsButtonClicked", &Self::BuyBallsButtonClicked)
        .Method("CloseContinueButtonClicked", &Self::CloseContinueButtonClicked)
        .Method("TransferScore", &Self::TransferScore)
        .Method("ShowWinPanel", &Self::ShowWinPanel)
        .Method("PlayWinContinueAnimation", &Self::PlayWinContinueAnimation);
}
GLINT_COMPONENT(LevelPopoverLandscape);

void LevelPopoverLandscape::Init() {
    if (initialized) return;
    LevelPopover::Init();
    levelName->text = selected_level::Title();
    ornaments->SetActive(!selected_level::IsLevelZero());
    emblem->SetActive(selected_level::IsLevelZero());
    // Relies on the scene's nesting: the animator sits on the first child of the render's first
    // child.
    _flurriksAnimator = flurriksRender->Child(0)->Child(0)->Get<Animator>();
    // The base `Init` has already deactivated the object; this message is what opens it for an
    // offer.
    Messenger::AddListener(events::ShowMoreBallsPopUp, this, &LevelPopoverLandscape::OnShowMoreBallsPopUp);
    Messenger::AddListener(events::MoreBallsChanged, this, &LevelPopoverLandscape::OnMoreBallsChanged);
}

// Destruction can cut `ShowScore` short before it reaches its own stop, and the loop would play
// on.
void LevelPopoverLandscape::OnDestroy() { SoundTheCount(false); }

void LevelPopoverLandscape::OnFrame() {
    if (!TakeBackKey()) return;
    // After the outcome the key closes at once. Before it, the key declines the offer, after a
    // delay.
    if (_alreadyShown) return CloseButtonClicked();
    Schedule("CloseContinueButtonClicked", SECONDS_TO_DECLINE);
}

// Puts the offer's widgets away only once the dialog is out of sight, so they do not vanish during
// the exit.
void LevelPopoverLandscape::OnHidden() {
    ShowOfferWidgets(false);
    goalsLeft->SetActive(false);
    LevelPopover::OnHidden();
}

void LevelPopoverLandscape::Show(bool levelWon, int numStars, LoseType loseType) {
    // Also makes `OnShowMoreBallsPopUp` ignore offers from here on.
    if (std::exchange(_alreadyShown, true)) return;
    // An offer that was still open has been overtaken by the outcome.
    moreBallsExclusive = true;
    // An earlier offer may have left the panel unfolded, so it is flattened again for this
    // entrance.
    if (IsAnimated()) panelParent->SetLocalScale({1, 0, 1});
    Open();
    ShowOfferWidgets(false);
    continueButton->SetActive(true);
    if (levelWon) {
        ShowWin(numStars);
    } else {
        loseMessage->text = Translated(Level::Instance()->GetLoseDescription(loseType));
        ShowLosePanel();
    }
    if (GameController::instance->recording) ShowRecording(levelWon);
}

void LevelPopoverLandscape::ShowWin(int numStars) {
    if (leaderboard) leaderboard->LoadEndLevelLeaderboard();
    showPlayAnimator = true;
    starEmpty1->Object()->SetLocalEuler({0, 0, STAR_TILT});
    starEmpty3->Object()->SetLocalEuler({0, 0, -STAR_TILT});
    for (const Ref<SceneObject>& star : Stars()) {
        star->SetActive(true);
        // The star objects are active but their pictures are off; `CheckStars` turns each on as
        // its threshold is reached.
        star->Child(0)->Get<Image>()->SetEnabled(false);
    }
    goalsLeft->SetActive(false);
    destinationScore->Object()->Parent()->SetActive(true);
    continueText->text = Translated("to_continue");
    retryButton->SetActive(!selected_level::IsLevelZero());
    winMessage->Object()->SetActive(true);
    winMessage->text = Translated(Level::GetWinDescription(numStars));

    const Ref<ScoreManager> scoring = GameController::instance->scoreManager;
    // Without animation there is no separate bonus count, so the bonus is treated as 0 and the
    // full score is shown directly.
    const int bonus = IsAnimated() ? scoring->bonusScore : 0;
    (bonus != 0 ? normalLabel : bonusLabel)->Object()->SetActive(false);
    bonusScoreCounter->text = bonus != 0 ? fmt::format("+{}", bonus) : "";
    // The animated path leaves here; the routine sets texts and stars as it goes.
    if (IsAnimated()) {
        StartRoutine(ShowScore(scoring->Score(), bonus));
        return;
    }
    mainScore->text = std::to_string(scoring->Score());
    // The score is written first, so the label is complete when it is moved to its final place.
    TransferScore();
    CheckStars(scoring->Score());
    FadeIn();
    ShowFlurriks("Continue");
}

void LevelPopoverLandscape::ShowLosePanel() {
    continueText->text = Translated("try_again");
    loseMessage->Object()->SetActive(true);
    ShowGoalsLeft();
    IsAnimated() ? TriggerShow() : FadeIn();
    // At the lowest quality the figures stand still, so a pose is taken from the looping state
    // instead of the start of the reaction.
    ShowFlurriks(IsAnimated() ? "Lose" : "LoseLoop");
}

void LevelPopoverLandscape::ShowGoalsLeft() {
    goalsLeft->SetActive(true);
    goalsLeft->GetInChildren<GoalContainer>()->SetGoal();
}

void LevelPopoverLandscape::ShowFlurriks(std::string_view state) {
    flurriksRender->SetActive(true);
    _flurriksAnimator->Play(state);
    // Speed 0 freezes the figures in the state just chosen.
    _flurriksAnimator->speed = IsAnimated() ? 1 : 0;
}

void LevelPopoverLandscape::ShowRecording(bool levelWon) {
    // Adds to the current position, so it must run once per dialog, which the guard in `Show`
    // ensures.
    flurriksRender->SetLocalPosition(flurriksRender->LocalPosition() + ROOM_FOR_SHARE_BUTTON);
    if (levelWon) flurriksRender->SetLocalScale(0.9f);
    replayKitButton->SetActive(true);
    if (const auto recorder = GameController::instance->replayKitController) recorder->StopRecording();
    // The explanation is given once; the stored 1 suppresses it from then on.
    if (Preferences::GetInt(RECORDING_EXPLAINED_KEY) != 0) return;
    GameUIController::Current()->ShowReplayKitTutorialPopover(levelWon ? 2.3f : 1);
    Preferences::SetInt(RECORDING_EXPLAINED_KEY, 1);
}

// Counts the score up in at most two stretches that together take `COUNT_SECONDS`. With a score of
// 10000 and a bonus of 2500, 7500 points are counted in 1.8 seconds, then after a pause the other
// 2500 in 0.6.
Routine LevelPopoverLandscape::ShowScore(int score, int bonusScore) {
    const Ref<ScoreContainer> bar = GameController::instance->scoreManager->scoreContainer;
    const std::vector<int>& thresholds = Level::Instance()->SelectedLevel().scores;
    _animator->SetEnabled(true);
    _animator->SetTrigger(bonusScore != 0 ? "Bonus" : "NonBonus");
    mainScore->text.clear();
    co_await Seconds(SECONDS_BEFORE_COUNT);

    // The score before the bonus takes its share of the time, paced by the stars; the bonus is counted on from there
    // after a rest, so that the number only ever grows and the "+" only ever shrinks.
    const int earned = std::max(score - bonusScore, 0);
    // A score of 0 would divide by zero; it gets no time, and the loop is skipped.
    const float earnedSeconds = score > 0 ? COUNT_SECONDS * static_cast<float>(earned) / static_cast<float>(score) : 0;
    bar->SetScore(earned);
    SoundTheCount(true);
    for (float elapsed = 0; elapsed < earnedSeconds; elapsed += Time::Delta()) {
        ShowCount(CalculateAdjustedScore(earned, thresholds, starFillCurve, elapsed, earnedSeconds));
        if (elapsed > SECONDS_TO_HOLD_ANIMATOR) _animator->speed = 0;
        co_await NextFrame();
    }
    // The last frame falls short of the full time, so the exact number is set here.
    ShowCount(earned);
    SoundTheCount(false);

    if (bonusScore != 0) {
        // A short first stretch may never have reached the hold: with a quarter of the score
        // earned it lasts 0.6 seconds, under the 1.2 needed.
        _animator->speed = 0;
        co_await Seconds(SECONDS_BEFORE_BONUS);
        PlayUISound(&SoundManager::bonusScoreAppear);
        SoundTheCount(true);
        bar->SetScore(score);
        const float bonusSeconds = COUNT_SECONDS - earnedSeconds;
        for (float elapsed = 0; elapsed < bonusSeconds; elapsed += Time::Delta()) {
            // The remainder is taken from the number shown, so the two always add up to the score.
            // Halfway from 7500 to 10000 the display reads 8750 and "+1250".
            const int left =
                score -
                ShowCount(earned + static_cast<int>(static_cast<float>(score - earned) * (elapsed / bonusSeconds)));
            bonusScoreCounter->text = left > 0 ? fmt::format("+{}", left) : "";
            co_await NextFrame();
        }
        bonusLabel->text = bonusScoreCounter->text = "";
        SoundTheCount(false);
    }
    ShowCount(score);
    // Lets the animator go on from where it was held; without this the later stages would not
    // come.
    _animator->speed = 1;
}

// Writes through the member each time, because `TransferScore` can replace the label during a
// count. Returns the number so that the bonus loop can work out what is left.
int LevelPopoverLandscape::ShowCount(int shown) {
    mainScore->text = std::to_string(shown);
    CheckStars(shown);
    return shown;
}

// Maps elapsed time to points, one eased stretch per star, then a linear one for points beyond the
// third. Needs three thresholds in rising order.
int LevelPopoverLandscape::CalculateAdjustedScore(int finalScore, const std::vector<int>& thresholds,
                                                  const Curve& easing, float elapsedTime, float duration) {
    if (elapsedTime <= 0) return 0;
    if (finalScore <= 0 || elapsedTime >= duration) return finalScore;
    const auto total = static_cast<float>(finalScore);
    const float surplus = std::max(total - static_cast<float>(thresholds.at(2)), 0.f);
    // Points past the third star are given less time than their share. For 10000 with a third
    // threshold of 7500, the surplus is 2500, its root factor 0.5 and the paced total 8750. The
    // third star then falls at 7500 / 8750, about 86% of the time, and the last quarter of the
    // points takes 14%.
    const float pacedTotal = total - surplus * std::sqrt(surplus / total);

    float from = 0, start = 0;
    for (int star = 0; star < 3; ++star) {
        // A threshold above the score is cut to it. With 3000 points and thresholds of 2000 and
        // 4000, the second stretch ends at 3000, exactly when the time is up.
        const float to = std::min(total, static_cast<float>(thresholds[star]));
        const float end = duration * to / pacedTotal;
        if (elapsedTime <= end) {
            // Easing starts afresh for each star, and the unclamped blend follows a curve that
            // leaves the range 0 to 1.
            return static_cast<int>(LerpUnclamped(from, to, easing.Evaluate(InverseLerp(start, end, elapsedTime))));
        }
        from = to;
        start = end;
    }
    return static_cast<int>(Lerp(from, total, InverseLerp(start, duration, elapsedTime)));
}

// Called for every number shown, so it has to bear repetition: a picture is simply enabled again,
// while the drop and its sound happen once.
void LevelPopoverLandscape::CheckStars(int score) {
    const std::vector<int>& thresholds = Level::Instance()->SelectedLevel().scores;
    for (int i = 2; i >= 0; --i) {
        if (score < thresholds[i]) continue;
        const Ref<SceneObject> picture = Stars()[i]->Child(0), particles = Stars()[i]->Child(1);
        picture->Get<Image>()->SetEnabled(true);
        // Active particles mark a star that has already dropped, so they must be inactive in the
        // scene at the start. At the lowest quality the picture alone is enough.
        if (particles->IsSelfActive() || !IsAnimated()) continue;
        particles->SetActive(true);
        picture->SetLocalScale(STAR_DROP_SCALE);
        StartRoutine(ScaleTo(picture, Vec3(1), STAR_DROP_SECONDS, Ease::OutBack));
        if (const Ref<SoundManager> hub = SoundManager::Instance()) hub->PlayOneShot(hub->starCollectedPopover.at(i));
    }
}

// Moves the score by copying its label under the destination's parent and destroying the old one.
void LevelPopoverLandscape::TransferScore() {
    if (!GameMode::GameWon()) return;
    const Ref<SceneObject> copy = Instantiate(mainScore->Object(), destinationScore->Object()->Parent());
    // The member points to the copy before the old label goes, so a count in progress carries on
    // in the new one.
    Destroy(std::exchange(mainScore, copy->Get<Label>())->Object());
    copy->SetLocalScale(1);
    mainScore->GetWidget()->SetAnchors(SCORE_ANCHORS.min, SCORE_ANCHORS.max);
    // Zero offsets make the label fill its anchors: from 28% to 74% of the parent's width and the
    // lower 61% of its height.
    mainScore->GetWidget()->SetOffsets({}, {});
}

void LevelPopoverLandscape::ShowWinPanel() {
    flurriksRender->SetActive(false);
    TriggerShow();
    // Replaces the text that `ShowWin` set, for this one level.
    if (Level::Instance()->GetSelectedLevelNumber() == LAST_LEVEL) continueText->text = Translated("continue");
}

// Without a win the figures are hidden instead, and no benchmark is started.
void LevelPopoverLandscape::PlayWinContinueAnimation() {
    if (!GameMode::GameWon()) return flurriksRender->SetActive(false);
    ShowFlurriks("Win");
    QualityBenchmark::Instance()->StartBenchmark("Win");
}

// The button can be pressed in the middle of the count, so the loop is stopped before control
// passes on. The two handlers below do the same.
void LevelPopoverLandscape::ContinueButtonClicked() {
    SoundTheCount(false);
    GameUIController::Current()->ContinueButtonClicked();
}

void LevelPopoverLandscape::RetryButtonClicked() {
    SoundTheCount(false);
    GameUIController::Current()->Retry();
}

void LevelPopoverLandscape::CloseButtonClicked() {
    SoundTheCount(false);
    GameUIController::Current()->CloseLevelFinishedButtonClicked();
}

}  // namespace glint
