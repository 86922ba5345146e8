/*
 * Shows one notice for a newly unlocked power-up and closes it on a button press or the back key.
 * A request is handed to UIController::PopoverAction as an action, which sets the kind and calls
 * the plain Show. Closing takes the same route to Hide, after the map controller has been told.
 * The hiding flag separates the two phases: Show clears it and Hide sets it.
 */
#include "ui/power_ups/power_up_unlocked_popover.h"

#include "core/localization/localization.h"
#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"
#include "map/map_controller.h"
#include "map/screen/map_ui_controller.h"
#include "ui/dialogs/ui_sounds.h"

namespace glint {

constexpr int NOTICE_FRAME_RATE = 30;

void PowerUpUnlockedText::Describe(TypeBuilder<PowerUpUnlockedText>& builder) {
    builder.Field("type", &PowerUpUnlockedText::type)
        .Required("localizationKey", &PowerUpUnlockedText::localizationKey);
}

void PowerUpUnlockedText::Show(const std::vector<PowerUpUnlockedText>& texts, PowerUpType powerUp, Label& label) {
    const auto entry = std::ranges::find(texts, powerUp, &PowerUpUnlockedText::type);
    if (entry != texts.end()) label.text = Localization::Instance()->Get(entry->localizationKey);
}

void PowerUpUnlockedPopover::Describe(TypeBuilder<PowerUpUnlockedPopover>& type) {
    using Self = PowerUpUnlockedPopover;
    type.Extends<Popover>()
        .Required("undo", &Self::undo)
        .Required("superAim", &Self::superAim)
        .Required("flurriks", &Self::flurriks)
        .Required("boostersPack", &Self::boostersPack)
        .Required("sunBlast", &Self::sunBlast)
        .Required("fireball", &Self::fireball)
        .Required("particles", &Self::particles)
        .Required("text", &Self::text)
        .Required("texts", &Self::texts)
        .Method("UnlockedPowerUpButtonClicked", &Self::UnlockedPowerUpButtonClicked);
}
GLINT_COMPONENT(PowerUpUnlockedPopover);

// The kind travels inside the action and is written to _powerUpType only when the action runs. If
// UNDO and then FIREBALL are both held, the second doesn't overwrite the first.
void PowerUpUnlockedPopover::Show(PowerUpType type) {
    // By the time that a held request has its turn, the notice before it has destroyed itself.
    const Action open = [type, self = Ref<PowerUpUnlockedPopover>(this)] {
        const auto notice = self ? self : MapUIController::Current()->powerUpUnlockedPopover();
        notice->_powerUpType = type;
        notice->Show();
    };
    UIController::PopoverAction(true, open, UISound::NONE);
}

void PowerUpUnlockedPopover::Show() {
    // At most one picture stays on, since each is compared with the same kind; a kind outside
    // these six leaves all of them off.
    undo->SetActive(_powerUpType == PowerUpType::UNDO);
    superAim->SetActive(_powerUpType == PowerUpType::SUPER_AIM);
    flurriks->SetActive(_powerUpType == PowerUpType::FLURRIKS);
    boostersPack->SetActive(_powerUpType == PowerUpType::BOOSTERS_PACK);
    sunBlast->SetActive(_powerUpType == PowerUpType::SUN_BLAST);
    fireball->SetActive(_powerUpType == PowerUpType::FIREBALL);
    PowerUpUnlockedText::Show(texts, _powerUpType, *text);
    // The notice may be shown again after a Hide, and its button would stay dead if this were left
    // set.
    hiding = false;
    Object()->SetActive(true);
    PlayState("Show Orig");
    particles->SetActive(true);
}

void PowerUpUnlockedPopover::Hide() {
    hiding = true;
    PlayState("Hide Orig");
    particles->SetActive(false);
}

void PowerUpUnlockedPopover::PlayState(std::string_view state) const {
    // Without an animator the notice still appears and its flags still change, only with no
    // animation.
    if (!_animator) return;
    _animator->SetEnabled(true);
    _animator->Play(state);
}

void PowerUpUnlockedPopover::SetTargetFrameRate() { Time::SetTargetFrameRate(NOTICE_FRAME_RATE); }

void PowerUpUnlockedPopover::OnFrame() {
    if (BackPressed()) UnlockedPowerUpButtonClicked();
}

void PowerUpUnlockedPopover::UnlockedPowerUpButtonClicked() {
    // Once Hide has run, further presses and the back key are ignored, so that the map controller
    // isn't told again while the notice leaves.
    if (hiding) return;
    MapController::instance->UnlockedPowerUpButtonClicked();
    UIController::PopoverAction(
        false, [this] { Hide(); }, UISound::NONE);
    PlayUISound(&SoundManager::dailyRewardCollect);
}

}  // namespace glint
