// What a drawing of the aim line costs on a full board, and that the arithmetic beneath it allocates nothing.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>

#include "elements/levels/tiles_to_bend.h"
#include "engine/host/files.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "flight/cannon/cannon.h"
#include "flight/curves/spline.h"
#include "flight/shot/cast_masks.h"
#include "flight/shot/trajectory_predictor.h"

// Counts for the whole process, whichever thread allocates, so a reader must compare the values
// before and after its own work.
static std::atomic<long> allocations = 0;

[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer a request for zero bytes with null, which would be taken for exhausted
    // memory here, so at least one byte is asked for.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
// Memory from the operator above comes from malloc, so it has to go back through free.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace glint {
namespace {

/// 170 pegs and bricks inside the frame. The first curve is a bowl of radius 5.4 about (0, 12).
class FullBoard {
public:
    // The runtime already stands when this body begins. The board must be written before its
    // folder is added and the scene loaded by name.
    FullBoard() {
        const WriteOutcome written =
            Files::Replace(_folder.Path() + "/levels/full.json", R"({"format": "level", "pieces": [
            {"bricks": "blue goal", "at": [0, 12], "arc": {"radius": 5.4, "from": 180, "to": 360}},
            {"bricks": "blue", "at": [2.6, 11], "spiral": {"radius": [1.5, 0.7], "turns": 1.2}, "mirror": "x"},
            {"put": "blue", "at": [0, 8.4], "grid": [10, 4], "spacing": 0.6, "stagger": true},
            {"put": "goal", "at": [0, 6], "grid": [24, 2], "spacing": 0.47},
            {"put": "blue", "at": [0, 10.7], "grid": [3, 8], "spacing": [0.5, 0.3]}]})");
        if (!written) throw std::runtime_error("cannot write the board");
        Assets::AddFolder(_folder.Path());
        Scenes::Load("full");
        _runtime.Frame(0);
        _runtime.Frame(0);
        Scenes::FindFirst<TilesToBend>()->Init();
        Instantiate(Template::Load("Shell/Frame"));
    }

private:
    // Declared before the runtime, which takes its path, and so destroyed after it.
    TemporaryFolder _folder;
    Runtime _runtime{{.dataFolder = _folder.Path()}};
};

/// Over all the angles of the barrel, and at the one whose path is the longest.
void ThreeBouncePrediction(benchmark::State& state) {
    const FullBoard board;
    TrajectoryQuery query{.ball = {.layerMask = CastMasks::Prediction()},
                          .origin = {},
                          .initialVelocity = {},
                          .steps = 3,
                          .maxPoints = 500,
                          .lineInfo = true};
    // Aims the shared query and returns the number of points on the path, which serves as its
    // length. Origin and velocity follow the same axis, so the start moves round (0, 13.8) with
    // the barrel.
    const auto predict = [&](int angle) {
        const Vec2 axis = -Direction(angle);
        query.origin = Vec2(0, 13.8f) + axis;
        query.initialVelocity = axis * Cannon::FIREPOWER();
        return TrajectoryPredictor::GetTrajectoryData(query).trajectory.size();
    };
    int longest = 0;
    // Found before the timing starts. A tie keeps the angle found earlier, beginning with 0.
    for (int angle = -5; angle <= 185; ++angle) longest = predict(angle) > predict(longest) ? angle : longest;

    int shot = 0;
    // With argument 0 the shots sweep the barrel's range again and again: shot 0 gives -5, shot
    // 190 gives 185 and shot 191 gives -5 once more.
    for (auto _ : state) benchmark::DoNotOptimize(predict(state.range(0) ? longest : shot++ % 191 - 5));
    state.counters["points of the longest"] = predict(longest);
}
BENCHMARK(ThreeBouncePrediction)->ArgName("longest")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void ClosedFormsAndBounces(benchmark::State& state) {
    using namespace PhysicsSimulation;
    const FullBoard board;
    // Relies on the bowl being the first piece of the board.
    const Ref<Spline> bowl = Scenes::FindFirst<Spline>();
    const Projectile ball;
    const Vec2 along(8, 0);
    // The contact sits at x = 0, just above the bowl's lowest point at 12 - 5.4 = 6.6, and the
    // ball's centre one radius higher.
    const CastHit hit{nullptr, {0, 6.75f}, {0, 1}, {0, 6.75f + ball.radius}, 0.5f};
    const auto fly = [&] {
        benchmark::DoNotOptimize(CalculatePosition({}, along, 40, -1, 1) + AccummulatedVelocity(along, 40, -1, 1));
        // Half the number of points picks the middle of the arc, its lowest part, to match the
        // place of the hit. The result feeds the curved bounce below.
        const StepResult entry = SimulateBounce(ball, hit, along, bowl, std::ssize(bowl->piecePoints) / 2, along);
        return SimulateCurvedBounce(ball, entry.position, entry.velocity, entry.slide, bowl);
    };
    // Checks that the slide is really part of what is measured. This first flight also keeps
    // one-time allocations out of the count.
    if (!fly().slide.IsActive()) state.SkipWithError("the ball does not slide");

    long made = 0;
    for (auto _ : state) {
        // Taken anew round each flight, so that what is allocated between iterations is left out.
        const long before = allocations;
        benchmark::DoNotOptimize(fly());
        made += allocations - before;
    }
    state.counters["allocations"] = made;
    // The counter is a total over all iterations, and a single allocation is enough to fail the
    // run.
    if (made > 0) state.SkipWithError("the closed forms allocate");
}
BENCHMARK(ClosedFormsAndBounces)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glint
