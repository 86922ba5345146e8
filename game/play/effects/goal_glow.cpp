/*
 * Runs two separate glows: one on a goal, switched on and off from outside, and one behind the
 * counter, driven by messages. The counter's glow emits single particles, limited in rate for
 * arrivals and counted by shots for the hint.
 */
#include "play/effects/goal_glow.h"

#include "core/bus/messenger.h"
#include "core/levels/level.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "flight/events.h"
#include "ui/events.h"

namespace glint {

namespace {

constexpr float MIN_TIME_BETWEEN_FLASHES = 0.8f;
constexpr int HINTED_LEVELS = 2;
constexpr int HINTED_BALL = 2;
constexpr float HINT_REPEAT_DELAY = 1.5f;

}  // namespace

GLINT_COMPONENT(GoalGlow);

void GoalGlow::StartGlow() {
    for (const auto& system : Object()->GetAllInChildren<ParticleSystem>()) {
        system->emitting = true;
        system->Rewind();
    }
}

void GoalGlow::StopGlow() {
    // Only the emission ends; particles already out are not cleared here.
    for (const auto& system : Object()->GetAllInChildren<ParticleSystem>()) system->emitting = false;
}

void GoalGlowUI::Describe(TypeBuilder<GoalGlowUI>& type) { type.Method("Emit", &GoalGlowUI::Emit); }
GLINT_COMPONENT(GoalGlowUI);

void GoalGlowUI::OnStart() {
    Messenger::AddListener(events::TravellingParticlesArrived, this, &GoalGlowUI::OnTravellingParticlesArrived);
    const LevelData& level = Level::Instance()->SelectedLevel();
    // Level numbers start at 0, so 0 and 1 get the hint.
    if (level.branch == LevelIndex::MAIN_PATH && level.number < HINTED_LEVELS) {
        Messenger::AddListener(events::BallShot, this, &GoalGlowUI::OnBallShot);
    }
}

void GoalGlowUI::Emit() { Get<ParticleSystem>()->Emit(1); }

void GoalGlowUI::OnTravellingParticlesArrived() {
    // A skipped arrival leaves `_lastTime` alone: of arrivals at 10.0, 10.5 and 10.9 seconds, the
    // first and the third flash.
    if (Time::Now() - _lastTime <= MIN_TIME_BETWEEN_FLASHES) return;
    Emit();
    _lastTime = Time::Now();
}

void GoalGlowUI::OnBallShot(Ref<SceneObject>) {
    // The count runs on past 2, so the hint comes once: at the second shot and again 1.5 seconds
    // later.
    if (++ballsShot != HINTED_BALL) return;
    Emit();
    Schedule("Emit", HINT_REPEAT_DELAY);
}

}  // namespace glint
