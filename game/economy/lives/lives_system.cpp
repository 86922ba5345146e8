/*
 * Keeps the player's lives: spends them, gives them back by the clock and tells listeners of each
 * change. The count and the start of the wait live in the player record, and the end of free lives
 * in the preferences. Changes to the count go through SetLives, which emits OnLivesUpdate. Init
 * starts a routine that checks once a second whether lives are due.
 */
#include "economy/lives/lives_system.h"

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "core/events.h"
#include "core/helpers/strings.h"
#include "core/player/save_manager.h"
#include "engine/host/preferences.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

constexpr const char* INFINITE_LIVES_KEY = "infinite_lives_expiration";
constexpr int SECONDS_PER_HOUR = 3600;

struct Rules {
    bool infiniteForever = true;
};

int InfiniteLivesEnd() { return Preferences::GetInt(INFINITE_LIVES_KEY, 0); }

}  // namespace

GLINT_COMPONENT(LivesSystem);

bool& LivesSystem::HasInfiteLivesForever() { return World::Service<Rules>().infiniteForever; }
std::int64_t LivesSystem::TimeSeconds() { return AppConfig::Instance()->TotalSecondsFromBaseDate(); }

void LivesSystem::Init() {
    if (std::exchange(isInitialized, true)) return;
    Messenger::AddListener(events::LivesUpdated, this, &LivesSystem::OnLivesUpdatedCallback);
    Messenger::MarkAsPermanent(events::LivesUpdated);
    OnLivesUpdate.Emit();
    StartRoutine(RefillByTime());
}

int LivesSystem::Lives() const { return SaveManager::User().Lives(); }

void LivesSystem::SetLives(int lives) {
    SaveManager::User().SetLives(lives);
    OnLivesUpdate.Emit();
}

bool LivesSystem::HasInfiteLives() const { return InfiniteLivesEnd() >= TimeSeconds(); }

std::int64_t LivesSystem::WaitTime() const {
    // A missing or unreadable time counts as 0, and a time ahead of the clock as now, so a clock
    // set back cannot stretch the wait past one full refill. The inner max keeps the upper bound
    // from falling below the lower, which std::clamp requires.
    return std::clamp(Strings::ParseLong(SaveManager::User().WaitTime()).value_or(0), std::int64_t{0},
                      std::max(TimeSeconds(), std::int64_t{0}));
}

void LivesSystem::SetWaitTime(std::int64_t time) { SaveManager::User().SetWaitTime(std::to_string(time)); }

void LivesSystem::AddLive() {
    if (Lives() < MaxLives()) SetLives(Lives() + 1);
}

void LivesSystem::AddLives(int livesToAdd) {
    SetLives(std::clamp(WrappingAdd(Lives(), livesToAdd), 0, MaxLives()));
    SaveManager::Instance()->SaveLocalUser(false);
}

void LivesSystem::LoseLive() {
    if (Lives() <= 0 || HasInfiteLivesForever() || HasInfiteLives()) return;
    // Only the step down from full starts the wait. Going from 4 to 3 leaves it alone, so time
    // already waited is not lost.
    if (Lives() == MaxLives()) SetWaitTime(TimeSeconds());
    SetLives(Lives() - 1);
    SaveManager::Instance()->SaveLocalUser(false);
}

void LivesSystem::GiveInfiniteLives(float hours) {
    // Starts from the later of now and the present end, so spells add up: at 1000 with an end at
    // 4600, two hours move the end to 11800.
    const int from = std::max(static_cast<int>(TimeSeconds()), InfiniteLivesEnd());
    Preferences::SetInt(INFINITE_LIVES_KEY, WrappingAdd(from, FloorToInt(hours * SECONDS_PER_HOUR)));
    RefillLives();
}

Routine LivesSystem::RefillByTime() {
    for (;; co_await Seconds(1)) {
        const auto lifeIsDue = [this, now = TimeSeconds()] {
            return Lives() < MaxLives() && now - WaitTime() >= lifeRefillTime;
        };
        if (!lifeIsDue()) continue;
        while (lifeIsDue()) {
            // The wait moves on by whole refills rather than to now, which keeps the remainder.
            // With a wait from 0 and 4000 seconds gone, two lives come back, the wait starts at
            // 3600 and 400 seconds already count towards the next.
            SetWaitTime(WaitTime() + lifeRefillTime);
            AddLive();
        }
        SaveManager::Instance()->SaveLocalUser(false);
    }
}

std::int64_t LivesSystem::GetTimer() const {
    return (HasInfiteLives() ? InfiniteLivesEnd() : WaitTime() + lifeRefillTime) - TimeSeconds();
}

std::string LivesSystem::GetTimerString() const {
    const std::int64_t time = GetTimer(), hours = time / SECONDS_PER_HOUR;
    // 3599 seconds give "59:59", 3600 give "01:00:00".
    if (hours < 1) return fmt::format("{:02}:{:02}", time / 60, time % 60);
    return fmt::format("{:02}:{:02}:{:02}", hours, time / 60 % 60, time % 60);
}

}  // namespace glint
