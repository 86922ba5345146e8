// The three chests: their price signs, and the flight, opening and return of the chosen one.
#include <algorithm>

#include "core/helpers/strings.h"
#include "core/localization/localization.h"
#include "economy/lives/lives_system.h"
#include "economy/store/in_apps_manager.h"
#include "economy/wheel/brendle_popover.h"
#include "economy/wheel/wheel_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/host/log.h"
#include "engine/render/particles/particle_system.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/dialogs/ui_sounds.h"

namespace glint {
namespace {

/// The prize panel's dimming lies between the two.
constexpr int SHELF_ORDER = 103, OPENING_ORDER = 106;
constexpr float FLIGHT_SECONDS = 0.5f, FLIGHT_ARC = 200;
constexpr float PANEL_ALPHA = 0.6f;

/// Lives that did not all fit were paid as coins, and are shown as those.
WheelChestElem AsReceived(const WheelChestElem& prize, int livesBefore) {
    // Reaching the maximum exactly still counts as fitting. With a maximum of 5, 2 lives won on
    // top of 3 stay lives, but on top of 4 they are shown as coins, both of them and not just the
    // surplus.
    if (prize.Elem != "Lives" || livesBefore + prize.Quantity <= LivesSystem::MaxLives()) return prize;
    const int refillPrice = InAppsManager::Instance()->GetVirtualInAppPrice("refillLives", /*checkDeal=*/false);
    // The division comes first and drops its remainder: a refill price of 42 and a maximum of 5
    // give 8 a life, so 2 lives show as 16 coins.
    return {"Coins", prize.Chance, refillPrice / LivesSystem::MaxLives() * prize.Quantity};
}

// Infinite lives have a sentence of their own. Other prizes share one, into which goes the text
// found under the lowercase name, such as "coins" for "Coins".
std::string PrizeText(const WheelChestElem& prize) {
    const auto texts = Localization::Instance();
    const std::string text = prize.Elem == "InfiniteLives"
                                 ? texts->Get("wheel_chest_text_infitine_lives")
                                 : Strings::Replace(texts->Get("wheel_chest_text"), "<element>",
                                                    texts->Get(Strings::LowerAscii(prize.Elem)));
    return Strings::Replace(text, "<quantity>", std::to_string(prize.Quantity));
}

}  // namespace

std::array<BrendlePopover::ChestSlot, 3> BrendlePopover::Chests() const {
    // OpenChestAnimation picks by position, so the order must stay wood, silver, gold.
    return {{{WheelManager::WOOD, WoodChest, WoodLockedSign, WoodUnlockedSign, WoodReadyParticles},
             {WheelManager::SILVER, SilverChest, SilverLockedSign, SilverUnlockedSign, SilverReadyParticles},
             {WheelManager::GOLD, GoldChest, GoldLockedSign, GoldUnlockedSign, GoldReadyParticles}}};
}

void BrendlePopover::CentreChests() {
    for (const ChestSlot& slot : Chests()) {
        // The chosen chest is left out because its flight sets its position, and centring it would
        // disturb that. With none chosen, all three are centred.
        if (slot.chest != selectedChest) slot.chest->SetLocalPosition({});
    }
}

void BrendlePopover::UpdateChests() {
    for (const ChestSlot& slot : Chests()) {
        const std::string cost = std::to_string(WheelManager::Instance()->WheelChests.at(slot.key).KeysCost);
        // Both signs get the price, so either one can be switched on below.
        for (const Ref<SceneObject> sign : {slot.lockedSign, slot.unlockedSign})
            sign->GetInChildren<Label>(Search::All)->text = cost;
        const bool ready = WheelManager::Instance()->ChestCanBeOpened(slot.key);
        slot.lockedSign->SetActive(!ready);
        slot.unlockedSign->SetActive(ready);
        slot.readyParticles->Object()->SetActive(ready);
        if (ready) slot.readyParticles->Play();
    }
}

void BrendlePopover::OpenChest(const std::string& chestKey) {
    if (animatingSpin || openingChest || (inTutorial && chestKey != WheelManager::GOLD)) return;
    // Read before the manager grants the prize. Read afterwards, the lives just won would be
    // counted twice in AsReceived.
    const int livesBefore = LivesSystem::Instance()->Lives();
    // Without a prize the chest stays where it is and no animation starts.
    if (const std::optional<WheelChestElem> prize = WheelManager::Instance()->OpenChest(chestKey)) {
        Log::Info("OPEN CHEST: {} - {}", prize->Elem, prize->Quantity);
        ShowKeyBalance();
        StartRoutine(OpenChestAnimation(chestKey, AsReceived(*prize, livesBefore)));
    }
    if (inTutorial && WheelManager::SpinTutorialDone())
        PassTutorialStep("HideBrendleTutorialPart2", "_wheel_tutorial_chest_pressed");
}

// Takes copies, since the routine goes on after OpenChest has returned and its arguments may be
// gone.
Routine BrendlePopover::OpenChestAnimation(std::string chestKey, WheelChestElem element) {
    // Stays set after this routine ends, while the prize waits to be collected;
    // CloseChestAnimation clears it.
    openingChest = true;
    balance->SetActive(false);
    Elements->SetActive(true);
    WinText->text = PrizeText(element);

    const ChestSlot slot = Chests()[chestKey == WheelManager::GOLD ? 2 : chestKey == WheelManager::SILVER ? 1 : 0];
    selectedChest = slot.chest;
    // Kept before FlyChest changes the parent, as the way back to the shelf.
    chestParent = selectedChest->Parent();
    selectedChest->Get<Canvas>()->sortingOrder = OPENING_ORDER;
    slot.readyParticles->Object()->SetActive(false);
    PlayUISound(&SoundManager::chestFlying);
    co_await FlyChest(ChestPivot, /*opening=*/true);
    co_await Seconds(0.2f);

    const Ref<ParticleSystem> lockParticles = selectedChest->GetInChildren<ParticleSystem>();
    selectedChest->Get<Animator>()->Play("Open");
    PlayUISound(&SoundManager::openingChest);
    lockParticles->Play();
    co_await Seconds(1.5f);
    OpenChestParticles->SetActive(true);
    co_await Seconds(0.5f);
    ShowPrize(element);
    co_await Seconds(0.6f);

    WinText->Object()->SetActive(true);
    // Collect does nothing while this button is hidden, so the prize can be taken only after the
    // whole sequence, about 3.3 seconds.
    CollectButton->SetActive(true);
    lockParticles->Stop();
}

/// The chest changes parent without a jump, and then glides and grows to fill the new one.
Routine BrendlePopover::FlyChest(Ref<SceneObject> parent, bool opening) {
    const Ref<Widget> chest = selectedChest->Get<Widget>();
    // Size and place are read before the change of parent, with the place converted to the new
    // parent's space, so that the flight starts where the chest is seen now.
    const Vec2 size = chest->Size();
    const Vec2 place(parent->ToLocal(selectedChest->Position()));
    selectedChest->SetParent(parent, Keep::Local);
    // A chest that stretches with its parent takes its size as a difference from it. A chest 300
    // wide in a pivot 500 wide starts at -200, is at -100 halfway and ends at 0, so it grows
    // through 400 to 500.
    const Vec2 excess = size - parent->Get<Widget>()->Size();
    const auto fly = [=, this](float progress) {
        // Only the flight to the pivot is arced; the return is straight.
        const float arc = opening ? OpeningChestCurve.Evaluate(progress) * FLIGHT_ARC : 0;
        Elements->Get<Image>()->SetAlpha(PANEL_ALPHA * (opening ? progress : 1 - progress));
        chest->SetSizeDelta(excess * (1 - progress));
        chest->SetAnchoredPosition(place * (1 - progress) + Vec2(0, arc));
    };
    co_await Tween(FLIGHT_SECONDS, fly);
    // Removes any arc that the curve still has at its end.
    chest->SetAnchoredPosition({0, 0});
}

void BrendlePopover::ShowPrize(const WheelChestElem& element) {
    const std::string& name = element.Elem;
    // Each picture is switched on or off, which also clears the one from the last prize. A name
    // that matches none leaves them all hidden, though the quantity still shows.
    CoinsImage->SetActive(name == "Coins");
    LivesImage->SetActive(name == "Lives");
    InfiniteLivesImage->SetActive(name == "InfiniteLives");
    FlurriksImage->SetActive(name == "FlurriksPowerUps");
    SuperAimImage->SetActive(name == "SuperAimPowerUps");
    SunBlastImage->SetActive(name == "SunBlastPowerUps");
    BoostersPackImage->SetActive(name == "BoostersPackPowerUps");
    // The in-level and pre-level fireballs share a picture.
    FireballImage->SetActive(name == "FireballPowerUps" || name == "FireballPreLevelPowerUps");
    GrowingBallImage->SetActive(name == "GrowingBallPreLevelPowerUps");
    DoubleBallImage->SetActive(name == "DoubleBallPreLevelPowerUps");
    ElementQuantityText->text = std::to_string(element.Quantity);
    ElementParticles->SetActive(true);
    ElementImage->Get<Animator>()->Play("Show");
}

void BrendlePopover::Collect() {
    // The button's own state is the guard: it is hidden at once, so a second press during the
    // return does nothing.
    if (!CollectButton->IsSelfActive()) return;
    CollectButton->SetActive(false);
    StartRoutine(CloseChestAnimation());
    UpdateWheel(/*firstUpdate=*/false, /*forceBuySpin=*/true);
    PlayUISound(&SoundManager::dailyRewardCollect);
    // Waits as long as the flight back, so the step comes when the chest is about to be on its
    // shelf.
    if (inTutorial) Schedule("DelayedLastStepTutorial", FLIGHT_SECONDS);
}

Routine BrendlePopover::CloseChestAnimation() {
    ElementImage->Get<Animator>()->Play("Hide");
    selectedChest->Get<Animator>()->Play("Close");
    for (const Ref<SceneObject> shown : {OpenChestParticles, ElementParticles, WinText->Object()})
        shown->SetActive(false);
    co_await FlyChest(chestParent, /*opening=*/false);

    // Lowered only after the flight, so that the chest stays above the panel's dimming on its way
    // back.
    selectedChest->Get<Canvas>()->sortingOrder = SHELF_ORDER;
    ElementImage->Object()->SetLocalPosition({});
    ElementImage->Object()->SetLocalScale(0);
    Elements->SetActive(false);
    balance->SetActive(true);
    // Cleared only now, because FlyChest needs the chest and CentreChests must leave it alone
    // until it has landed.
    selectedChest = chestParent = nullptr;
    openingChest = false;
    // Comes last, since the keys spent may have put other chests out of reach, and this chest's
    // ready particles were switched off for the opening.
    UpdateChests();
}

}  // namespace glint
