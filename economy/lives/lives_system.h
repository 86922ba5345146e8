/// The player's lives.
#pragma once

#include "core/singleton.h"

namespace glint {

class LivesSystem final : public Singleton<LivesSystem> {
public:
    /// Called once the player record is loaded.
    void Init();

    int Lives() const;
    void SetLives(int lives);
    static constexpr int MaxLives() { return 5; }

    static constexpr bool HasInfiteLivesForever() { return true; }
    /// A time of free lives is running.
    bool HasInfiteLives() const;

    /// Keeps within the limits, and saves.
    void AddLives(int livesToAdd);
    /// Extends the time for which lives are free, and fills them up.
    void GiveInfiniteLives(float hours);
};

}  // namespace glint
