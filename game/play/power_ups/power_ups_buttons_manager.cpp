/*
 * Fills the slots of the bar with the configured power-ups and decides which of them can be used.
 * OnCreate hides the buttons and seats the configured ones, and the level event then locks what
 * the player has not reached. Locking and holding back are separate states:
 * DisablePowerUpsForLevel locks by progress, HoldBackAllBut pauses buttons for a lesson, and
 * EnableAllButtons ends the pause and works out the locks anew.
 */
#include "play/power_ups/power_ups_buttons_manager.h"

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "engine/render/sprite.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "play/events.h"
#include "tutorials/intro_tutorial.h"

namespace glint {

void PowerUpsButtonsManager::Describe(TypeBuilder<PowerUpsButtonsManager>& type) {
    using Self = PowerUpsButtonsManager;
    type.Field("backgroundFor0", &Self::backgroundFor0)
        .Field("backgroundFor1", &Self::backgroundFor1)
        .Field("backgroundFor2", &Self::backgroundFor2)
        .Field("backgroundFor3", &Self::backgroundFor3)
        .Required("superAimButton", &Self::superAimButton)
        .Required("boostersPackButton", &Self::boostersPackButton)
        .Required("sunBlastButton", &Self::sunBlastButton)
        .Required("fireballButton", &Self::fireballButton)
        .Required("powerUpSlots", &Self::powerUpSlots)
        .Required("remainingPowerUps", &Self::remainingPowerUps)
        .Required("prices", &Self::prices)
        .Required("coinBackgrounds", &Self::coinBackgrounds)
        .Required("scalableElements", &Self::scalableElements)
        .Field("freeTags", &Self::freeTags)
        .Field("introTutorial", &Self::introTutorial);
}
GLINT_COMPONENT(PowerUpsButtonsManager);

void PowerUpsButtonsManager::OnCreate() {
    Messenger::AddListener(events::LevelToLoad, this, &PowerUpsButtonsManager::OnLevelToLoad);
    ConfigurePowerUps();
}

void PowerUpsButtonsManager::OnStart() {
    if (introTutorial && IntroTutorial::IsCharacterIntro()) introTutorial->PowerupsLoaded();
}

void PowerUpsButtonsManager::OnLevelToLoad(const LevelData* level, const std::string&) {
    // Locks when no level was noted before. Later events replace the noted level but do not work
    // out the locks again.
    if (!std::exchange(_levelLoaded, level)) DisablePowerUpsForLevel();
}

std::vector<Ref<PowerUpButton>> PowerUpsButtonsManager::SlotContents() const {
    const std::vector<PowerUpType>& configured = AppConfig::Instance()->PowerUpsAvailable;
    // Five configured types and four slots give four entries. An entry stays null when no button
    // has its type, so callers have to check it.
    std::vector<Ref<PowerUpButton>> contents(std::min(configured.size(), powerUpSlots.size()));
    for (std::size_t slot = 0; slot < contents.size(); ++slot) {
        for (const Ref<PowerUpButton>& button : Buttons()) {
            if (button->powerUpType == configured[slot]) contents[slot] = button;
        }
    }
    return contents;
}

void PowerUpsButtonsManager::ConfigurePowerUps() {
    // Hides them all first, so that a button without a slot stays hidden; Seat shows the others
    // again.
    for (const Ref<PowerUpButton>& button : Buttons()) button->Object()->SetActive(false);
    const std::vector<Ref<PowerUpButton>> contents = SlotContents();
    for (std::size_t slot = 0; slot < powerUpSlots.size(); ++slot) {
        powerUpSlots[slot]->SetActive(slot < contents.size());
        if (slot < contents.size() && contents[slot]) Seat(*contents[slot], slot);
    }

    const SpritePtr pictures[] = {backgroundFor0, backgroundFor1, backgroundFor2, backgroundFor3};
    const Ref<Image> background = Get<Image>();
    // Counts slots in use, including one whose button is missing. Four or more take the last
    // picture, as min(4, 3) is 3.
    background->sprite = pictures[std::min(contents.size(), std::size(pictures) - 1)];
    background->SetEnabled(background->sprite != nullptr);
}

void PowerUpsButtonsManager::Seat(PowerUpButton& button, std::size_t slot) const {
    // The labels must be set before the Refresh at the end, which writes the count and price into
    // them. `at` throws if a list is shorter than the slots, while the free tags may be left out.
    button.remainingPowerUps = remainingPowerUps.at(slot);
    button.price = prices.at(slot);
    button.coinBackground = coinBackgrounds.at(slot);
    button.scalableElement = scalableElements.at(slot);
    if (slot < freeTags.size()) button.freeTag = freeTags[slot];

    SceneObject& object = *button.Object();
    object.SetParent(powerUpSlots[slot]->Child(0), Keep::Local);
    object.SetLocalScale(1);
    // Anchored to the corners with no offsets, the button fills its parent, whatever size the slot
    // has.
    object.Get<Widget>()->SetAnchors({0, 0}, {1, 1});
    object.Get<Widget>()->SetOffsets({}, {});
    object.SetActive(true);
    button.Refresh();
}

void PowerUpsButtonsManager::DisablePowerUpsForLevel() {
    const Segment segment = AppConfig::Instance()->SegmentChosen;
    if (segment == Segment::IN_PROGRESS || segment == Segment::EXTRA_LEVELS) return;
    // A power-up can be used in the level that introduces it.
    const int reached = SaveManager::User().MaxLevel() + 1;
    for (const Ref<PowerUpButton>& button : SlotContents()) {
        // Locks but never unlocks. With a MaxLevel of 11, a power-up is checked against level 12.
        if (button && !Level::Instance()->IsPowerUpUnlocked(button->powerUpType, reached)) button->SetAvailable(false);
    }
}

// Not now is not locked: a power-up that the player has unlocked is only out of play until the lesson ends.
void PowerUpsButtonsManager::HoldBackAllBut(Ref<PowerUpButton> kept) {
    for (const Ref<PowerUpButton>& button : Buttons()) {
        // Leaves `kept` as it is: if an earlier call held it back, this one does not release it.
        if (button != kept) button->HoldBack(true);
    }
}

void PowerUpsButtonsManager::EnableAllButtons() {
    for (const Ref<PowerUpButton>& button : Buttons()) {
        button->HoldBack(false);
        button->SetAvailable(true);
    }
    // Has to come last, since the loop has just unlocked every button, including those the player
    // has not reached.
    DisablePowerUpsForLevel();
}

}  // namespace glint
