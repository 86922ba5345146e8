// Whole frames of the real game at the highest quality: on the busiest level with three balls flying, and on the map
// while it scrolls, each at 1280x720 and at 1920x1080. A drawn frame is also given in blended full-screen layers,
// measured at the same size in the same run, so that the figure holds from machine to machine.
// docs/measurements.md has the goals and the last figures.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>

#include "core/levels/level.h"
#include "engine/host/files.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "flight/cannon/cannon.h"
#include "play/controller/game_controller.h"
#include "tools/players/prompts.h"
#include "tools/playtest/playtest.h"

namespace glint {
namespace {

constexpr int FRAMES = 600;

template <class Work>
double MillisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// What a piece of work took: by the clock, and in processor time over all threads, the renderer's included. The
/// second barely moves with what else the machine is doing, as long as it has a core to spare.
struct Cost {
    double wall = 0, processor = 0;
};

template <class Work>
Cost CostOf(Work&& work) {
    const double processor = ProcessorMilliseconds();
    const double wall = MillisecondsOf(work);
    return {wall, ProcessorMilliseconds() - processor};
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

double ResidentMegabytes() {
    double total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * getpagesize() / 1e6;
}

int CountObjects(const Data& nodes) {
    int count = nodes.Size();
    for (const Data& node : nodes.Items()) {
        if (const auto children = node.Find("children")) count += CountObjects(*children);
    }
    return count;
}

/// A game well along its road, past every tutorial, in a picture of the given size.
class RunningGame {
public:
    RunningGame(int width, int height) : _width(width), _height(height) {
        Play("progress 104\npref LastQualityBenchmark 3\npref QualityBenchmarkCount 99\nrestart\nuntil LevelLoaded");
    }

    void Play(const std::string& script) { _playtest.RunScript(script, "benchmark"); }
    Driver& Hands() { return _playtest.Game(); }

    static const LevelData& BusiestLevel() {
        const auto size = [](const auto& entry) { return CountObjects(Scenes::Read(entry.second->name)["objects"]); };
        return *std::ranges::max_element(Level::Instance()->levelsData(), {}, size)->second;
    }

    void Enter(const LevelData& level) {
        Play(fmt::format("level {} {}", level.branch, level.number));
        for (int second = 0; second < 20; ++second) {
            AnswerPrompt(Hands());
            Hands().Wait(1);
        }
    }

    /// What one blended layer over the whole picture costs on this machine, now. Its shader reads the picture as the
    /// usual sprite shader does, but always through its mip levels, so that the yardstick stays put when drawing at
    /// full size is made cheaper.
    Cost LayerCost() {
        constexpr int LAYERS = 10;
        const auto frameTime = [&] {
            std::vector<double> wall, processor;
            for (int frame = 0; frame < 40; ++frame) {
                const Cost cost = CostOf([&] { Hands().DrawFrame(); });
                wall.push_back(cost.wall);
                processor.push_back(cost.processor);
            }
            return Cost{Percentile(wall, 0.5), Percentile(processor, 0.5)};
        };
        const Cost bare = frameTime();
        const Data layer = Data::Parse(R"({"objects": [{"name": "Layer", "components": {"Canvas": {"mode": "Overlay"},
            "Image": {"sprite": "Backgrounds/flat", "color": "#ffffff80", "material": "Unlit/Transparent"}}}]})",
                                       "layer");
        for (int i = 0; i < LAYERS; ++i) SceneBuilder::Enter(SceneBuilder::BuildScene(layer));
        const Cost layered = frameTime();
        return {(layered.wall - bare.wall) / LAYERS, (layered.processor - bare.processor) / LAYERS};
    }

private:
    int _width, _height;
    TemporaryFolder _folder;
    std::optional<Runtime> _runtime;
    Playtest _playtest{[this]() -> Runtime& {
        return _runtime.emplace(HostSettings{.dataFolder = _folder.Path(),
                                             .width = _width,
                                             .height = _height,
                                             .calendarStart = SIMULATED_CALENDAR_START});
    }};
};

/// `act` keeps the scene busy, and is called before each frame.
void MeasureFrames(benchmark::State& state, RunningGame& game, const std::function<void()>& act) {
    std::vector<double> headless, drawn, drawnProcessor, drawCalls;
    const double start = Time::PreciseReal();
    double spent = 0;
    for (auto _ : state) {
        act();
        spent += headless.emplace_back(MillisecondsOf([&] { game.Hands().Frame(); }));
    }
    state.counters["headless_p99_ms"] = Percentile(headless, 0.99);
    state.counters["times_real_time"] = 1000 * (Time::PreciseReal() - start) / spent;

    for (int frame = 0; frame < FRAMES / 2; ++frame) {
        act();
        const Cost cost = CostOf([&] { drawCalls.push_back(game.Hands().DrawFrame()); });
        drawn.push_back(cost.wall);
        drawnProcessor.push_back(cost.processor);
    }
    state.counters["drawn_median_ms"] = Percentile(drawn, 0.5);
    state.counters["draw_calls_most"] = Percentile(drawCalls, 1);
    const Cost layer = game.LayerCost();
    state.counters["layers"] = Percentile(drawn, 0.5) / layer.wall;
    state.counters["layers_processor"] = Percentile(drawnProcessor, 0.5) / layer.processor;
    state.counters["resident_MB"] = ResidentMegabytes();
}

RunningGame GameAtSize(const benchmark::State& state) {
    return RunningGame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

void BusiestLevelFrame(benchmark::State& state) {
    RunningGame game = GameAtSize(state);
    game.Enter(RunningGame::BusiestLevel());
    state.SetLabel(RunningGame::BusiestLevel().name);
    MeasureFrames(state, game, [] {
        const Ref<Cannon> cannon = GameController::instance->cannon;
        if (cannon->RemainingBalls() < 3) cannon->AddBall();
        if (Time::FrameCount() % 10 != 0 || GameController::instance->numBallsAlive >= 3) return;
        cannon->SetRotation(static_cast<float>(30 + Time::FrameCount() * 7 % 120));
        InputFeed::Press(PointAt(0.5f, 0.5f));
        InputFeed::Release(PointAt(0.5f, 0.5f));
    });
}
/// The sizes of window that most players have: the smallest common one, and full HD.
void AtBothSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"width", "height"})->Args({1280, 720})->Args({1920, 1080});
}

BENCHMARK(BusiestLevelFrame)->Apply(AtBothSizes)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);

void ScrollingMapFrame(benchmark::State& state) {
    RunningGame game = GameAtSize(state);
    game.Play("wait 3\nclick Play\nwait 8");
    MeasureFrames(state, game, [] { InputFeed::Scroll(Time::FrameCount() % 600 < 300 ? 0.3f : -0.3f); });
}
BENCHMARK(ScrollingMapFrame)->Apply(AtBothSizes)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);

/// The time covers the scripted waits of the scene change too, played as fast as they go.
void LoadingALevel(benchmark::State& state) {
    RunningGame game(1280, 720);
    const LevelData& level = RunningGame::BusiestLevel();
    const std::string load = fmt::format("level {} {}", level.branch, level.number);
    game.Play(load + "\n" + load);
    const double before = ResidentMegabytes();
    for (auto _ : state) game.Play(load);
    state.counters["growth_MB"] = ResidentMegabytes() - before;
}
BENCHMARK(LoadingALevel)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glint
