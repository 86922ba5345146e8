/// The part of the player record that holds coins, level results, preferences and unsettled purchases.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/containers/ordered_map.h"
#include "core/player/facebook_user.h"
#include "core/player/preference_table.h"
#include "core/player/tracked_amount.h"

namespace glint {

/// Changes stay in memory until somebody asks `SaveManager` to save.
class MobileUser : public FacebookUser {
public:
    /// Scores or stars by codified level index.
    using LevelTable = OrderedMap<int, int>;

    /// Milliseconds since the year 1, local time.
    std::int64_t LastSave = 0;
    bool IsNewUser = false;
    /// Never saved.
    std::vector<std::string> ConsumedTransactionsList;

    MobileUser();
    virtual ~MobileUser() = default;

    int Coins() const { return _coins.value; }
    /// Counts a decrease as spent, and broadcasts `CoinsUpdated`.
    void SetCoins(int coins);

    /// Configuration-clock seconds of the last spin. Never 0: 1 stands for "long ago".
    int WheelTime() const { return _wheelTime == 0 ? 1 : _wheelTime; }
    void SetWheelTime(int time);

    /// -1 for a level without a result.
    int GetScore(int level) const { return _scores.ValueOr(level, -1); }
    int GetStars(int level) const { return _stars.ValueOr(level, -1); }
    /// Both keep the better result.
    void SetScore(int level, int score);
    void SetStar(int level, int star);
    /// The furthest main-path level with a score, counted from 1.
    int MaxLevel() const { return _maxLevel; }
    int NumScores() const { return static_cast<int>(_scores.size()); }
    int NumStars() const { return static_cast<int>(_stars.size()); }
    const LevelTable& ScoresDict() const { return _scores; }
    const LevelTable& StarsDict() const { return _stars; }
    /// Gives stars to scores that lack them and drops stars without a score; saves when that changed anything.
    bool FillStars();

    /// The tables as "index,value;" pairs. The setters raise `std::runtime_error` for a text that does not decode.
    std::string Scores() const { return EncodeProgress(_scores); }
    std::string Stars() const { return EncodeStars(_stars); }
    void SetScores(const std::string& text);
    void SetStars(const std::string& text);
    std::optional<std::string> GetProgressIfModified() const;
    std::optional<std::string> GetStarsIfModified() const;
    static std::string EncodeProgress(const LevelTable& scores);
    static std::string EncodeStars(const LevelTable& stars) { return EncodeProgress(stars); }
    static std::optional<LevelTable> DecodeProgress(const std::string& text);
    static std::optional<LevelTable> DecodeStars(const std::string& text);

    int GetIntUserPref(const std::string& key, int defaultValue = 0) const {
        return _userPrefs.GetInt(key, defaultValue);
    }
    float GetFloatUserPref(const std::string& key, float defaultValue = 0) const {
        return _userPrefs.GetFloat(key, defaultValue);
    }
    std::string GetStringUserPref(const std::string& key, const std::string& defaultValue = "") const {
        return _userPrefs.GetString(key, defaultValue);
    }
    void SetIntUserPref(const std::string& key, int value) { _userPrefs.SetInt(key, value); }
    void SetFloatUserPref(const std::string& key, float value) { _userPrefs.SetFloat(key, value); }
    void SetStringUserPref(const std::string& key, const std::string& value) { _userPrefs.SetString(key, value); }

    int GetIntProgressPref(const std::string& key, int defaultValue = 0) const {
        return _progressPrefs.GetInt(key, defaultValue);
    }
    float GetFloatProgressPref(const std::string& key, float defaultValue = 0) const {
        return _progressPrefs.GetFloat(key, defaultValue);
    }
    std::string GetStringProgressPref(const std::string& key, const std::string& defaultValue = "") const {
        return _progressPrefs.GetString(key, defaultValue);
    }
    /// `force` marks the record as changed even for an equal value; it does not save.
    void SetIntProgressPref(const std::string& key, int value, bool force = false) {
        _progressPrefs.SetInt(key, value, force);
    }
    void SetFloatProgressPref(const std::string& key, float value) { _progressPrefs.SetFloat(key, value); }
    void SetStringProgressPref(const std::string& key, const std::string& value) {
        _progressPrefs.SetString(key, value);
    }

    /// Whole tables as JSON text.
    std::string UserPrefs() const { return _userPrefs.ToJson(); }
    std::string ProgressPrefs() const { return _progressPrefs.ToJson(); }
    std::string PendingTransactions() const;
    void SetUserPrefs(const std::string& json);
    void SetProgressPrefs(const std::string& json);
    void SetPendingTransactions(const std::string& json);

    void AddPendingTransaction(const std::string& requestId);
    bool RemovePendingTransaction(const std::string& requestId, bool consumed);
    int GetPendingTransactionsCount() const { return static_cast<int>(_pendingTransactions.size()); }
    const std::string& GetPendingTransactionWithIndex(int index) const { return _pendingTransactions.at(index); }

    virtual bool IsDirty() const;
    void CleanDirtyMobileProperties();
    /// Replays this record's changes on another one.
    MobileUser& ModifyDirtyMobileProperties(MobileUser& remoteUser);
    /// One {"Key", "Value"} object for each changed part, joined by commas.
    std::string GetModifiedPropertiesToSaveUser() const;

protected:
    TrackedAmount _coins;
    int _wheelTime = 0;
    bool _wheelTimeDirty = false;
    PreferenceTable _userPrefs;
    PreferenceTable _progressPrefs;

private:
    void UpdateMaxLevel();

    LevelTable _scores;
    LevelTable _stars;
    int _maxLevel = 0;
    std::vector<std::string> _pendingTransactions;
    bool _progressDirty = false;
    bool _starsDirty = false;
    bool _pendingTransactionsDirty = false;
};

}  // namespace glint
