/*
 * Runs the dialog for the next road block. Show copies the block and starts two routines: one
 * counts the wait down, the other moves the bar and flowers from what the player last saw to the
 * present share. Both draw through SetProgress, and animatingFlowers keeps the countdown off the
 * bar until the catch-up is done. Unlocking is free once the wait is over and costs coins before
 * that, and both ways end in SetRoadblockUnlocked. The number of flowers seen is kept in the
 * preferences between openings and returns to 0 when the gate opens.
 */
#include "map/roadblocks/roadblock_popover.h"

#include "core/analytics/analytics_manager.h"
#include "core/bus/messenger.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "economy/store/in_apps_manager.h"
#include "engine/animation/tween.h"
#include "engine/host/log.h"
#include "engine/host/preferences.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "map/events.h"
#include "map/map_controller.h"
#include "map/roadblocks/flowers_senders.h"
#include "map/roadblocks/growing_flower.h"
#include "map/roadblocks/roadblock_wait.h"
#include "ui/dialogs/ui_controller.h"

namespace glint {
namespace {

constexpr const char* STORE_ITEM = "unlockRoadblock";
constexpr const char* FLOWERS_KEY = "FlowersCompletedPreviously";
/// Flower i grows while the wait goes from STAGE_BOUNDS[i] to the next.
constexpr float STAGE_BOUNDS[] = {0, 0.33f, 0.66f, 1};
// STAGE_BOUNDS needs one entry more than this, and the dialog's stages array exactly this many.
constexpr int STAGES = 3;
// Ticks are much shorter than a second, so the labels change soon after the clock does.
constexpr float CATCH_UP_SECONDS = 1.5f, TICK_SECONDS = 0.05f;
/// The bar never looks empty.
constexpr float LEAST_FILL = 0.025f;

// Counts the grown flowers: a share of 0.5 gives 1, 0.7 gives 2, and 3 takes the whole wait.
int StagesCompletedAt(float share) {
    return share >= 1 ? 3 : share > STAGE_BOUNDS[2] ? 2 : share > STAGE_BOUNDS[1] ? 1 : 0;
}

}  // namespace

void RoadblockPopover::Stage::Describe(TypeBuilder<Stage>& type) {
    type.Required("flower", &Stage::flower)
        .Required("particleNormal", &Stage::particleNormal)
        .Required("particleWin", &Stage::particleWin)
        .Required("flowerSender", &Stage::flowerSender);
}

void RoadblockPopover::Describe(TypeBuilder<RoadblockPopover>& type) {
    using Self = RoadblockPopover;
    type.Extends<Popover>()
        .Required("hours", &Self::hours)
        .Required("minutes", &Self::minutes)
        .Required("seconds", &Self::seconds)
        .Field("stages", &Self::stages)
        .Required("timeSlider", &Self::timeSlider)
        .Required("waitingButtonsParent", &Self::waitingButtonsParent)
        .Required("finishedButtonsParent", &Self::finishedButtonsParent)
        .Required("closeButton", &Self::closeButton)
        .Field("fbButton", &Self::fbButton)
        .Required("priceText", &Self::priceText)
        .Method("CloseRoadblockPopover", &Self::CloseRoadblockPopover)
        .Method("UnlockRoadblockButtonClicked", &Self::UnlockRoadblockButtonClicked)
        .Method("AskFlowersButtonClicked", &Self::AskFlowersButtonClicked);
}
GLINT_COMPONENT(RoadblockPopover);

// The clamp keeps a stored number usable as an index into STAGE_BOUNDS, whose last index is 3.
int RoadblockPopover::FlowersCompletedPreviously() { return std::clamp(Preferences::GetInt(FLOWERS_KEY), 0, STAGES); }
void RoadblockPopover::SetFlowersCompletedPreviously(int flowers) { Preferences::SetInt(FLOWERS_KEY, flowers); }

void RoadblockPopover::Show() {
    // A copy, so the countdown and the unlocking stay with one block while the dialog is open.
    _roadblock = *MapController::NextRoadblock();
    roadblockWaitTime = RoadblockWait::SecondsLeft(_roadblock);
    Popover::Show();
    // Set before the countdown starts, or its first tick would move the bar to the end of the
    // catch-up.
    animatingFlowers = true;
    StartRoutine(CountDown());
    StartRoutine(AnimateFlowers(WaitedShare()));
    priceText->text = std::to_string(InAppsManager::Instance()->GetVirtualInAppPrice(STORE_ITEM, false));
    if (fbButton) fbButton->SetActive(false);
}

void RoadblockPopover::ShowWithFlowersSenders(const std::optional<std::vector<std::string>>& senders) {
    // Read before Show, whose catch-up overwrites the number when it finishes.
    const int seen = FlowersCompletedPreviously();
    Show();
    for (int stage = 1; stage <= STAGES; ++stage) {
        // Credits just the flowers that finished growing since the last look: with 1 seen and a
        // share of 0.7, stage 2 alone gets a sender.
        if (senders && stage > seen && stage <= StagesCompletedAt(WaitedShare())) ActivateFlowerSender(*senders, stage);
        // Brings back the marks of senders recorded at earlier openings.
        if (!FlowersSenders::GetIdByPlace(_roadblock.id, stage).empty())
            stages[stage - 1].flowerSender->SetActive(true);
    }
}

// Takes the first sender who has no entry at this gate yet. Since Add records the choice, the next
// stage passes on to another friend, and nobody is credited with two flowers here.
void RoadblockPopover::ActivateFlowerSender(const std::vector<std::string>& senders, int stage) {
    if (stage == STAGES) destroyOnDisable = true;
    const auto sender = std::ranges::find_if(
        senders, [this](const std::string& id) { return !FlowersSenders::ContainsId(_roadblock.id, id); });
    if (sender == senders.end() || sender->empty()) return;
    stages[stage - 1].flowerSender->SetActive(true);
    if (MapController::IsUserInRoadblock()) FlowersSenders::Add(_roadblock.id, stage, *sender);
}

void RoadblockPopover::Hide() {
    Popover::Hide();
    // Cuts the catch-up short as well. The seen count is written at its end, so an interrupted
    // catch-up plays again from the same flower next time.
    StopAllRoutines();
    for (const Stage& stage : stages) {
        stage.particleNormal->SetActive(false);
        stage.particleWin->SetActive(false);
    }
}

void RoadblockPopover::OnFrame() {
    if (BackPressed()) CloseRoadblockPopover();
}

float RoadblockPopover::WaitedShare() const {
    // Gives exactly 1 however long ago the wait ended.
    if (roadblockWaitTime <= 0) return 1;
    // Runs from the full wait down to 0: with 9000 of 36000 seconds left the share is 0.75.
    return InverseLerp(static_cast<float>(RoadblockWait::TotalSeconds(_roadblock)), 0,
                       static_cast<float>(roadblockWaitTime));
}

Routine RoadblockPopover::CountDown() {
    while (roadblockWaitTime > 0) {
        // Asks the clock anew at each tick instead of subtracting, so late ticks add up to no
        // error.
        roadblockWaitTime = RoadblockWait::SecondsLeft(_roadblock);
        ShowTimeLeft();
        if (!animatingFlowers) SetProgress(WaitedShare());
        co_await Seconds(TICK_SECONDS);
    }
    // When the wait was already over at opening, the loop did not run and this is the first time
    // the labels are written.
    ShowTimeLeft();
    waitingButtonsParent->SetActive(false);
    finishedButtonsParent->SetActive(true);
    closeButton->SetActive(false);
}

void RoadblockPopover::ShowTimeLeft() {
    // The time left can be below zero by now. Hours are not wrapped into days: 90061 seconds show
    // as 25, 1 and 1.
    const int left = std::max(roadblockWaitTime, 0);
    hours->text = std::to_string(left / 3600);
    minutes->text = std::to_string(left / 60 % 60);
    seconds->text = std::to_string(left % 60);
}

void RoadblockPopover::SetProgress(float share) {
    progress = share;
    timeSlider->SetValue(Lerp(LEAST_FILL, 1, share));
    SetFlowersState(share);
}

void RoadblockPopover::SetFlowersState(float share) {
    for (int i = 0; i < STAGES; ++i) {
        // Each flower has its own stretch of the wait: at a share of 0.5 the second is at 0.17 /
        // 0.33, about half grown.
        const float growth = InverseLerp(STAGE_BOUNDS[i], STAGE_BOUNDS[i + 1], share);
        stages[i].flower->SetGrowth(growth);
        // A flower with its catch-up particles on does not get the normal ones too.
        if (growth >= 1 && !stages[i].particleWin->IsSelfActive()) stages[i].particleNormal->SetActive(true);
    }
}

Routine RoadblockPopover::AnimateFlowers(float target) {
    const int seen = FlowersCompletedPreviously();
    const float skipped = static_cast<float>(seen) / STAGES;
    // The more flowers were seen, the shorter the catch-up: 1.5 seconds with none, 1 second with
    // one, and no time with all three.
    co_await Tween(CATCH_UP_SECONDS * (1 - skipped), [=, this](float elapsed) {
        SetProgress(Lerp(STAGE_BOUNDS[seen], target, Lerp(skipped, 1, elapsed)));
        const int growing = StagesCompletedAt(progress);
        // Lights the flower now growing, leaving out those seen before. At a share of 1 the count
        // is 3, which is no index into stages.
        if (growing >= seen && growing < STAGES) stages[growing].particleWin->SetActive(true);
    });
    // The wait may have ended meanwhile, and the countdown with it.
    SetProgress(WaitedShare());
    // Counts by the target the animation ran to, not by the present share. Zero is not written.
    if (const int completed = StagesCompletedAt(target)) SetFlowersCompletedPreviously(completed);
    // From here on the countdown moves the bar.
    animatingFlowers = false;
}

void RoadblockPopover::CloseRoadblockPopover() {
    UIController::PopoverAction(
        false, [this] { Hide(); }, UISound::CANCEL);
}

void RoadblockPopover::UnlockRoadblockButtonClicked() {
    if (!hiding)
        UIController::PopoverAction(
            false, [this] { UnlockRoadblock(); }, UISound::CLICK);
}

void RoadblockPopover::UnlockRoadblock() {
    if (roadblockWaitTime <= 0) return SetRoadblockUnlocked();
    // Sets the flag and tests its old value in one step, so a call that comes while a purchase
    // runs is turned away.
    if (std::exchange(purchaseInProgress, true))
        return Log::Warning("Se está intentando comprar el roadblock y hay una petición anterior no resuelta.");

    const auto purchaseDone = [self = Ref(this)](const std::string&) {
        if (self && !self->hiding) self->SetRoadblockUnlocked();
        const auto [number, branch] = Level::Instance()->selectedLevelIndex;
        AnalyticsManager::Instance()->PaidUnlockSocialGate(Level::Instance()->GetLevel(number + 1, branch));
    };
    const auto purchaseFailed = [] { Log::Info("<color=yellow>Compra de roadblock cancelada.</color>"); };
    InAppsManager::context() = "main_map_store";
    InAppsManager::Instance()->BuyWithVirtualCoin(STORE_ITEM, purchaseDone, purchaseFailed, true, true);
    // A coin purchase is settled by now, also one refused for too few coins, which runs neither action.
    purchaseInProgress = false;
}

// The common end of the free and the paid way. Unlock changes the record without saving it, so the
// save follows, and both come before the broadcast so that listeners find the gate open. The seen
// count is reset because it is one number for all gates.
void RoadblockPopover::SetRoadblockUnlocked() {
    RoadblockWait::Unlock(_roadblock);
    SaveManager::Instance()->SaveUser();
    SetFlowersCompletedPreviously(0);
    Messenger::Broadcast(events::RoadblockUnlocked);
    Hide();
}

}  // namespace glint
