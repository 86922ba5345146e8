/// The first-time-user funnel: a fixed list of a new player's steps, each reported once and in order.
#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"

namespace glint {

struct LevelData;

/// A reported step is remembered on the device, under its position (from 1) followed by its name.
class FTUELogsManager final : public Singleton<FTUELogsManager> {
public:
    const std::vector<std::string> ftueEvents;

    FTUELogsManager();

    /// The step is "_level<analytics index><action>", or without a level `action` itself. Earlier steps that were
    /// passed over are reported first; one that is not in the list only gives a warning.
    void LogFTUE(const std::string& action, const LevelData* level = nullptr);

private:
    void OnCreate() override { Object()->KeepAcrossScenes(); }

    void RegisterPreviousEvents(int ftueOrder) const;
    std::string KeyOf(int index) const;
    void Report(int index) const;
};

}  // namespace glint
