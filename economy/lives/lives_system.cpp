/*
 * Reads and writes the life count in the player record, and keeps the end of unlimited lives in
 * the preferences, as seconds on the clock of `AppConfig`. Nothing is cached here, so each answer
 * comes straight from those stores.
 */
#include "economy/lives/lives_system.h"

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/events.h"
#include "core/player/save_manager.h"
#include "engine/host/preferences.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

constexpr const char* INFINITE_LIVES_KEY = "infinite_lives_expiration";
constexpr float SECONDS_PER_HOUR = 3600;

}  // namespace

GLINT_COMPONENT(LivesSystem);

void LivesSystem::Init() { Messenger::MarkAsPermanent(events::LivesUpdated); }

int LivesSystem::Lives() const { return SaveManager::User().Lives(); }
void LivesSystem::SetLives(int lives) { SaveManager::User().SetLives(lives); }

bool LivesSystem::HasInfiteLives() const {
    return Preferences::GetInt(INFINITE_LIVES_KEY, 0) > AppConfig::Instance()->TotalSecondsFromBaseDate();
}

void LivesSystem::AddLives(int livesToAdd) {
    // With 4 lives, adding 3 gives 7, which is cut to 5; adding -6 gives -2, which becomes 0.
    SetLives(std::clamp(WrappingAdd(Lives(), livesToAdd), 0, MaxLives()));
    SaveManager::Instance()->SaveLocalUser(false);
}

void LivesSystem::GiveInfiniteLives(float hours) {
    // Counting from the later of now and the stored end lets grants add up: at 1000 with an end at
    // 4600, another hour ends at 8200.
    const int from =
        std::max(AppConfig::Instance()->TotalSecondsFromBaseDate(), Preferences::GetInt(INFINITE_LIVES_KEY, 0));
    Preferences::SetInt(INFINITE_LIVES_KEY, WrappingAdd(from, FloorToInt(hours * SECONDS_PER_HOUR)));
    SetLives(MaxLives());
}

}  // namespace glint
