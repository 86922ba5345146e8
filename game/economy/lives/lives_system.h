/// The player's lives: a level costs one, and they come back with time. In the shipped game they are unlimited.
#pragma once

#include <cstdint>

#include "core/singleton.h"
#include "engine/scene/signal.h"

namespace glint {

/// The count itself is in the player record. Times are seconds of the configuration clock.
class LivesSystem final : public Singleton<LivesSystem> {
public:
    int lifeRefillTime = 1800;
    Signal<> OnLivesUpdate;

    static constexpr int MaxLives() { return 5; }
    /// Only tests clear it.
    static bool& HasInfiteLivesForever();
    static std::int64_t TimeSeconds();

    /// Starts the refill. Only the first call does anything.
    void Init();

    int Lives() const;
    /// Neither keeps within the limits nor saves.
    void SetLives(int lives);
    /// A time of free lives is running.
    bool HasInfiteLives() const;
    /// When the wait for the next life began; never in the future.
    std::int64_t WaitTime() const;
    void SetWaitTime(std::int64_t time);

    /// These two save.
    void AddLives(int livesToAdd);
    void LoseLive();
    /// These three leave saving to the caller.
    void AddLive();
    void RefillLives() { SetLives(MaxLives()); }
    /// Extends the time for which lives are free, and fills them up.
    void GiveInfiniteLives(float hours);

    /// To the next life, or to the end of the free ones.
    std::int64_t GetTimer() const;
    /// "mm:ss", or from an hour on "hh:mm:ss".
    std::string GetTimerString() const;

private:
    void OnCreate() override { Init(); }
    void OnLivesUpdatedCallback() { OnLivesUpdate.Emit(); }
    Routine RefillByTime();

    bool isInitialized = false;
};

}  // namespace glint
