/*
 * Builds particle systems from JSON, lets time pass and compares counts, places and lifetimes with
 * numbers worked out by hand. Time passes through the runtime's frames, so the systems are driven
 * as in a running scene.
 */
#include "engine/math/random.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/time.h"
#include "tests/support/engine_test.h"

namespace glint {
namespace {

class ParticlesTest : public EngineTest {
protected:
    // fields is the inside of the component's braces. rest follows the components, so it has to
    // begin with a comma.
    Ref<ParticleSystem> Make(const std::string& fields, const std::string& rest = "") {
        return Build(R"({"name": "Effect", "components": {"ParticleSystem": {)" + fields + "}}" + rest + "}")
            ->Get<ParticleSystem>();
    }
};

TEST_F(ParticlesTest, MotionDoesNotDependOnHowOftenItIsRead) {
    const std::string fields =
        R"("burst": 1, "speed": 4, "spread": 0, "direction": 0, "gravity": 6, "drag": 2, "lifetime": 5)";
    const auto watched = Make(fields), left = Make(fields);
    for (int frame = 0; frame < 50; ++frame) {
        runtime->Frame(0.02);
        watched->Particles();
    }
    for (const auto& system : {watched, left}) {
        const Vec3 position = system->Particles().at(0).position;
        // After 50 frames of 0.02 s, t is 1. With drag 2, the speed of 4 carries the particle 4 /
        // 2 * (1 - e^-2) sideways. Gravity 6 tends to a falling speed of 6 / 2 = 3, which gives
        // the line below.
        EXPECT_NEAR(position.x, 2 * (1 - std::exp(-2.f)), 1e-3);
        EXPECT_NEAR(position.y, -3 + 1.5f * (1 - std::exp(-2.f)), 1e-3);
    }
}

TEST_F(ParticlesTest, HighPlaybackSpeedKeepsTheSameCrowd) {
    // A copy of the stream. Both draw one number at the end, which match if no effect drew from
    // the gameplay stream.
    RandomStream untouched = Random::Gameplay();
    const std::string fields = R"("rate": 100, "burst": 10, "loop": true, "duration": 0.5)";
    const auto normal = Make(fields), fast = Make(fields + R"(, "playbackSpeed": 1000)");
    const auto warm = Make(fields + R"(, "prewarm": true)");
    RunFrames();
    // 100 from a second of the rate and two bursts of 10, already there after the first frame.
    EXPECT_NEAR(warm->ParticleCount(), 120, 2);
    RunFor(2.2f);
    EXPECT_NEAR(normal->ParticleCount(), 120, 2);
    EXPECT_NEAR(fast->ParticleCount(), 120, 2);
    EXPECT_EQ(Random::Gameplay().Next(), untouched.Next()) << "sparkle must not change the course of a game";
}

TEST_F(ParticlesTest, WorldParticlesAreLeftEvenlyAlongTheWay) {
    const auto trail = Make(R"("ratePerDistance": 2, "loop": true, "space": "world")");
    RunFrames();
    trail->Object()->SetPosition({2, 0, 0});
    RunFrames();
    ASSERT_EQ(trail->ParticleCount(), 4);
    // Two per unit over 2 units: at 0.5, 1, 1.5 and 2.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(trail->Particles()[i].position.x, 0.5f * (i + 1), 1e-4);
}

TEST_F(ParticlesTest, AnEffectRemovesItselfOnlyWhenItsChildrenAreDone) {
    const auto effect = Make(R"("burst": 3, "whenDone": "destroy")", R"(, "children": [
        {"name": "Smoke", "components": {"ParticleSystem": {"rate": 20, "loop": true}}}])");
    RunFor(3);
    // The burst is long over, but neither looping smoke nor a pause counts as done.
    effect->Pause();
    RunFor(3);
    ASSERT_TRUE(effect);
    // No new smoke comes, and the last of it lives about a second: still there after 0.5 s, gone
    // after 1.1 s.
    effect->Stop();
    RunFor(0.5f);
    EXPECT_TRUE(effect);
    RunFor(0.6f);
    EXPECT_FALSE(effect);
}

TEST_F(ParticlesTest, APooledEffectPlaysAgainWhenActivated) {
    const auto effect = Make(R"("burst": 3, "whenDone": "deactivate")");
    RunFor(1.2f);
    ASSERT_FALSE(effect->Object()->IsActive());
    effect->Object()->SetActive(true);
    RunFrames();
    // Activation has already started it, so this must not add a second burst and make 6.
    effect->Play();
    RunFrames();
    EXPECT_EQ(effect->ParticleCount(), 3);
}

}  // namespace
}  // namespace glint
