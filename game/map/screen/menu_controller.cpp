/*
 * Scales the HUD's buttons in and decides when the store's offer icon is seen. SnowMenuButtons
 * starts ScaleIn, which raises menuShowed at its end; MapUIController reads that flag to announce
 * an offer at once or after the cover.
 */
#include "map/screen/menu_controller.h"

#include "core/config/app_config.h"
#include "core/player/save_manager.h"
#include "economy/wheel/wheel_manager.h"
#include "engine/animation/tween.h"
#include "engine/host/preferences.h"
#include "engine/scene/type_builder.h"
#include "map/map_controller.h"

namespace glint {
namespace {

// Held by the world, not by the component, so the flag outlasts a single menu.
struct MenuMemory {
    bool menuShowed = false;
};

}  // namespace

void MenuController::Describe(TypeBuilder<MenuController>& type) {
    type.Required("LivesBtn", &MenuController::LivesBtn)
        .Required("CoinsBtn", &MenuController::CoinsBtn)
        .Required("WheelBtn", &MenuController::WheelBtn)
        .Required("Others", &MenuController::Others)
        .Required("OfferIcon", &MenuController::OfferIcon)
        .Field("sizeCurveX", &MenuController::sizeCurveX)
        .Field("sizeCurveY", &MenuController::sizeCurveY)
        .Field("timeAnimation", &MenuController::timeAnimation)
        .Field("villagersParent", &MenuController::villagersParent)
        .Method("SwitchPeople", &MenuController::SwitchPeople);
}
GLINT_COMPONENT(MenuController);

bool& MenuController::menuShowed() { return World::Service<MenuMemory>().menuShowed; }

void MenuController::OnStart() {
    // Put off because ShowOfferIcon looks for the stored offer key, which MapUIController may
    // write or delete in its own OnStart.
    After(0, [this] { ShowOfferIcon(); });
}

void MenuController::SnowMenuButtons(bool animate) { StartRoutine(ScaleIn(animate ? timeAnimation : 0)); }

Routine MenuController::ScaleIn(float seconds) {
    std::vector buttons{LivesBtn, CoinsBtn};
    if (WheelManager::Instance()->Active && SaveManager::User().MaxLevel() >= MapController::WHEN_SHOW_BRENDLE) {
        WheelBtn->SetActive(true);
        buttons.push_back(WheelBtn);
    }
    // Capturing the local list by reference works here because the coroutine is suspended, not
    // finished, while the tween runs.
    co_await Tween(seconds, [&](float progress) {
        for (const Ref<SceneObject>& button : buttons)
            button->SetLocalScale({sizeCurveX.Evaluate(progress), sizeCurveY.Evaluate(progress), 1});
    });
    Others->SetLocalScale(1);
    // Set last, so that nothing treats the HUD as shown while its buttons are still growing.
    menuShowed() = true;
}

void MenuController::ShowOfferIcon() {
    const AppConfig& config = *AppConfig::Instance();
    // A stored special offer keeps the icon off, even if an item in the store is discounted.
    if (config.SpecialOffersActive && Preferences::HasKey(SpecialOffer::CURRENT_KEY)) return;
    const auto discounted = [](const InAppConfig& item) { return item.offer && item.offer->IsOfferActive(); };
    if (std::ranges::any_of(config.InApps, discounted)) OfferIcon->SetActive(true);
}

void MenuController::ShowSpecialOfferButton(bool show, const SpecialOffer*) {
    // When the special offer goes, the icon returns only if ShowOfferIcon still finds a reason for
    // it.
    show ? OfferIcon->SetActive(false) : ShowOfferIcon();
}

void MenuController::SwitchPeople() {
    if (villagersParent) villagersParent->SetActive(!villagersParent->IsSelfActive());
}

}  // namespace glint
