// The level-end dialog's offer of more balls.
#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/helpers/strings.h"
#include "core/localization/localization.h"
#include "core/player/save_manager.h"
#include "core/rules/business_rules.h"
#include "economy/store/in_apps_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/host/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "play/controller/game_controller.h"
#include "play/events.h"
#include "play/modes/game_mode.h"
#include "ui/level_dialogs/buy_balls_selector.h"
#include "ui/level_dialogs/continue_balls_deal.h"
#include "ui/level_dialogs/level_popover_landscape.h"
#include "ui/overlay/overlay.h"
#include "ui/screen/selected_level.h"

namespace glint {
namespace {

constexpr float COST_COUNT_SECONDS = 0.2f;
/// The price steps aside for the one that it replaces.
constexpr Vec2 DISCOUNTED_COST_PLACE{20, 0};

// Gives the price in coins of a store item, with or without its deal. Callers decide whether the
// deal holds, usually through `DealApplies`.
int PriceOf(const std::string& item, bool withDeal) {
    return InAppsManager::Instance()->GetVirtualInAppPrice(item, withDeal);
}

void ReportPurchase(const std::string& item) {
    const Ref<GameController> game = GameController::instance;
    const std::string remaining = std::to_string(RoundToInt(game->gameMode->GetRemainingGoalsPercentage()));
    selected_level::ReportAction("soft_fail", remaining, std::to_string(game->powerupsUsed));
    selected_level::ReportAction("use_powerup", item, remaining);
}

}  // namespace

// Opens the dialog as an offer, with the middle pack chosen. Once `Show` has presented the outcome
// of the level, further requests are ignored.
void LevelPopoverLandscape::OnShowMoreBallsPopUp() {
    if (_alreadyShown) return;
    // A back key pressed during the last offer is no answer to this one.
    CancelScheduled("CloseContinueButtonClicked");
    // Both locks are released here, since the answer to the last offer left at least one of them
    // set.
    moreBallsExclusive = buyButtonAlreadyClicked = false;
    GameController::instance->extraBallsShown = true;
    Open();
    ShowOfferWidgets(true);
    numBalls->text = "+3";
    buyBallsButton->interactable = true;
    selectBalls->Reset();
    // Must come before the price, because `DealApplies` looks up the condition of
    // `selectedVirtualInApp`.
    selectedVirtualInApp = BuyBallsSelector::ItemId(selectBalls->Balls(), ballAttempts);
    // Writing the price outright gives the count in `AnimateMoreBallsCost` the same start and end,
    // so a new offer does not count up from the old price.
    cost->text = std::to_string(PriceOf(selectedVirtualInApp, DealApplies()));
    // `Reset` chooses a pack without broadcasting, so the fireball and the deal are refreshed by
    // hand.
    OnMoreBallsChanged();
    ShowGoalsLeft();
    Overlay::Instance()->Show();
    if (!IsAnimated()) return FadeIn();
    _animator->SetEnabled(true);
    CheckShowHighscores();
    _animator->Play("Show");
}

// Switches between two sets of widgets that exclude each other: those of the offer, and the ribbon
// and top fill of the outcome.
void LevelPopoverLandscape::ShowOfferWidgets(bool shown) {
    for (const auto& widget : {closeContinueButton, continueMessage, buyBallsButton->Object(), selectBalls->Object()}) {
        widget->SetActive(shown);
    }
    ribbon->SetActive(!shown);
    if (frameTopFill) frameTopFill->SetActive(!shown);
    ShowFakeCoins(shown);
}

// The holder is looked up by tag on first use and its first child kept. If none is found, nothing
// is shown and the next call looks again.
void LevelPopoverLandscape::ShowFakeCoins(bool shown) {
    if (!fakeCoins) {
        const Ref<SceneObject> holder = Scenes::FindWithTag("FakeCoins");
        if (holder && holder->ChildCount() > 0) fakeCoins = holder->Child(0);
    }
    if (fakeCoins) fakeCoins->SetActive(shown);
}

// Answers the selector's broadcast. The item id is renewed first, as the steps after it all depend
// on it.
void LevelPopoverLandscape::OnMoreBallsChanged() {
    selectedVirtualInApp = BuyBallsSelector::ItemId(selectBalls->Balls(), ballAttempts);
    selectBalls->SetFireballSprite(selectedVirtualInApp);
    CheckContinueBallsDeal();
}

// Asks the business rules whether the selected item's offer condition holds, with the number of
// tries as its only fact.
bool LevelPopoverLandscape::DealApplies() const {
    OrderedMap<std::string, int> facts;
    facts["numLoses"] = GameController::instance->Tries();
    const std::string condition = InAppsManager::Instance()->GetVirtualInAppOfferCondition(selectedVirtualInApp);
    return BusinessRules::Instance()->CheckCondition(condition, facts);
}

void LevelPopoverLandscape::CheckContinueBallsDeal() {
    const int normal = PriceOf(selectedVirtualInApp, false), price = PriceOf(selectedVirtualInApp, DealApplies());
    // The deal is judged by the price, so a condition that holds but changes nothing shows no
    // badge.
    const bool deal = price != normal;
    continueDeal->SetActive(deal ? 1 : 0);
    continueNormalPrice->Object()->SetActive(deal);
    cost->GetWidget()->SetAnchoredPosition(deal ? DISCOUNTED_COST_PLACE : Vec2());
    if (deal) {
        continueNormalPrice->text = std::to_string(normal);
        // Whole percent, rounded down: 900 reduced to 600 gives 30000 / 900 = 33%. A normal price
        // of 0 would divide by zero, so it gives 0%.
        continueDiscount->text = fmt::format("{}%", normal > 0 ? (normal - price) * 100 / normal : 0);
    }
    AnimateMoreBallsCost(price);
}

void LevelPopoverLandscape::AnimateMoreBallsCost(int target) {
    // Starts from the number on screen, so a count cut short by another choice goes on without a
    // jump. Text that is no number starts at the target.
    const auto from = static_cast<float>(Strings::ParseInt(cost->text).value_or(target));
    _costCount.Stop();
    _costCount = StartRoutine(Tween(COST_COUNT_SECONDS, [=, this](float t) {
        cost->text = std::to_string(static_cast<int>(Lerp(from, static_cast<float>(target), t)));
    }));
}

void LevelPopoverLandscape::BuyBallsButtonClicked() {
    if (moreBallsExclusive) return;
    if (SaveManager::User().Coins() < PriceOf(selectedVirtualInApp, DealApplies())) {
        // Declining needs `moreBallsExclusive` still unset, or `CloseContinueButtonClicked` would
        // return at once. That is why the lock is taken only after this check.
        const Action decline = [this] { CloseContinueButtonClicked(); };
        const std::string message = Localization::Instance()->Get("purchase_unsuccessful");
        return Messenger::Broadcast(events::ShowConfirmationMessage, message, decline, decline);
    }
    moreBallsExclusive = true;
    continueDeal->SetActive(0);
    Buy();
}

void LevelPopoverLandscape::Buy() {
    // The pack must not change while the purchase is pending, since `ContinueMoreBalls` reads the
    // choice again when it is done.
    selectBalls->SetInteractable(false);
    if (std::exchange(buyButtonAlreadyClicked, true)) return;
    // Unlike the flag above, this one is not cleared by a new offer, only by the purchase's own
    // callbacks.
    if (std::exchange(_purchaseInProgress, true)) {
        return Log::Warning("Se está intentando comprar más bolas y hay una petición anterior no resuelta.");
    }
    InAppsManager::context() = "post_game_store";
    popUpOverlayed() = true;
    InAppsManager::Instance()->BuyWithVirtualCoin(
        selectedVirtualInApp, [this](const std::string&) { PurchaseDone(); }, [this] { PurchaseCanceled(); }, true,
        DealApplies());
}

// `moreBallsExclusive` stays set, so a late press on close or a scheduled decline cannot turn a
// paid offer into a refusal.
void LevelPopoverLandscape::PurchaseDone() {
    _purchaseInProgress = popUpOverlayed() = false;
    buyBallsButton->interactable = false;
    ContinueMoreBalls();
}

// Releases every lock that the attempt took, so that the player can choose again, buy or decline.
void LevelPopoverLandscape::PurchaseCanceled() {
    buyButtonAlreadyClicked = _purchaseInProgress = moreBallsExclusive = popUpOverlayed() = false;
    selectBalls->SetInteractable(true);
}

void LevelPopoverLandscape::ContinueMoreBalls() {
    Overlay::Instance()->Hide();
    Dismiss();
    const bool bringsBoosters = AppConfig::Instance()->ContinuesBoosters.Find(selectedVirtualInApp) != nullptr;
    Messenger::Broadcast(events::CloseMoreBallsPopUp, true, selectBalls->Balls(),
                         bringsBoosters ? selectedVirtualInApp : "");
    ReportPurchase(selectedVirtualInApp);
    // Raised only after a purchase, so a declined offer keeps its price step. After 2 comes 3, and
    // 6 stays 6.
    ballAttempts = std::min(ballAttempts + 1, BuyBallsSelector::LAST_ATTEMPT);
}

void LevelPopoverLandscape::CloseContinueButtonClicked() {
    // The first answer counts: a second press, or a back key's delayed call after a purchase has
    // begun, ends here.
    if (std::exchange(moreBallsExclusive, true)) return;
    continueDeal->SetActive(0);
    Messenger::Broadcast(events::CloseMoreBallsPopUp, false, 0, "");
    ShowFlurriks(IsAnimated() ? "Lose" : "LoseLoop");
    ShowFakeCoins(false);
}

}  // namespace glint
