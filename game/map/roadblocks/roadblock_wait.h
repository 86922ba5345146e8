/// What the player record says about road blocks: which are open, and when the wait at the next one began.
#pragma once

namespace glint {

struct Roadblock;

/// Times are seconds of the configuration clock. None of these saves the record.
namespace RoadblockWait {

inline constexpr int NOT_WAITING = -1;

int StartTime();
void SetStartTime(int time);
void StartNow();
int TotalSeconds(const Roadblock& roadblock);
/// Zero or less once the wait is over.
int SecondsLeft(const Roadblock& roadblock);

bool IsUnlocked(const Roadblock& roadblock);
/// Also ends the wait.
void Unlock(const Roadblock& roadblock);

}  // namespace RoadblockWait
}  // namespace glint
