#include "economy/lives/lives_popover.h"

#include "core/config/app_config.h"
#include "core/helpers/strings.h"
#include "core/localization/localization.h"
#include "core/sound/sound_manager.h"
#include "economy/lives/lives_system.h"
#include "economy/own_backdrop.h"
#include "economy/store/in_apps_manager.h"
#include "engine/host/log.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/fitters.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "ui/level_dialogs/level_popover.h"

namespace glint {
namespace {

constexpr float FULL_ASPECT = 0.97f, REFILL_ASPECT = 0.79f;

bool LivesAreFull() { return LivesSystem::Instance()->Lives() == LivesSystem::MaxLives(); }

}  // namespace

void LivesPopover::Describe(TypeBuilder<LivesPopover>& type) {
    type.Extends<Popover>()
        .Field("priceTexts", &LivesPopover::priceTexts)
        .Required("refillButton", &LivesPopover::refillButton)
        .Required("timer", &LivesPopover::timer)
        .Required("textTransform", &LivesPopover::textTransform)
        .Field("closeButton", &LivesPopover::closeButton)
        .Required("particleShine", &LivesPopover::particleShine)
        .Method("Buy", &LivesPopover::Buy)
        .Method("CloseLivesPopUp", &LivesPopover::CloseLivesPopUp)
        .Method("AskLivesButtonClicked", &LivesPopover::AskLivesButtonClicked);
}
GLINT_COMPONENT(LivesPopover);

void LivesPopover::OnCreate() {
    yText = textTransform->AnchoredPosition().y;
    if (AppConfig::Instance()->Quality == QualityLevel::LOWEST) particleShine->SetActive(false);
}

void LivesPopover::OnEnable() {
    Popover::OnEnable();
    if (priceTexts.size() == LIVES_INAPPS_NUMBER) {
        priceTexts.front()->text =
            std::to_string(InAppsManager::Instance()->GetVirtualInAppPrice("refillLives", false));
    } else {
        Log::Error(
            "{}CoinsPopover component: coinsQuantities.Length tiene un valor no válido. Debe coincidir con el "
            "números de inapps de comprar vidas.",
            Object()->Name());
    }
}

void LivesPopover::OnFrame() {
    if (BackPressed()) CloseLivesPopUp(false);
}

void LivesPopover::ShowLivesPopUp(bool showDarkBackground, Action onLivesRefilledAction, Action onCancelAction) {
    onLivesRefilled = std::move(onLivesRefilledAction);
    onCancel = std::move(onCancelAction);
    _showDarkBackground = showDarkBackground;
    textTransform->Object()->SetActive(false);
    Object()->Child(0)->Get<AspectFitter>()->aspectRatio = LivesAreFull() ? FULL_ASPECT : REFILL_ASPECT;
    SetOwnBackdrop(*this, showDarkBackground);
    Show();
}

void LivesPopover::Show() {
    Popover::Show();
    timer->SetActive(!LivesAreFull());
    refillButton->SetActive(!LivesAreFull());
    textTransform->SetAnchoredPosition({0, LivesAreFull() ? 0 : yText});
}

void LivesPopover::CloseLivesPopUp(bool livesRefilled) {
    CloseOverOwnBackdrop(*this, _showDarkBackground, UISound::CANCEL);
    if (const Action then = std::exchange(livesRefilled ? onLivesRefilled : onCancel, nullptr)) then();
}

void LivesPopover::Buy(const std::string& inAppToBuy) {
    SoundManager::Instance()->PlayClickSound();
    if (purchaseInProgress || hiding) {
        return Log::Warning("Se está intentando comprar vidas y hay una petición anterior no resuelta.");
    }
    purchaseInProgress = LevelPopover::popUpOverlayed() = true;
    const Ref<LivesPopover> self = this;
    InAppsManager::Instance()->BuyWithVirtualCoin(
        inAppToBuy, [self](const std::string& itemId) { self->PurchaseDone(itemId); },
        [self] { self->PurchaseCanceled(); }, true, true);
    // A refusal calls neither back, and must not leave the button dead.
    purchaseInProgress = false;
}

void LivesPopover::PurchaseDone(const std::string& virtualCoinInApp) {
    purchaseInProgress = false;
    if (virtualCoinInApp == "refillLives") {
        LivesSystem::Instance()->RefillLives();
        Log::Info("<color=green>Vidas rellenadas correctamente.</color>");
    } else if (virtualCoinInApp == "refillLivesPlusOne") {
        LivesSystem::Instance()->RefillLives();
        Log::Info("<color=green>No se permite aumentar el máximo de vidas.</color>");
    }
    CloseLivesPopUp(true);
    LevelPopover::popUpOverlayed() = false;
}

void LivesPopover::PurchaseCanceled() {
    purchaseInProgress = LevelPopover::popUpOverlayed() = false;
    Log::Info("<color=yellow>Compra de vidas cancelada.</color>");
}

void LivesPopover::AskLivesButtonClicked() { UIController::Instance->AskLivesButtonClicked(); }

void LivesPopoperTitle::Describe(TypeBuilder<LivesPopoperTitle>& type) {
    type.Field("keyWithLives", &LivesPopoperTitle::keyWithLives)
        .Field("keyWithoutLives", &LivesPopoperTitle::keyWithoutLives)
        .Field("myText", &LivesPopoperTitle::myText);
}
GLINT_COMPONENT(LivesPopoperTitle);

void LivesPopoperTitle::Translate() {
    if (std::exchange(mTranslated, true) || keyWithLives.empty() || keyWithoutLives.empty()) return;
    if (!myText) myText = Get<Label>();
    const std::string& key = LivesSystem::Instance()->Lives() > 0 ? keyWithLives : keyWithoutLives;
    if (myText) myText->text = Localization::Instance()->Get(Strings::LowerAscii(key));
}

}  // namespace glint
