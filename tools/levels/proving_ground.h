/// Plays levels many times over, each time on a fresh copy of one booted game, on all cores.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/levels/level_data.h"
#include "engine/host/files.h"
#include "engine/host/log.h"
#include "engine/runtime.h"
#include "tools/players/players.h"
#include "tools/playtest/driver.h"

namespace glint {

struct Attempt : PlayResult {
    /// With the bonus for the balls that were left.
    int score = 0;
};

class ProvingGround {
public:
    ProvingGround(HostSettings settings, int jobs);

    /// The catalogue's levels whose names contain one of these; all of them for none.
    std::vector<LevelData> Select(const std::vector<std::string>& names) const;

    /// One attempt for each seed from 1 on, with the balls that `level` names. Throws when the game logs an error,
    /// crashes or sticks.
    std::vector<Attempt> Play(const LevelData& level, Player player, int seeds);

    /// Runs `look` once the board stands, and gives its answer.
    std::string Inspect(const LevelData& level, const std::function<std::string(Driver&)>& look);

private:
    void Enter(const LevelData& level, int seed);
    void FailOnErrors() const;

    TemporaryFolder _folder;
    int _jobs;
    std::string _firstError;
    Log::Subscription _subscription;
    Runtime _runtime;
    Driver _driver;
};

}  // namespace glint
