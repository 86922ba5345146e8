/// The player record: everything the game keeps about one player. The live one is `SaveManager::User()`.
#pragma once

#include <array>

#include "core/helpers/json_fwd.h"
#include "core/kinds.h"
#include "core/player/mobile_user.h"

namespace glint {

class VelmoraUser final : public MobileUser {
public:
    /// A new player's record, with the configuration's starting amounts.
    VelmoraUser();
    /// A new record that takes the other's name, coins, wheel time, preferences and pending purchases.
    explicit VelmoraUser(const MobileUser& mobileUser);

    /// None when the text is not an object or any known member is malformed; absent members keep their defaults.
    static std::optional<VelmoraUser> FromJson(const std::string& text);
    /// Without `complete`, the amounts that have not changed are left out.
    std::string ToJson(bool complete, bool includeProgress) const;

    int Lives() const { return _lives.value; }
    /// Broadcasts `LivesUpdated`. Keeping lives within their limits is up to `LivesSystem`.
    void SetLives(int lives);
    int Keys() const { return _keys.value; }
    void SetKeys(int keys);
    /// When the wait for the next life began: configuration-clock seconds, as text.
    const std::string& WaitTime() const { return _waitTime; }
    void SetWaitTime(const std::string& time);

    /// The counter of one power-up; `NONE` has none and reads 0.
    int PowerUps(PowerUpType type) const;
    /// Never goes below 0.
    void SetPowerUps(PowerUpType type, int count);

    bool IsPayer() const { return GetIntUserPref("tag_Payer") != 0; }
    /// A payer stays one.
    void SetIsPayer(bool payer);

    /// Grants "Coins", "Lives", "InfiniteLives" (in minutes) or a power-up counter such as "SuperAimPowerUps"; false
    /// for any other name. With `wheelBehavior`, lives that would not all fit are paid as coins instead.
    bool IncreaseProperty(const std::string& propertyName, int quantity, bool wheelBehavior);
    /// Takes a key with its type prefix, such as "int_RoadblockWaitTime".
    void SetValueInProgressPrefs(const std::string& key, const std::string& value) {
        _progressPrefs.SetPrefixed(key, value);
    }

    /// These two change the amounts without marking the record as changed.
    void SetDefaultConsumableItems();
    void RemoveConsumableItems();

    bool IsDirty() const override;
    void CleanDirtyProperties();

    /// Takes the other's progress, but not its lives, keys, wait time or power-ups.
    void UpdateWithUser(const VelmoraUser& otherUser, bool cleanDirty, bool mergePrefs);
    /// Takes exactly what `UpdateWithUser` leaves, and the identity apart from the id.
    void GetLocalParamsFromUser(const VelmoraUser& otherUser);
    void ReplaceWithUser(const VelmoraUser& otherUser, bool cleanDirty, bool mergePrefs);
    void MergeProgressPrefsWithUser(const VelmoraUser& remoteUser);
    void MergeUserPrefsWithUser(const VelmoraUser& remoteUser);
    /// Replays this record's changes on another one.
    VelmoraUser& ModifyDirtyProperties(VelmoraUser& remoteUser);

private:
    void Read(const Json& object);
    void GrantLives(int quantity, bool wheelBehavior);
    TrackedAmount& Counter(PowerUpType type) { return _powerUps.at(static_cast<std::size_t>(type)); }
    const TrackedAmount& Counter(PowerUpType type) const { return _powerUps.at(static_cast<std::size_t>(type)); }

    TrackedAmount _lives;
    TrackedAmount _keys;
    std::string _waitTime;
    bool _waitTimeDirty = false;
    std::array<TrackedAmount, static_cast<std::size_t>(PowerUpType::NONE)> _powerUps;
};

/// A player's level results alone, in a JSON form of their own.
struct VelmoraUserProgress {
    std::string FBUserID;
    std::string Progress;
    /// A JSON object.
    std::string ProgressPrefs = "{}";

    static std::optional<VelmoraUserProgress> FromJson(const std::string& text);
    std::string ToJson() const;
};

}  // namespace glint
