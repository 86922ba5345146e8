// What a save of a player far along the road costs, next to one bare write of the same bytes.

#include <benchmark/benchmark.h>

#include <cerrno>

#include "core/config/app_config.h"
#include "core/helpers/string_stream_format.h"
#include "core/player/save_manager.h"
#include "engine/host/files.h"
#include "engine/runtime.h"

namespace glint {
namespace {

constexpr int LEVELS = 105;

class FarAlong {
public:
    FarAlong() {
        AppConfig::Instance()->LoadConfig();
        SaveManager::Instance()->Init();
        for (int level = 1; level <= LEVELS; ++level) {
            SaveManager::User().SetScore(level, 100'000 + level);
            SaveManager::User().SetStar(level, 3);
        }
    }

    std::string Folder() const { return _folder.Path(); }

private:
    TemporaryFolder _folder;
    Runtime _runtime{{.dataFolder = _folder.Path()}};
};

/// The save, read back, then its copy, read back.
void SavingTheRecord(benchmark::State& state) {
    const FarAlong player;
    for (auto _ : state) SaveManager::Instance()->SaveUser();
}
BENCHMARK(SavingTheRecord)->Unit(benchmark::kMillisecond);

/// One file: the draft, its flush, the rename and, unless the argument is 0, the flush of the folder. Without it, this
/// is what a save cost before it was read back and copied.
void OneWriteOfTheSameBytes(benchmark::State& state) {
    const FarAlong player;
    // A step that the hook fails is not taken.
    if (state.range(0) == 0) {
        Files::SetFaultHook(
            [](WriteStep step, const std::string&) { return step == WriteStep::SYNC_FOLDER ? EIO : 0; });
    }
    const std::string bytes = StringStreamFormat::Encode(SaveManager::User().ToJson(true, true));
    state.SetLabel(std::to_string(bytes.size()) + " bytes");
    for (auto _ : state) {
        const WriteOutcome written = Files::Replace(player.Folder() + "/bench.dat", bytes);
        if (!written && written.error != EIO) state.SkipWithError("the write failed");
    }
    Files::SetFaultHook({});
}
BENCHMARK(OneWriteOfTheSameBytes)->ArgName("folder")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glint
