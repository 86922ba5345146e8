// What aiming and a physics step cost, on a full board and on one ten times as large.

#include <benchmark/benchmark.h>

#include "engine/host/files.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/runtime.h"

namespace glint {
namespace {

constexpr float BALL_RADIUS = 0.192f;
// 0.253, the length of each cast below; 0.023 is also the time given to a physics step.
constexpr float SHOT_STEP = 11 * 0.023f;
/// A board of 12 by 10.55 with 300 elements.
constexpr float AREA_PER_COLLIDER = 12 * 10.55f / 300;

/// Two pegs to each brick, scattered over a square.
class Field {
public:
    // The side grows with the root of the count, so the density stays the same: 300 colliders get
    // a side of about 11.25, and 3000 about 35.6. Only the size of the board differs between the
    // runs.
    explicit Field(long colliders) : _side(std::sqrt(AREA_PER_COLLIDER * static_cast<float>(colliders))) {
        for (long i = 0; i < colliders; ++i) {
            const Ref<SceneObject> element = Scatter();
            element->SetLocalEuler({0, 0, Random::Range(0.f, 360.f)});
            // Every third element, starting with the first, is a brick: 100 of 300.
            i % 3 ? element->Add<CircleCollider>()->SetRadius(0.22f)
                  : element->Add<BoxCollider>()->SetSize({0.6f, 0.3f});
        }
    }

    Vec2 AnyPoint() const { return {Random::Range(0.f, _side), Random::Range(0.f, _side)}; }

    Ref<SceneObject> Scatter() const {
        const Ref<SceneObject> object = SceneObject::Create("Thing");
        object->SetPosition2D(AnyPoint());
        return object;
    }

private:
    TemporaryFolder _folder;
    // Must be running before the constructor's body creates objects, and takes its path from the
    // folder declared above it.
    Runtime _runtime{{.dataFolder = _folder.Path()}};
    float _side;
};

void FiveHundredCircleCasts(benchmark::State& state) {
    const Field field(state.range(0));
    std::vector<std::pair<Vec2, Vec2>> casts(500);
    // Drawn before the loop, so that the random numbers are not timed and each iteration repeats
    // the same casts. The reported time is for all 500.
    for (auto& cast : casts) cast = {field.AnyPoint(), Direction(Random::Range(0.f, 360.f))};
    for (auto _ : state) {
        for (const auto& [origin, direction] : casts) {
            benchmark::DoNotOptimize(Physics::CircleCast(origin, BALL_RADIUS, direction, SHOT_STEP));
        }
    }
}
BENCHMARK(FiveHundredCircleCasts)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

void PhysicsStepWithBalls(benchmark::State& state) {
    const Field field(300);
    // With argument 0 there are no balls, and the figure is that of a step over the field alone, a
    // base for the other two.
    std::vector<Ref<SceneObject>> balls(state.range(0));
    for (Ref<SceneObject>& ball : balls) {
        ball = field.Scatter();
        ball->Add<Body>()->bullet = true;
        ball->Add<CircleCollider>()->SetRadius(BALL_RADIUS);
    }
    for (auto _ : state) {
        for (const Ref<SceneObject>& ball : balls) {
            // A ball that has dropped below the field's lower edge is put back at a random point,
            // so that long runs do not end up stepping balls that have left the board behind. This
            // check is timed along with the step.
            if (ball->Position().y < 0) ball->SetPosition2D(field.AnyPoint());
        }
        Physics::Step(0.023f);
    }
}
BENCHMARK(PhysicsStepWithBalls)->Arg(0)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glint
