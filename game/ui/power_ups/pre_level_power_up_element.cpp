/*
 * Runs one tile of the pre-level row. Configure sets it up and may start an introduction; after
 * that, taps arrive at Select, which either flips the tick or opens the purchase popover. Each
 * change of tick passes through SetTicked, which redraws the tile and reports to the
 * PreLevelPowerUps that made it. Configure must come first, as the other methods rely on the
 * manager and the kind it stores.
 */
#include "ui/power_ups/pre_level_power_up_element.h"

#include "core/player/save_manager.h"
#include "engine/animation/animator.h"
#include "engine/host/preferences.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "map/screen/map_ui_controller.h"
#include "play/power_ups/power_ups_manager.h"
#include "ui/dialogs/ui_sounds.h"
#include "ui/power_ups/pre_level_power_ups.h"
#include "ui/power_ups/pre_level_purchase_popover.h"

namespace glint {
namespace {

constexpr float UNTICKED_HEIGHT = 112, TICKED_HEIGHT = 135;
constexpr float SECONDS_TO_BURST = 0.75f, SECONDS_TO_APPEAR = 0.2f;
const Vec3 BURST_OFFSET{7.3f, 7.35f, 0};

}  // namespace

void PreLevelPowerUpElement::Describe(TypeBuilder<PreLevelPowerUpElement>& type) {
    using Self = PreLevelPowerUpElement;
    type.Required("numberText", &Self::numberText)
        .Required("numberBackground", &Self::numberBackground)
        .Required("plusSign", &Self::plusSign)
        .Required("tickBackground", &Self::tickBackground)
        .Required("freeBackground", &Self::freeBackground)
        .Required("backgroundBlue", &Self::backgroundBlue)
        .Required("backgroundGreen", &Self::backgroundGreen)
        .Required("selectParticles", &Self::selectParticles)
        .Method("Select", &Self::Select);
    DescribeIcons(type);
}
GLINT_COMPONENT(PreLevelPowerUpElement);

// Asked afresh each time, so the number follows gifts and purchases without a copy to keep in
// step.
int PreLevelPowerUpElement::Owned() const { return PowerUpsManager::Instance()->PowerUpsAvailable(powerUpType); }

std::string PreLevelPowerUpElement::IntroducedKey() const {
    return "prelevel_powerup_introduced_" + std::string(EnumName(powerUpType));
}

void PreLevelPowerUpElement::Configure(Ref<PreLevelPowerUps> manager, PowerUpType type, bool free, bool selected,
                                       bool disableInteraction) {
    _manager = manager;
    powerUpType = type;
    _free = free;
    ShowIcon(type);
    // Select needs _free and powerUpType, so it comes after them. A tile that is neither free nor
    // owned would open the purchase popover here instead of being ticked.
    if (selected) Select();
    if (disableInteraction) Get<Button>()->SetEnabled(false);
    if (type != PowerUpType::FLURRIKS && Preferences::GetInt(IntroducedKey()) == 0) {
        // A player who already owns some gets the introduction without the gift.
        if (Owned() == 0) {
            PowerUpsManager::Instance()->AddPowerUp(type, 1);
            // The introduction is remembered at once, and so must its gift be.
            SaveManager::Instance()->SaveUser();
        }
        StartRoutine(Introduce());
    }
    // Drawn last, so that the number includes a gift just added.
    ShowState();
}

Routine PreLevelPowerUpElement::Introduce() {
    // Hidden by scale and not switched off; the animator added below plays the entrance.
    Object()->SetLocalScale(0);
    co_await Seconds(SECONDS_TO_BURST);
    const Ref<SceneObject> burst = Instantiate(_manager->powerUpUnlockedParticle, Object()->Parent());
    burst->SetLocalPosition(Object()->LocalPosition() + BURST_OFFSET);
    co_await Seconds(SECONDS_TO_APPEAR);
    Object()->Add<Animator>()->SetController(_manager->powerupUnlockedAnimator);
    // Written only now, 0.95 s after the start (0.75 + 0.2), so an introduction cut off earlier
    // plays again next time.
    Preferences::SetInt(IntroducedKey(), 1);
    _manager->ShowBoosterUnlocked(powerUpType);
}

void PreLevelPowerUpElement::Select() {
    if (_selected && _free) return;
    PlayUISound(_selected ? &SoundManager::guiCancel : &SoundManager::guiClick);
    // A ticked tile may be unticked whatever the player owns. Otherwise ticking needs a free or an
    // owned power-up, and anything else leads to the purchase.
    if (_selected || _free || Owned() > 0) return SetTicked(!_selected);
    MapUIController::Current()->preLevelPurchasePopover()->Show(powerUpType,
                                                                [self = Ref<PreLevelPowerUpElement>(this)] {
                                                                    // The row may have been rebuilt while the popover
                                                                    // was open, which destroys this tile, hence the
                                                                    // test.
                                                                    if (self) self->SetTicked(true);
                                                                });
}

void PreLevelPowerUpElement::SetTicked(bool ticked) {
    _selected = ticked;
    ShowState();
    if (ticked) {
        // Clears what is left of an earlier burst, so that quick taps don't pile up particles.
        selectParticles->Clear();
        selectParticles->Play();
        _manager->Select(powerUpType);
    } else {
        selectParticles->Stop();
        _manager->Remove(powerUpType);
    }
}

// A ticked tile grows from 112 to 135 in both directions and shows the tick in place of the number
// or the free mark.
void PreLevelPowerUpElement::ShowState() const {
    const Ref<LayoutElement> layoutElement = Get<LayoutElement>();
    layoutElement->preferredWidth = layoutElement->preferredHeight = _selected ? TICKED_HEIGHT : UNTICKED_HEIGHT;
    backgroundBlue->SetActive(!_selected);
    backgroundGreen->SetActive(_selected);
    tickBackground->SetActive(_selected);
    numberBackground->SetActive(!_selected && !_free);
    freeBackground->SetActive(!_selected && _free);
    RefreshNumber();
}

// With 3 owned it reads "3" and has no plus sign; with none the text is empty and the plus sign
// shows.
void PreLevelPowerUpElement::RefreshNumber() const {
    numberText->text = Owned() > 0 ? std::to_string(Owned()) : "";
    plusSign->SetActive(Owned() <= 0);
}

}  // namespace glint
