#include "core/player/save_manager.h"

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
namespace {

/// Ids come from the preferences and from outside, and go into a path.
bool IsPlainId(const std::string& id) {
    constexpr std::size_t MAX_LENGTH = 128;
    constexpr auto ALLOWED = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.";
    return id.size() <= MAX_LENGTH && id.find_first_not_of(ALLOWED) == std::string::npos;
}

std::string SavePath(const std::string& id) { return Application::DataFolder() + "/UserData_" + id + ".dat"; }

std::int64_t MillisecondsSinceYearOne() {
    using namespace std::chrono;
    return floor<milliseconds>(LocalClock::Now() - local_days(year{1} / 1 / 1)).count();
}

}  // namespace

GLINT_COMPONENT(SaveManager);

VelmoraUser& SaveManager::User() { return World::Service<VelmoraUser>(); }

void SaveManager::Init() {
    // Raised first, since the listeners of the broadcasts below may call this again.
    if (std::exchange(isInitialized, true)) return;
    OpenRecord();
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
    if (const auto saved = LoadLocalUser(id)) return SetUser(*saved);
    SetUser(VelmoraUser());
    User().FBUserID = id;
    _unreadableId = id;
    SaveLocalUser(true);
}

void SaveManager::SaveLocalUser(bool cleanDirtyProperties) {
    VelmoraUser& user = User();
    const std::string path = SavePath(user.FBUserID);
    if (_unreadableId == user.FBUserID && (!Files::Exists(path) || Files::SetAside(path))) _unreadableId.reset();
    user.LastSave = MillisecondsSinceYearOne();
    const bool saved = IsPlainId(user.FBUserID) && _unreadableId != user.FBUserID &&
                       Files::Replace(path, StringStreamFormat::Encode(user.ToJson(true, true)));
    if (saved && cleanDirtyProperties) user.CleanDirtyProperties();
    Log::Info(saved ? "SaveLocalUser" : "SaveLocalUser ERROR");
}

std::optional<VelmoraUser> SaveManager::LoadLocalUser(const std::string& userId) {
    if (!IsPlainId(userId)) return std::nullopt;
    const auto text = StringStreamFormat::Decode(Files::Read(SavePath(userId)).value_or(""));
    auto user = text ? VelmoraUser::FromJson(*text) : std::nullopt;
    // Whatever the file says, later saves must go to where the next start will look.
    if (user) user->FBUserID = userId;
    return user;
}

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
