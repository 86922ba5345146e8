/*
 * Stores one start time for the current wait and one flag for each opened block in the player
 * record, and works out the time left from the clock when asked.
 */
#include "map/roadblocks/roadblock_wait.h"

#include "core/config/app_config.h"
#include "core/player/save_manager.h"

namespace glint::RoadblockWait {
namespace {

constexpr const char* START_KEY = "RoadblockWaitTime";

std::string UnlockedKey(const Roadblock& roadblock) { return "roadblock_unlocked_" + roadblock.id; }

int Now() { return AppConfig::Instance()->TotalSecondsFromBaseDate(); }

}  // namespace

int StartTime() { return SaveManager::User().GetIntProgressPref(START_KEY, NOT_WAITING); }
void SetStartTime(int time) { SaveManager::User().SetIntProgressPref(START_KEY, time); }
void StartNow() { SetStartTime(Now()); }

int TotalSeconds(const Roadblock& roadblock) { return roadblock.hours * 3600; }
// Two hours begun 1800 seconds ago leave 7200 - 1800 = 5400. Means something only while a wait
// runs, as NOT_WAITING would count as a time.
int SecondsLeft(const Roadblock& roadblock) { return TotalSeconds(roadblock) - (Now() - StartTime()); }

bool IsUnlocked(const Roadblock& roadblock) {
    return SaveManager::User().GetIntProgressPref(UnlockedKey(roadblock)) != 0;
}

void Unlock(const Roadblock& roadblock) {
    // All blocks share this one key.
    SetStartTime(NOT_WAITING);
    SaveManager::User().SetIntProgressPref(UnlockedKey(roadblock), 1);
}

}  // namespace glint::RoadblockWait
