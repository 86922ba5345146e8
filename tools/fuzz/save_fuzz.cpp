// The save file's reader. Each input is tried twice: as the whole file, and as the record inside a sound envelope,
// which is where most of the reading happens. A record that is read must save and read back as itself, and the game
// must be able to take it up and play on for a while.
#include "core/helpers/string_stream_format.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "economy/lives/lives_system.h"
#include "tools/fuzz/fuzz_runtime.h"

namespace glint {
namespace {

constexpr const char* SAVE = "UserData_Anonymous.dat";

Fuzzing::Session& Started() {
    static Fuzzing::Session session;
    [[maybe_unused]] static const bool started = (session.StartServices(), true);
    return session;
}

void TakeUp(Fuzzing::Session& session, const VelmoraUser& record) {
    SaveManager::SetUser(record);
    VelmoraUser& user = SaveManager::User();
    user.FillStars();
    for (const auto& [index, level] : Level::Instance()->levelsData()) {
        user.GetStars(level->codifiedIndex);
        user.GetScore(level->codifiedIndex);
    }
    user.MaxLevel();
    std::ignore = LivesSystem::Instance()->GetTimerString();
    // Long enough for the lives to be refilled once.
    session.RunFor(1.1f);
    SaveManager::Instance()->SaveLocalUser(true);
}

}  // namespace
}  // namespace glint

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace glint;
    Fuzzing::Session& session = Started();
    const std::string_view bytes = Fuzzing::Bytes(data, size);

    session.Put(SAVE, bytes);
    if (const auto user = SaveManager::LoadLocalUser("Anonymous")) TakeUp(session, *user);

    session.Put(SAVE, StringStreamFormat::Encode(bytes));
    const auto user = SaveManager::LoadLocalUser("Anonymous");
    if (!user) return 0;
    const std::string saved = user->ToJson(true, true);
    const auto again = VelmoraUser::FromJson(saved);
    Fuzzing::Require(again.has_value(), "what was read can be saved and read again");
    Fuzzing::Require(again->ToJson(true, true) == saved, "a record reads back as it was saved");
    TakeUp(session, *user);
    return 0;
}
