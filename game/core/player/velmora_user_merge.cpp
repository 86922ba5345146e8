/*
 * Brings two user records together. ReplaceWithUser takes over the other record: UpdateWithUser
 * handles coins, progress and preferences, and GetLocalParamsFromUser handles lives, keys, wait
 * time and power-ups. The two Merge methods go through the other record's preferences key by key
 * and settle conflicts. ModifyDirtyProperties works in the opposite direction and puts this
 * record's changes on the remote one it is given.
 */
#include "core/helpers/json_values.h"
#include "core/helpers/strings.h"
#include "core/player/power_up_counters.h"
#include "core/player/velmora_user.h"
#include "map/map_controller.h"

namespace glint {
namespace {

constexpr const char* ROADBLOCK_WAIT = "RoadblockWaitTime";
constexpr int NOT_WAITING = -1;

// The marker has to be tested before taking the minimum, because -1 would win over any real time.
// So -1 and 300 give 300, 500 and 300 give 300, and two markers give -1.
int EarlierWait(int a, int b) {
    if (a == NOT_WAITING) return b;
    return b == NOT_WAITING ? a : std::min(a, b);
}

std::optional<std::int64_t> LastSpin(const std::string& spins) {
    const Json times = JsonValues::Parse(spins);
    // An empty result compares lower than any time, so a record with no spin loses to one that has
    // a spin, and two without any leave the local text in place.
    if (!times.is_array() || times.empty() || times.back().is_null()) return std::nullopt;
    return Strings::ParseLong(JsonValues::TextForm(times.back()));
}

/// Where both records hold a user preference: the later spins, the larger number, the text saved last.
bool RemoteWins(const std::string& key, const std::string& local, const std::string& remote, bool remoteSavedLater) {
    if (key == "string_WheelSpins") return LastSpin(local) < LastSpin(remote);
    // Compared as numbers, since as texts "12" would sort before "3". On a tie the local value
    // stays.
    if (key.starts_with(PreferenceTable::INT_PREFIX)) return Strings::ParseInt(local) < Strings::ParseInt(remote);
    if (key.starts_with(PreferenceTable::FLOAT_PREFIX)) return Strings::ParseFloat(local) < Strings::ParseFloat(remote);
    return remoteSavedLater;
}

}  // namespace

void VelmoraUser::UpdateWithUser(const VelmoraUser& otherUser, bool cleanDirty, bool mergePrefs) {
    SetCoins(otherUser.Coins());
    SetWheelTime(otherUser.WheelTime());
    SetPendingTransactions(otherUser.PendingTransactions());
    SetScores(otherUser.Scores());
    SetStars(otherUser.Stars());
    SetUserPrefs(otherUser.UserPrefs());
    LastSave = otherUser.LastSave;
    IsNewUser = otherUser.IsNewUser;
    if (mergePrefs) {
        MergeProgressPrefsWithUser(otherUser);
    } else {
        SetProgressPrefs(otherUser.ProgressPrefs());
        _progressPrefs.dirty = true;
    }
    MergeUserPrefsWithUser(otherUser);
    // Must come last: cleared any earlier, the mark set on _progressPrefs above would survive.
    if (cleanDirty) CleanDirtyProperties();
}

// Writes the counter values directly, so their dirty marks and differences stay as they were.
void VelmoraUser::GetLocalParamsFromUser(const VelmoraUser& otherUser) {
    GetFBDataFromUser(otherUser);
    _lives.value = otherUser.Lives();
    _keys.value = otherUser.Keys();
    _waitTime = otherUser.WaitTime();
    for (const PowerUpCounter& counter : POWER_UP_COUNTERS)
        Counter(counter.type).value = otherUser.PowerUps(counter.type);
}

void VelmoraUser::ReplaceWithUser(const VelmoraUser& otherUser, bool cleanDirty, bool mergePrefs) {
    UpdateWithUser(otherUser, cleanDirty, mergePrefs);
    GetLocalParamsFromUser(otherUser);
}

void VelmoraUser::MergeProgressPrefsWithUser(const VelmoraUser& remoteUser) {
    for (const auto& [key, value] : remoteUser._progressPrefs.Entries()) {
        // The entries carry the type prefix in their keys, while the typed getters and setters
        // take the bare name.
        if (key == std::string(PreferenceTable::INT_PREFIX) + ROADBLOCK_WAIT) {
            MapController::RefreshRoadblockInfo();
            const int earlier = EarlierWait(GetIntProgressPref(ROADBLOCK_WAIT, NOT_WAITING),
                                            remoteUser.GetIntProgressPref(ROADBLOCK_WAIT, NOT_WAITING));
            // With waits of 900 and 600 the result is 600, but only while the map says that the
            // user stands at a roadblock; otherwise the wait is reset to -1. The map is refreshed
            // first so that this answer is current.
            SetIntProgressPref(ROADBLOCK_WAIT, MapController::IsUserInRoadblock() ? earlier : NOT_WAITING);
        } else if (!_progressPrefs.Entries().contains(key)) {
            SetValueInProgressPrefs(key, value.text);
        }
    }
}

void VelmoraUser::MergeUserPrefsWithUser(const VelmoraUser& remoteUser) {
    for (const auto& [key, remote] : remoteUser._userPrefs.Entries()) {
        const auto* local = _userPrefs.Entries().Find(key);
        if (!local || RemoteWins(key, local->text, remote.text, LastSave < remoteUser.LastSave))
            _userPrefs.SetPrefixed(key, remote.text);
    }
}

VelmoraUser& VelmoraUser::ModifyDirtyProperties(VelmoraUser& remoteUser) {
    // Old marks on the remote record go first; clearing them later would also wipe any that the
    // changes below set.
    remoteUser.CleanDirtyProperties();
    ModifyDirtyMobileProperties(remoteUser);
    // The difference is added instead of copying the value, so changes made on both sides count.
    // If the remote record has 5 lives and this one went from 4 to 2, the result is 3.
    remoteUser.SetLives(WrappingAdd(remoteUser.Lives(), _lives.difference));
    remoteUser.SetKeys(WrappingAdd(remoteUser.Keys(), _keys.difference));
    for (const PowerUpCounter& counter : POWER_UP_COUNTERS)
        remoteUser.SetPowerUps(counter.type,
                               WrappingAdd(remoteUser.PowerUps(counter.type), Counter(counter.type).difference));
    // A time cannot be added up like a counter, so a changed one replaces the remote one outright.
    if (_waitTimeDirty) remoteUser.SetWaitTime(_waitTime);
    return remoteUser;
}

}  // namespace glint
