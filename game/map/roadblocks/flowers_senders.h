/// The record of the friends who helped at road blocks, each with one of a gate's three flowers.
#pragma once

#include <string>
#include <vector>

namespace glint {

/// Kept in the player record as "gate-stage-friend,gate-stage-friend", and read from there once in a run.
class FlowersSenders {
public:
    /// Reads the record. Entries that do not parse are logged and left out.
    static void Init();

    /// The index of the first entry for that gate and stage, or -1.
    static int ContainsPlace(const std::string& roadblockId, int place);
    static bool ContainsId(const std::string& roadblockId, const std::string& friendId);
    /// Empty when nobody sent that flower.
    static std::string GetIdByPlace(const std::string& roadblockId, int place);
    static std::vector<std::string> GetFlowersSendersIds(const std::string& roadblockId);
    /// Does not save the player record.
    static void Add(const std::string& roadblockId, int place, const std::string& friendId);
};

}  // namespace glint
