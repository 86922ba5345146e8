#include "core/player/save_manager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include "core/bus/messenger.h"
#include "core/events.h"
#include "core/helpers/local_clock.h"
#include "core/helpers/string_stream_format.h"
#include "economy/lives/lives_system.h"
#include "engine/host/application.h"
#include "engine/host/files.h"
#include "engine/host/log.h"
#include "engine/host/preferences.h"
#include "engine/scene/type_builder.h"

namespace glint {

/// A file of the record as it was found.
struct StoredRecord {
    enum Kind { GOOD, MISSING, DAMAGED, UNREAD };
    Kind kind = MISSING;
    std::optional<VelmoraUser> user;
    int error = 0;
    /// Its name could be looked at, so that it can be moved aside.
    bool seen = false;
};

namespace {

/// Ids come from the preferences and from outside, and go into a path.
bool IsPlainId(const std::string& id) {
    constexpr std::size_t MAX_LENGTH = 128;
    constexpr auto ALLOWED = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.";
    return id.size() <= MAX_LENGTH && id.find_first_not_of(ALLOWED) == std::string::npos;
}

/// A file that could not be understood, or whose name holds what can never be read, is damaged; one that the system
/// would not give, for its permissions or those of its folder, a disk that failed or any other reason, is unread: it
/// may hold the player's progress whole.
StoredRecord ReadRecord(const std::string& path, const std::string& id) {
    const ReadOutcome read = Files::ReadWithReason(path);
    if (!read.bytes) {
        if (read.error == ENOENT) return {StoredRecord::MISSING};
        const bool damaged = read.seen && read.HoldsNoFile();
        return {damaged ? StoredRecord::DAMAGED : StoredRecord::UNREAD, std::nullopt, read.error, read.seen};
    }
    const auto text = StringStreamFormat::Decode(*read.bytes);
    auto user = text ? VelmoraUser::FromJson(*text) : std::nullopt;
    if (!user) return {StoredRecord::DAMAGED, std::nullopt, 0, true};
    // Whatever the file says, later saves must go to where the next start will look.
    user->FBUserID = id;
    return {StoredRecord::GOOD, std::move(user)};
}

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename(); }

/// The data folder, then the names of the files in it, one a line.
std::string KeptIn(const std::vector<std::string>& paths) {
    std::vector<std::string> lines{Application::DataFolder() + "/"};
    for (const std::string& path : paths) lines.push_back(FileName(path));
    return fmt::format("{}", fmt::join(lines, "\n"));
}

std::int64_t MillisecondsSinceYearOne() {
    using namespace std::chrono;
    return floor<milliseconds>(LocalClock::Now() - local_days(year{1} / 1 / 1)).count();
}

}  // namespace

std::string WriteFailureReasonKey(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return "save_reason_full";
        case EROFS: return "save_reason_read_only";
        case EACCES:
        case EPERM: return "save_reason_denied";
        // A plain file where the data folder, or one above it, should be.
        case ENOTDIR: return "save_reason_not_folder";
        // A folder under the name of a file that the game keeps.
        case EISDIR: return "save_reason_is_folder";
        // The data folder could not be made.
        case ENOENT: return "save_reason_missing";
        // Also a file that does not read back as it was written.
        case EIO: return "save_reason_disk";
        default: return "save_reason_other";
    }
}

std::string ReadFailureReasonKey(int error) {
    switch (error) {
        case EACCES:
        case EPERM: return "read_reason_denied";
        case ENOTDIR: return "save_reason_not_folder";
        case EIO: return "save_reason_disk";
        default: return "read_reason_other";
    }
}

GLINT_COMPONENT(SaveManager);

VelmoraUser& SaveManager::User() { return World::Service<VelmoraUser>(); }

void SaveManager::Init() {
    // Raised first, since the listeners of the broadcasts below may call this again.
    if (std::exchange(isInitialized, true)) return;
    Preferences::OnWriteFailure([](const std::string& path, WriteOutcome failure) {
        if (const auto manager = Instance()) manager->ReportWriteFailure(path, failure);
    });
    // Sounds, lessons seen and the like are back to their first values: the player should know why.
    if (const std::vector<std::string> lost = Preferences::TakeLostFiles(); !lost.empty())
        Tell({"prefs_unreadable_title", "prefs_unreadable", {}, KeptIn(lost)});
    const int prefsUnread = Preferences::TakeReadFailure();
    OpenRecord();
    // Once: a folder that cannot be searched hides the settings and the save alike.
    const std::string folder = Application::DataFolder() + "/";
    if (_anew) {
        Tell({"save_unread_title", "save_unread", {ReadFailureReasonKey(_unreadFiles.begin()->second)}, folder});
    } else if (prefsUnread) {
        Tell({"prefs_unread_title", "prefs_unread", {ReadFailureReasonKey(prefsUnread)}, folder});
    }
    _readFailureTold = _anew || prefsUnread;
    User().FillStars();
    UserInfoLoaded = true;
    Messenger::Broadcast(events::UserProgresUpdated);
    LivesSystem::Instance()->Init();
    Messenger::Broadcast(events::SaveManagerInitialized);
}

void SaveManager::OpenRecord() {
    std::string id = GetUserId();
    if (id.empty() || !IsPlainId(id)) {
        id = FacebookUser::ANONYMOUS_FBID;
        SetUserId(id);
    }
    const StoredRecord saved = ReadRecord(SavePath(id), id);
    if (saved.user) {
        SetUser(*saved.user);
        const std::string copy = CopyPath(id);
        const StoredRecord copied = ReadRecord(copy, id);
        // The save holds all that the copy may, so a copy that can be moved is set aside.
        if (copied.kind == StoredRecord::DAMAGED || (copied.kind == StoredRecord::UNREAD && copied.seen)) {
            Log::Warning("The copy {} of the save could not be read; it will be kept aside", FileName(copy));
            _damagedFiles.insert(copy);
        } else if (copied.kind == StoredRecord::UNREAD) {
            NoteUnread(copy, copied.error);
        }
        return;
    }
    ReplaceUnreadableSave(id, saved);
    // What could not be read is not written over yet, and a new record is not worth writing without it.
    if (_unreadFiles.empty()) SaveLocalUser(true);
}

void SaveManager::ReplaceUnreadableSave(const std::string& id, const StoredRecord& saved) {
    const std::string save = SavePath(id), copy = CopyPath(id);
    const StoredRecord copied = ReadRecord(copy, id);
    for (const auto& [path, found] : {std::pair{save, &saved}, std::pair{copy, &copied}}) {
        // A save that the system would not give is set aside when the copy is taken up in its place; otherwise it
        // waits at its name, and the record with it.
        const bool aside = found->kind == StoredRecord::UNREAD && found->seen && copied.user;
        if (found->kind == StoredRecord::DAMAGED || aside) _damagedFiles.insert(path);
        if (found->kind == StoredRecord::UNREAD && !aside) NoteUnread(path, found->error);
    }
    std::vector<std::string> kept;
    for (const std::string& damaged : std::vector(_damagedFiles.begin(), _damagedFiles.end())) {
        std::string aside = damaged;
        (void)SetAsideIfDamaged(damaged, &aside);
        kept.push_back(aside);
    }
    if (copied.user) {
        if (kept.empty() && _unreadFiles.empty()) {
            Log::Warning("The save {} is missing; its copy {} was taken up", FileName(save), FileName(copy));
        } else {
            Log::Warning("The save {} could not be read; its copy {} was taken up", FileName(save), FileName(copy));
        }
        return SetUser(*copied.user);
    }
    SetUser(VelmoraUser());
    User().FBUserID = id;
    _anew = !_unreadFiles.empty();
    if (_anew) Log::Warning("The save could not be read; a new record is begun, and the save is read again later");
    // A first start, or a save that was taken away.
    if (kept.empty()) return;
    Log::Warning(
        "Neither the save {} nor its copy could be read; a new record is begun, and what was there is kept "
        "as {}",
        FileName(save), fmt::format("{}", fmt::join(kept, ", ")));
    Tell({"save_unreadable_title", "save_unreadable", {}, KeptIn(kept)});
}

void SaveManager::NoteUnread(const std::string& path, int error) {
    Log::Warning("{} could not be read ({}); it is not written over until it can be", FileName(path),
                 std::strerror(error));
    _unreadFiles[path] = error;
}

void SaveManager::ReadAgain() {
    for (const auto& [path, error] : std::map(_unreadFiles)) {
        StoredRecord found = ReadRecord(path, User().FBUserID);
        if (found.kind == StoredRecord::UNREAD) {
            _unreadFiles[path] = found.error;
            continue;
        }
        _unreadFiles.erase(path);
        if (found.kind == StoredRecord::DAMAGED) {
            Log::Warning("{} can be read again, but is damaged; it will be kept aside", FileName(path));
            _damagedFiles.insert(path);
        } else if (found.kind == StoredRecord::GOOD && _anew) {
            // The player's own progress, in place of the record begun without it.
            Log::Warning("{} can be read again, and is taken up", FileName(path));
            SetUser(*found.user);
            _anew = false;
            Messenger::Broadcast(events::UserProgresUpdated);
        } else if (found.kind == StoredRecord::GOOD && path == SavePath(User().FBUserID)) {
            // The record was taken up from the copy, and this one may be newer.
            Log::Warning("{} can be read again; it will be kept aside", FileName(path));
            _damagedFiles.insert(path);
        }
    }
    // All that it waited for was damaged, and is set aside: the record begun without it is the player's now.
    _anew &= !_unreadFiles.empty();
}

void SaveManager::SaveLocalUser(bool cleanDirtyProperties) {
    ReadAgain();
    VelmoraUser& user = User();
    user.LastSave = MillisecondsSinceYearOne();
    const std::string bytes = StringStreamFormat::Encode(user.ToJson(true, true));
    const std::string path = SavePath(user.FBUserID);
    WriteOutcome saved = IsPlainId(user.FBUserID) ? WriteAndReadBack(path, bytes) : WriteOutcome{EINVAL};
    bool waits = _anew || _unreadFiles.contains(path);
    if (saved) {
        if (cleanDirtyProperties) user.CleanDirtyProperties();
        Log::Info("SaveLocalUser");
        saved = WriteAndReadBack(CopyPath(user.FBUserID), bytes);
        waits = _anew || _unreadFiles.contains(CopyPath(user.FBUserID));
        if (!saved) Log::Warning("Cannot write the copy of the save: {}", saved.Reason());
    } else {
        Log::Info("SaveLocalUser ERROR: {}", saved.Reason());
    }
    // A file that waits to be read again was told of at the start.
    if (!saved && !(waits && _readFailureTold)) ReportWriteFailure(path, saved);
    // What the preferences could not keep goes to the disk after the record, never before it: the record decides what
    // was won.
    Preferences::Retry();
}

WriteOutcome SaveManager::WriteAndReadBack(const std::string& path, const std::string& bytes) {
    // Never over a file that could not be read, nor beside one while the record was begun without it: a save of
    // that record would stand in the place of the player's own at the next start.
    if (const auto waiting = _unreadFiles.find(path); waiting != _unreadFiles.end()) return {waiting->second};
    if (_anew && !_unreadFiles.empty()) return {_unreadFiles.begin()->second};
    const WriteOutcome moved = SetAsideIfDamaged(path);
    // What the disk gives back is what the next start will read.
    return moved ? Files::ReplaceAndReadBack(path, bytes) : moved;
}

WriteOutcome SaveManager::SetAsideIfDamaged(const std::string& path, std::string* aside) {
    if (!_damagedFiles.contains(path)) return {};
    // Whatever the name holds, even a link that leads nowhere or to itself, is moved; what is gone needs no moving.
    const WriteOutcome moved = Files::SetAside(path, aside);
    if (!moved && moved.error != ENOENT) return moved;
    _damagedFiles.erase(path);
    return {};
}

void SaveManager::ReportWriteFailure(const std::string& path, WriteOutcome failure) {
    if (std::exchange(_writeFailureTold, true)) return;
    Tell({"save_failed_title",
          "save_failed",
          {WriteFailureReasonKey(failure.error)},
          std::filesystem::path(path).parent_path().string() + "/"});
}

void SaveManager::Tell(SaveNotice notice) {
    _notices.push_back(std::move(notice));
    Messenger::Broadcast(events::SaveNoticeRaised);
}

std::optional<VelmoraUser> SaveManager::LoadLocalUser(const std::string& userId) {
    if (!IsPlainId(userId)) return std::nullopt;
    return ReadRecord(SavePath(userId), userId).user;
}

std::string SaveManager::SavePath(const std::string& userId) {
    return Application::DataFolder() + "/UserData_" + userId + ".dat";
}

std::string SaveManager::CopyPath(const std::string& userId) { return SavePath(userId) + ".bak"; }
bool SaveManager::UserHasLocalData(const std::string& userId) {
    return IsPlainId(userId) && Files::Exists(SavePath(userId));
}

void SaveManager::DeleteUser(const std::function<void()>& callback) {
    User().UpdateWithUser(VelmoraUser(), true, true);
    SaveLocalUser(true);
    if (callback) callback();
}

std::string SaveManager::GetUserId() { return Preferences::GetString(USER_PLAYER_PREFS_KEY, ""); }
void SaveManager::SetUserId(const std::string& userId) { Preferences::SetString(USER_PLAYER_PREFS_KEY, userId); }

}  // namespace glint
