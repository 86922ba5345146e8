/// Holds the one player record and its save file. It saves only when asked: never on a timer, a pause or at quitting.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/player/velmora_user.h"
#include "core/singleton.h"
#include "engine/host/files.h"

namespace glint {

/// Something the player must be told about their saved progress or settings: the translation keys of its title, of
/// its text and of the texts for its {0}, {1} and so on, and the folder and files that it concerns, one a line.
struct SaveNotice {
    std::string title;
    std::string key;
    std::vector<std::string> values;
    std::string where;
};

/// The translation key of the player's own words for why a write failed, whatever the system's error number: the
/// system's words are in English, and go to the log.
std::string WriteFailureReasonKey(int error);
/// The same for a file that could not be read.
std::string ReadFailureReasonKey(int error);

struct StoredRecord;

/// Each save is read back, and only then copied beside itself; a save that cannot be read is replaced by that copy.
/// A file that the system would not give, as in a folder that may not be searched, is never written over: while no
/// other file holds the record, nothing is saved, it is tried again at each save and taken up once it can be read.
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
    /// Replaces the file in one step, so that an interrupted or failed save leaves the previous one whole. The first
    /// failure of a run is told to the player; the next save tries again.
    void SaveLocalUser(bool cleanDirtyProperties);
    /// None when the file is missing or unreadable.
    static std::optional<VelmoraUser> LoadLocalUser(const std::string& userId);
    static std::string SavePath(const std::string& userId);
    /// The last save that was read back whole.
    static std::string CopyPath(const std::string& userId);
    static bool UserHasLocalData(const std::string& userId);
    /// Resets coins and level results, but keeps lives, keys, power-ups and progress preferences.
    void DeleteUser(const std::function<void()>& callback);

    static std::string GetUserId();
    static void SetUserId(const std::string& userId);

    /// Saves are over when the call returns.
    bool IsSaving() const { return false; }

    /// What the player has not been told yet; each notice is given once. `events::SaveNoticeRaised` says that there
    /// is one.
    std::vector<SaveNotice> TakeNotices() { return std::exchange(_notices, {}); }

private:
    void OpenRecord();
    /// Takes up the copy, or begins a new record and keeps the damaged files for the player to find.
    void ReplaceUnreadableSave(const std::string& id, const StoredRecord& saved);
    void NoteUnread(const std::string& path, int error);
    /// Tries the files that could not be read once more: the record begun without them gives way to the first that
    /// can be read now; one that turns out damaged is set aside, as is a save that can be read now while the record
    /// came from its copy.
    void ReadAgain();
    WriteOutcome WriteAndReadBack(const std::string& path, const std::string& bytes);
    /// A file known to be damaged is moved out of the way before its name is written to, and never overwritten.
    WriteOutcome SetAsideIfDamaged(const std::string& path, std::string* aside = nullptr);
    void ReportWriteFailure(const std::string& path, WriteOutcome failure);
    void Tell(SaveNotice notice);

    bool isInitialized = false;
    bool _writeFailureTold = false;
    std::set<std::string> _damagedFiles;
    /// The files that could not be read, with the error of the last try.
    std::map<std::string, int> _unreadFiles;
    /// The record was begun anew because its files could not be read, and none has been taken up since.
    bool _anew = false;
    bool _readFailureTold = false;
    std::vector<SaveNotice> _notices;
};

}  // namespace glint
