/*
 * Picks, for the environment the game runs in, the names under which its objects and stories are
 * known to the social network. Each name comes from a pair, production first and development
 * second, held either in the literals here or in the service settings.
 */
#include "platform/social/facebook_manager.h"

#include "core/config/app_config.h"
#include "core/config/service_settings.h"

namespace glint {
namespace {

std::string ByEnvironment(const std::array<std::string, 2>& productionAndDevelopment) {
    const auto index = static_cast<std::size_t>(AppConfig::Instance()->ENVIRONMENT);
    // An environment numbered 2 or higher has no entry in the pair. The caller then gets this
    // message in place of a name, not an error.
    return index < productionAndDevelopment.size() ? productionAndDevelopment[index] : "Environment not recognized";
}

}  // namespace

const std::string& VelmoraPindroFacebookManager::APP_ICON_URL() { return ServiceSettings::Instance().appIconUrl; }

std::string VelmoraPindroFacebookManager::LevelObjectType() {
    return ByEnvironment({"glintmoor:level", "glintmoordev:level"});
}

std::string VelmoraPindroFacebookManager::BeatStoryCode() {
    return ByEnvironment({"me/glintmoor:beat", "me/glintmoordev:beat"});
}

std::string VelmoraPindroFacebookManager::CompleteLevelStoryCode() {
    return ByEnvironment({"me/glintmoor:complete", "me/glintmoordev:complete"});
}

std::string VelmoraPindroFacebookManager::LifeObjectType() {
    return ByEnvironment(ServiceSettings::Instance().lifeObjectIds);
}

std::string VelmoraPindroFacebookManager::FlowerObjectType() {
    return ByEnvironment(ServiceSettings::Instance().flowerObjectIds);
}

}  // namespace glint
