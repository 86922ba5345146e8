/*
 * Keeps labels in step with the coins that SaveManager holds, in three ways. CoinsLabel waits for
 * the CoinsUpdated message and animates, SimpleCoin compares the balance with its last number on a
 * timer, and FakeCoins copies another label's text on each frame.
 */
#include "economy/coins/coin_labels.h"

#include "core/bus/messenger.h"
#include "core/events.h"
#include "core/helpers/strings.h"
#include "core/player/save_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"

namespace glint {
namespace {

constexpr float COUNT_UP_SECONDS = 0.8f;

std::string Balance() { return std::to_string(SaveManager::User().Coins()); }

}  // namespace

void CoinsLabel::Describe(TypeBuilder<CoinsLabel>& type) { type.Required("coinsNumber", &CoinsLabel::coinsNumber); }
GLINT_COMPONENT(CoinsLabel);
GLINT_COMPONENT(CoinsLandscape);

void CoinsLabel::OnStart() {
    coinsNumber->text = Balance();
    Messenger::AddListener(events::CoinsUpdated, this, &CoinsLabel::OnCoinsUpdated);
}

// While it was hidden it could not count.
void CoinsLabel::OnEnable() {
    if (HasStarted()) coinsNumber->text = Balance();
}

void CoinsLabel::OnCoinsUpdated() {
    // A count still running would write to the same label as the new one. The new count starts
    // from the number on show, so there is no jump.
    StopAllRoutines();
    StartRoutine(AnimateCoinsNumber(SaveManager::User().Coins()));
}

Routine CoinsLabel::AnimateCoinsNumber(int target) {
    // The label's own text is the starting point. Text that is no number counts as the target,
    // which skips the animation.
    const int shown = Strings::ParseInt(coinsNumber->text).value_or(target);
    if (shown < target) {
        co_await Tween(COUNT_UP_SECONDS, [this, shown, target](float t) {
            // From 100 to 150, t = 0.5 shows 125. A float could not hold each large int exactly,
            // hence the double.
            coinsNumber->text = std::to_string(static_cast<int>(Lerp<double>(shown, target, t)));
        });
    }
    coinsNumber->text = std::to_string(target);
}

void SimpleCoin::Describe(TypeBuilder<SimpleCoin>& type) {
    type.Field("coinsShowed", &SimpleCoin::coinsShowed).Method("UpdateCoins", &SimpleCoin::UpdateCoins);
}
GLINT_COMPONENT(SimpleCoin);

// Writes without comparing: coinsShowed starts at 0, so UpdateCoins would leave the label
// untouched for a balance of 0.
void SimpleCoin::OnEnable() { Show(SaveManager::User().Coins()); }

void SimpleCoin::UpdateCoins() {
    if (const int coins = SaveManager::User().Coins(); coins != coinsShowed) Show(coins);
}

void SimpleCoin::Show(int coins) {
    coinsShowed = coins;
    if (_text) _text->text = std::to_string(coins);
}

void FakeCoins::Describe(TypeBuilder<FakeCoins>& type) {
    type.Field("original", &FakeCoins::original).Field("fake", &FakeCoins::fake);
}
GLINT_COMPONENT(FakeCoins);

void FakeCoins::OnFrame() {
    if (original && fake) fake->text = original->text;
}

}  // namespace glint
