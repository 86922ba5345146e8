/*
 * Offers the player an undo and carries it out or drops it. Show lays out either the free offer or
 * the priced one, and Buy leads straight to Undo when it is free, or through the store and
 * PurchaseDone when it is not. Undo and Skip are the two ways out: both go through Close, but only
 * Skip runs the actions in onUndoTimeout. Two flags guard Buy, one against repeated taps and the
 * other against a second request while the store still has one open.
 */
#include "play/undo/undo_screen.h"

#include "core/analytics/analytics_manager.h"
#include "core/bus/messenger.h"
#include "core/levels/level.h"
#include "core/localization/localization.h"
#include "core/player/save_manager.h"
#include "core/sound/game_sounds.h"
#include "economy/store/in_apps_manager.h"
#include "elements/board.h"
#include "engine/animation/animator.h"
#include "engine/host/log.h"
#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "flight/events.h"
#include "play/controller/game_controller.h"
#include "play/modes/game_mode.h"
#include "ui/events.h"
#include "ui/overlay/overlay.h"

namespace glint {

namespace {

// The count of attempts starts at 1, so after the fifth undo the item stays at undoPowerUp_6.
constexpr int LAST_PRICE_STEP = 6;

}  // namespace

void UndoScreen::Describe(TypeBuilder<UndoScreen>& type) {
    type.Extends<Popover>()
        .Field("timer", &UndoScreen::timer)
        .Required("price", &UndoScreen::price)
        .Required("undoButtonWithNumber", &UndoScreen::undoButtonWithNumber)
        .Required("undoButtonForFree", &UndoScreen::undoButtonForFree)
        .Required("undoUIContainer", &UndoScreen::undoUIContainer)
        .Required("skipButton", &UndoScreen::skipButton)
        .Field("tutorialLine", &UndoScreen::tutorialLine)
        .Field("tutorialText", &UndoScreen::tutorialText)
        .Field("tutorialHand", &UndoScreen::tutorialHand)
        .Method("Buy", &UndoScreen::Buy)
        .Method("Skip", &UndoScreen::Skip);
}
GLINT_COMPONENT(UndoScreen);

int UndoScreen::Price() const { return InAppsManager::Instance()->GetVirtualInAppPrice(ItemId(), false); }

void UndoScreen::Show() {
    Popover::Show();
    SetEnabled(true);
    buyButtonAlreadyClicked = false;
    _timeStamp = Time::Now();
    price->text = std::to_string(Price());

    // Only Undo writes the key, so the free offer without a skip button comes back at each Show
    // until one undo has been taken.
    const bool explained = Preferences::HasKey(UNDO_EXPLAINED_KEY);
    undoButtonWithNumber->SetActive(explained);
    skipButton->SetActive(explained);
    undoButtonForFree->SetActive(!explained);
    if (explained) ShowCoins(true);

    undoUIContainer->SetAnchoredPosition({0, 0});
    for (const Ref<SceneObject>& mark : {tutorialLine, tutorialText, tutorialHand}) {
        if (mark) mark->SetActive(false);
    }
}

void UndoScreen::ShowCoins(bool show) {
    if (!fakeCoins) fakeCoins = Scenes::FindWithTag("FakeCoins")->Child(0);
    fakeCoins->SetActive(show);
}

void UndoScreen::Buy() {
    const bool free = undoButtonForFree->IsSelfActive();
    if (!free && SaveManager::User().Coins() < Price()) {
        // Passed as both callbacks, so whichever of them the message calls, the offer ends.
        const auto skip = [this] { Skip(); };
        return Messenger::Broadcast(events::ShowConfirmationMessage,
                                    Localization::Instance()->Get("purchase_unsuccessful"), skip, skip);
    }
    if (std::exchange(buyButtonAlreadyClicked, true)) return;
    if (free) return Undo();

    // Show resets the tap flag but not this one, so a request left open from an earlier showing
    // still blocks a new one.
    if (std::exchange(_purchaseInProgress, true)) {
        return Log::Warning("Se está intentando comprar más bolas y hay una petición anterior no resuelta.");
    }
    InAppsManager::context() = "post_game_store";
    InAppsManager::Instance()->BuyWithVirtualCoin(
        ItemId(), [this](const std::string& itemId) { PurchaseDone(itemId); }, [this] { PurchaseCanceled(); }, true,
        true);
}

void UndoScreen::PurchaseDone(const std::string&) {
    _timeStamp = Time::Now();
    _purchaseInProgress = false;
    ShowCoins(false);
    Undo();
    Log::Info("<color=green>Undo comprado correctamente.</color>");
}

void UndoScreen::PurchaseCanceled() {
    _timeStamp = Time::Now();
    // Clears both flags, because the screen stays open and the button must work again.
    buyButtonAlreadyClicked = _purchaseInProgress = false;
    Log::Info("<color=yellow>Compra de continue cancelada.</color>");
}

void UndoScreen::Undo() {
    // Raised only after the purchase, because ItemId builds the item's name from it: 1 becomes 2,
    // and 6 stays 6.
    attempts = std::min(attempts + 1, LAST_PRICE_STEP);
    Preferences::SetInt(UNDO_EXPLAINED_KEY, 1);
    // Emptied so that the actions meant for a refused offer cannot run at a later Skip.
    onUndoTimeout.clear();
    Close();
    Board::PlaySound(&GameSounds::undoPowerUp);
    Messenger::Broadcast(events::PowerUpSelected, PowerUpType::UNDO);
    AnalyticsManager::Instance()->UsePowerup(
        &Level::Instance()->SelectedLevel(),
        fmt::format("UNDO with {} goals left", GameController::instance->gameMode->GetRemainingGoals()));
}

void UndoScreen::Skip() {
    // Closed first, or it would take the overlay from under the offer that comes next.
    Close();
    // The list is emptied before the first action runs, so an action that calls Skip again or adds
    // a new one does not disturb this loop.
    for (const auto& action : std::exchange(onUndoTimeout, {})) action();
}

void UndoScreen::Close() {
    SetEnabled(false);
    if (tutorialHand) tutorialHand->SetActive(false);
    HideSuccess();
    Overlay::Instance()->Hide();
}

void UndoScreen::HideSuccess() {
    if (!_animator) return;
    _animator->SetEnabled(true);
    _animator->Play("Unscreen");
}

}  // namespace glint
