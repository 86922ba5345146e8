/// Holds the one player record and its save file. It saves only when asked: never on a timer, a pause or at quitting.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/player/velmora_user.h"
#include "core/singleton.h"

namespace glint {

class SaveManager final : public Singleton<SaveManager> {
public:
    static constexpr const char* USER_PLAYER_PREFS_KEY = "UserId";
    static constexpr const char* LOGOUT_PLAYER_PREFS_KEY = "Logout";

    bool UserInfoLoaded = false;

    /// The record, at the same address for the whole run. Before `Init` it is a default one without an id.
    static VelmoraUser& User();
    static void SetUser(const VelmoraUser& user) { User() = user; }

    /// Reads or creates the record and starts the lives system. Only the first call does anything.
    void Init();

    /// The callback is never invoked.
    void SaveUser(const std::function<void()>& /*callback*/ = {}) { SaveLocalUser(true); }
    /// Replaces the file in one step, so that an interrupted or failed save leaves the previous one whole.
    void SaveLocalUser(bool cleanDirtyProperties);
    /// None when the file is missing or unreadable.
    static std::optional<VelmoraUser> LoadLocalUser(const std::string& userId);
    static bool UserHasLocalData(const std::string& userId);
    /// Resets coins and level results, but keeps lives, keys, power-ups and progress preferences.
    void DeleteUser(const std::function<void()>& callback);

    static std::string GetUserId();
    static void SetUserId(const std::string& userId);

    /// Saves are over when the call returns.
    bool IsSaving() const { return false; }

private:
    void OpenRecord();

    bool isInitialized = false;
    /// The id whose file could not be read and has yet to be moved out of the way of the next save.
    std::optional<std::string> _unreadableId;
};

}  // namespace glint
