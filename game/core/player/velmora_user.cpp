/*
 * Changes the player's lives, keys, wait time and power-ups, and tracks what has changed. A setter
 * skips an equal value and hands another to `TrackedAmount::Store`, which adds to the difference
 * and marks the amount until `CleanDirtyProperties` resets both. `IncreaseProperty` picks the
 * balance by name, and lives granted there go through `LivesSystem`.
 */
#include "core/player/velmora_user.h"

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/events.h"
#include "core/player/power_up_counters.h"
#include "economy/lives/lives_system.h"

namespace glint {
namespace {

constexpr int DEFAULT_REFILL_PRICE = 40;
constexpr float MINUTES_PER_HOUR = 60;

}  // namespace

VelmoraUser::VelmoraUser() { SetDefaultConsumableItems(); }

VelmoraUser::VelmoraUser(const MobileUser& mobileUser) : VelmoraUser() {
    FBUserID = mobileUser.FBUserID;
    Name = mobileUser.Name;
    FirstName = mobileUser.FirstName;
    Score = mobileUser.Score;
    SetCoins(mobileUser.Coins());
    SetWheelTime(mobileUser.WheelTime());
    SetUserPrefs(mobileUser.UserPrefs());
    SetPendingTransactions(mobileUser.PendingTransactions());
    SetProgressPrefs(mobileUser.ProgressPrefs());
    // Whatever the setters above marked as changed is cleared, so the new record starts clean.
    CleanDirtyProperties();
}

void VelmoraUser::SetLives(int lives) {
    if (lives == Lives()) return;
    _lives.Store(lives);
    Messenger::Broadcast(events::LivesUpdated);
}

void VelmoraUser::SetKeys(int keys) {
    if (keys != Keys()) _keys.Store(keys);
}

void VelmoraUser::SetWaitTime(const std::string& time) {
    if (time == _waitTime) return;
    _waitTime = time;
    _waitTimeDirty = true;
}

// `NONE` is also the size of the array, so `Counter` would throw for it; hence the test comes
// first.
int VelmoraUser::PowerUps(PowerUpType type) const { return type == PowerUpType::NONE ? 0 : Counter(type).value; }

void VelmoraUser::SetPowerUps(PowerUpType type, int count) {
    // Clamped before storing, so the difference counts what was really taken: from 2, a count of
    // -3 stores 0 and adds -2.
    if (type != PowerUpType::NONE && count != PowerUps(type)) Counter(type).Store(std::max(count, 0));
}

void VelmoraUser::SetIsPayer(bool payer) {
    if (payer) SetIntUserPref("tag_Payer", 1);
}

bool VelmoraUser::IncreaseProperty(const std::string& propertyName, int quantity, bool wheelBehavior) {
    const auto* counter = std::ranges::find(POWER_UP_COUNTERS, propertyName, &PowerUpCounter::name);
    if (counter != std::end(POWER_UP_COUNTERS)) {
        SetPowerUps(counter->type, WrappingAdd(PowerUps(counter->type), quantity));
        // Sent even when the count did not change, as for a quantity of 0.
        Messenger::Broadcast(events::PowerUpsAdded, counter->type);
    } else if (propertyName == "Coins") {
        SetCoins(WrappingAdd(Coins(), quantity));
    } else if (propertyName == "Lives") {
        GrantLives(quantity, wheelBehavior);
    } else if (propertyName == "InfiniteLives") {
        // The cast comes before the division to keep part hours: 90 minutes give 1.5.
        LivesSystem::Instance()->GiveInfiniteLives(static_cast<float>(quantity) / MINUTES_PER_HOUR);
    } else {
        return false;
    }
    return true;
}

void VelmoraUser::GrantLives(int quantity, bool wheelBehavior) {
    const auto lives = LivesSystem::Instance();
    // One life too many turns the whole grant into coins: with 4 lives of 5, a grant of 3 adds no
    // life.
    if (wheelBehavior && WrappingAdd(lives->Lives(), quantity) > lives->MaxLives()) {
        const int refillPrice = AppConfig::Instance()->VirtualInApps.ValueOr("refillLives", DEFAULT_REFILL_PRICE);
        // The price per life is rounded down first: 40 / 5 is 8, so 3 lives pay 24 coins. The
        // 64-bit product cannot overflow before it is added.
        SetCoins(WrappingAdd(Coins(), std::int64_t{refillPrice / lives->MaxLives()} * quantity));
    } else {
        lives->AddLives(quantity);
    }
}

void VelmoraUser::SetDefaultConsumableItems() {
    const StartingAmounts& amounts = AppConfig::Instance()->Defaults;
    _lives.value = amounts.DefaultLives;
    _keys.value = amounts.DefaultKeys;
    _waitTime = "0";
    // Each row points to its own member of the starting amounts, so a new counter needs no change
    // here.
    for (const PowerUpCounter& counter : POWER_UP_COUNTERS)
        Counter(counter.type).value = amounts.*counter.startingAmount;
}

void VelmoraUser::RemoveConsumableItems() {
    // Lives and the wait time are left alone.
    _keys.value = 0;
    for (TrackedAmount& counter : _powerUps) counter.value = 0;
}

bool VelmoraUser::IsDirty() const {
    // The flags decide, not the differences: lives that go from 5 to 3 and back have a difference
    // of 0 but still count as changed.
    return MobileUser::IsDirty() || _lives.dirty || _keys.dirty || _waitTimeDirty ||
           std::ranges::any_of(_powerUps, &TrackedAmount::dirty);
}

// Must reset everything that `IsDirty` looks at, or the record would stay dirty after a clean.
void VelmoraUser::CleanDirtyProperties() {
    CleanDirtyMobileProperties();
    _lives.Clean();
    _keys.Clean();
    _waitTimeDirty = false;
    for (TrackedAmount& counter : _powerUps) counter.Clean();
}

}  // namespace glint
