/*
 * Keeps the list of who sent a flower for which place of which road block, in memory for lookups
 * and as one text in the player's progress. The first use of `Senders` loads the text through
 * `Init`; `Add` then extends list and text together and stores the text.
 */
#include "map/roadblocks/flowers_senders.h"

#include "core/helpers/strings.h"
#include "core/player/save_manager.h"
#include "engine/host/log.h"
#include "engine/scene/world.h"

namespace glint {
namespace {

constexpr const char* KEY = "FlowersSenders";

struct Flower {
    std::string roadblockId;
    int place;
    std::string senderId;
};

struct SenderRecord {
    std::vector<Flower> flowers;
    // Entries read id-place-sender and are joined by commas, as in "a-2-x,a-3-y". Ids must
    // therefore hold neither a dash nor a comma.
    std::string flowersSendersCodified;
    bool initialized = false;
};

SenderRecord& Senders() {
    SenderRecord& record = World::Service<SenderRecord>();
    if (!record.initialized) FlowersSenders::Init();
    return record;
}

}  // namespace

void FlowersSenders::Init() {
    // Fetched directly, since `Senders` would call back into `Init` while `initialized` is still
    // false.
    SenderRecord& record = World::Service<SenderRecord>();
    record = {{}, SaveManager::User().GetStringProgressPref(KEY), true};
    if (record.flowersSendersCodified.empty()) return;
    for (const std::string& entry : Strings::Split(record.flowersSendersCodified, ',')) {
        const std::vector<std::string> parts = Strings::Split(entry, '-');
        // An entry without exactly three parts, or whose place is no number, is logged and left
        // out of the list, but its text is kept.
        if (const auto place = parts.size() == 3 ? Strings::ParseInt(parts[1]) : std::nullopt) {
            record.flowers.push_back({parts[0], *place, parts[2]});
        } else {
            Log::Error("FlowersSenders, lists must be the same number of elements.");
        }
    }
}

int FlowersSenders::ContainsPlace(const std::string& roadblockId, int place) {
    for (int index = 0; const Flower& flower : Senders().flowers) {
        // The first match wins if a place was added twice.
        if (flower.roadblockId == roadblockId && flower.place == place) return index;
        ++index;
    }
    return -1;
}

bool FlowersSenders::ContainsId(const std::string& roadblockId, const std::string& friendId) {
    return std::ranges::count(GetFlowersSendersIds(roadblockId), friendId) > 0;
}

std::string FlowersSenders::GetIdByPlace(const std::string& roadblockId, int place) {
    const int index = ContainsPlace(roadblockId, place);
    // An empty string means that nobody has sent a flower for this place.
    return index < 0 ? "" : Senders().flowers[index].senderId;
}

std::vector<std::string> FlowersSenders::GetFlowersSendersIds(const std::string& roadblockId) {
    std::vector<std::string> ids;
    for (const Flower& flower : Senders().flowers) {
        if (flower.roadblockId == roadblockId) ids.push_back(flower.senderId);
    }
    return ids;
}

void FlowersSenders::Add(const std::string& roadblockId, int place, const std::string& friendId) {
    SenderRecord& record = Senders();
    record.flowers.push_back({roadblockId, place, friendId});
    std::string& text = record.flowersSendersCodified;
    text += fmt::format("{}{}-{}-{}", text.empty() ? "" : ",", roadblockId, place, friendId);
    SaveManager::User().SetStringProgressPref(KEY, text);
}

}  // namespace glint
