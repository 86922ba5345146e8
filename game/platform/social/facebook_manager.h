/// The facade of the social network. It is never connected: this is where a connection would go.
#pragma once

#include <string>

namespace glint {

class VelmoraPindroFacebookManager {
public:
    static constexpr const char* DEFAULT_PERMISSIONS = "publish_actions";
    static const std::string& APP_ICON_URL();

    static bool IsUserLogged() { return false; }
    static void Init() {}
    static void Login() {}
    static void Logout() {}

    /// The network's names for our objects and stories, which differ by environment.
    static std::string LevelObjectType();
    static std::string BeatStoryCode();
    static std::string CompleteLevelStoryCode();
    static std::string LifeObjectType();
    static std::string FlowerObjectType();
};

}  // namespace glint
