/*
 * At the start it looks up the level just won and, if that has rewards, schedules the dialog. Show
 * builds two things from the reward table: the boxes that the player sees and the totals to be
 * granted. AcceptBonus only closes the dialog; the granting happens in Hide, so any way of closing
 * it pays out, and _shown makes sure that it happens once for each showing.
 */
#include "ui/dialogs/bonus_popover.h"

#include "core/levels/level.h"
#include "core/localization/localization.h"
#include "economy/store/in_apps_manager.h"
#include "engine/render/sprite.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "map/map_controller.h"
#include "ui/dialogs/ui_controller.h"

namespace glint {
namespace {

constexpr float SECONDS_TO_SHOW = 0.25f;

const LevelData::Amounts* RewardsOf(LevelIndex index) {
    // The index counts from 0 and GetLevel from 1: index 4 asks for level 5. The result is null if
    // the level or its rewards are missing.
    const LevelData* level = Level::Instance()->GetLevel(index.Number + 1, index.Branch);
    return level && level->rewards ? &*level->rewards : nullptr;
}

int PictureOf(int code) {
    switch (static_cast<PowerUpType>(code)) {
        case PowerUpType::FLURRIKS: return 3;
        case PowerUpType::SUPER_AIM: return 4;
        case PowerUpType::UNDO: return 5;
        // Coins end up here, as do power-ups without a picture of their own.
        default: return 0;
    }
}

}  // namespace

void BonusPopover::Describe(TypeBuilder<BonusPopover>& type) {
    type.Extends<Popover>()
        .Required("bonusText", &BonusPopover::bonusText)
        .Required("rewardBox", &BonusPopover::rewardBox)
        .Required("rewardBoxesParent", &BonusPopover::rewardBoxesParent)
        .Required("bonusSprites", &BonusPopover::bonusSprites)
        .Method("DelayedShow", &BonusPopover::DelayedShow)
        .Method("AcceptBonus", &BonusPopover::AcceptBonus);
}
GLINT_COMPONENT(BonusPopover);

void BonusPopover::OnStart() {
    index = MapController::LevelWon();
    // A number of -1 means that no level was won, and only then does the base class's start run.
    if (index.Number == -1) return Popover::OnStart();
    // Checked before scheduling, so a level without rewards never opens an empty dialog.
    if (RewardsOf(index)) Schedule("DelayedShow", SECONDS_TO_SHOW);
}

void BonusPopover::OnFrame() {
    // The back key collects the rewards just as the button does.
    if (BackPressed()) AcceptBonus();
}

void BonusPopover::DelayedShow() {
    UIController::PopoverAction(
        true, [this] { Show(); }, UISound::NONE);
}

void BonusPopover::Show() {
    Popover::Show();
    _shown = true;
    // "For having completed this level, you get the following rewards:", in the player's language.
    bonusText->text = Localization::Instance()->Get("rewards_for_the_level");
    // Totals and boxes from an earlier showing must go first, or they would be granted and listed
    // again.
    rewards = {};
    for (const Ref<SceneObject>& box : std::exchange(rewardBoxes, {})) Destroy(box);
    const LevelData::Amounts* table = RewardsOf(index);
    if (!table) return;
    for (const auto& [name, quantity] : *table) {
        const auto powerUp = EnumFromName<PowerUpType>(name);
        // A name that is no power-up counts as coins. Two such entries of 50 and 20 get a box
        // each, but are granted as one sum of 70.
        const int code = powerUp ? static_cast<int>(*powerUp) : COINS;
        rewards[code] += quantity;
        AddBox(code, quantity);
    }
}

void BonusPopover::AddBox(int code, int quantity) {
    const Ref<SceneObject> box = rewardBoxes.emplace_back(Instantiate(rewardBox, rewardBoxesParent));
    box->GetInChildren<Label>()->text = std::to_string(quantity);
    // The lookup throws if the list is too short; the picture for undo needs at least six sprites.
    box->Find("Picture")->Get<Image>()->sprite = bonusSprites.at(PictureOf(code));
}

void BonusPopover::AcceptBonus() {
    // Guards against the back key during the short delay before the dialog appears.
    if (_shown)
        UIController::PopoverAction(
            false, [this] { Hide(); }, UISound::CLICK);
}

void BonusPopover::Hide() {
    // The flag is cleared as it is tested, so a second call returns here and grants nothing twice.
    if (!std::exchange(_shown, false)) return;
    Popover::Hide();
    for (const auto& [code, quantity] : rewards) {
        if (code == COINS) {
            InAppsManager::Instance()->GetBonusPrize(quantity);
        } else {
            InAppsManager::Instance()->GetBonusPrize(quantity, static_cast<PowerUpType>(code));
        }
    }
}

}  // namespace glint
