/// The map's screen controller: its own dialogs, the way from a selected level into that level, and the HUD's fades.
#pragma once

#include <string>
#include <vector>

#include "core/kinds.h"
#include "core/levels/level_index.h"
#include "ui/dialogs/ui_controller.h"

namespace glint {

class BrendlePopover;
class MenuController;
class PowerUpUnlockedPopover;
class PreLevelPurchasePopover;
class QuitPopover;
class RoadblockPopover;
class SpecialOffersPopover;
struct SpecialOffer;

class MapUIController final : public UIController {
public:
    enum class DailyPopupEnum { sendLives, specialOffers };

    /// The HUD's root, with a `CanvasGroup`.
    Ref<SceneObject> menuParent;
    Ref<MenuController> menuController;

    static void Describe(TypeBuilder<MapUIController>& type);

    MapUIController() : UIController(Place::Map) {}

    /// None outside the map.
    static Ref<MapUIController> Current() { return Instance.As<MapUIController>(); }

    /// Also true for the dialogs that may stand without the overlay's dimming.
    static bool IsDialogUp();

    Ref<RoadblockPopover> roadblockPopover();
    Ref<QuitPopover> quitPopover();
    template <class T = PowerUpUnlockedPopover>
    Ref<T> powerUpUnlockedPopover() {
        return Dialog<T>(_powerUpUnlockedPopover, "PowerupUnlockedPopUp");
    }
    template <class T = BrendlePopover>
    Ref<T> brendlePopover() {
        return Dialog<T>(_brendlePopover, "BrendlePopover");
    }
    template <class T = SpecialOffersPopover>
    Ref<T> specialOffersPopover() {
        return Dialog<T>(_specialOffersPopover, "SpecialOfferPopover");
    }
    template <class T = PreLevelPurchasePopover>
    Ref<T> preLevelPurchasePopover() {
        return Dialog<T>(_preLevelPurchasePopover, "PreLevelPurchasePopover");
    }

    /// Changes to the selected level.
    void DelayedPlay();

    void ShowMenuButtons(bool animate);
    void HideMenu();
    void ShowMenu();

    void RoadblockButtonClicked(std::optional<std::vector<std::string>> flowersSenders = {});
    void ShowPowerUpUnlocked(PowerUpType powerUp);
    void ShowBrendlePopover();
    void CloseBrendlePopover();
    void SettingsButtonClicked();
    void ComingSoonClicked();

    /// Brings the current special offer up to date. Both are true when a new one was chosen to be announced.
    bool SpecialOffers(bool anyPopupShowed);
    bool ShowSpecialOffer(bool anyPopupShowed, const SpecialOffer* priorityOffer);
    void DailyPopup();

    // The inbox, the promotions and the daily popups need a network, so these open nothing.
    void ShowMessagesButtonClicked();
    void ShowXPromoButtonClicked();
    void XPromoClicked() {}
    void HalvornButtonClicked() {}
    void LivesButtonClicked() {}
    void ShowDailyPopup() {}
    void ShowSpecialOfferPopup() {}
    void DailySendLives(bool) {}

private:
    void OnStart() override;
    void OnFrame() override;
    /// Also an alert, which does not dim the map.
    bool SceneIsCovered() const override { return IsDialogUp() || UIController::IsDialogUp(); }
    void OnApplicationPause(bool paused) override;
    void OnOverlayHidden() override;
    void OnLevelSelected(LevelIndex node);
    Routine CheckOffersAfterResume();
    Routine FadeMenu(float from, float to);

    Ref<Popover> _roadblockPopover, _powerUpUnlockedPopover, _quitPopover, _brendlePopover, _specialOffersPopover,
        _preLevelPurchasePopover;
    DailyPopupEnum dailyPopup = DailyPopupEnum::sendLives;
    bool comesFromMapCover = false;
    bool inboxRegistered = false;
};

}  // namespace glint
