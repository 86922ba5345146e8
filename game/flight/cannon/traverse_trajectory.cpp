/*
 * Carries an object with particles along the cannon's aim line, over and over. It fetches the
 * line's points in each frame, so it follows the aim as the barrel turns, and a fractional index
 * marks how far along it is. When the line's far end shifts between two frames, the particles
 * fade, and after a big shift they are cleared.
 */
#include "flight/cannon/traverse_trajectory.h"

#include "engine/render/particles/particle_system.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "flight/cannon/cannon.h"
#include "flight/cannon/trajectory_drawer.h"
#include "play/controller/game_controller.h"

namespace glint {

void TraverseTrajectory::Describe(TypeBuilder<TraverseTrajectory>& type) {
    type.Field("speed", &TraverseTrajectory::speed)
        .Field("offset", &TraverseTrajectory::offset)
        .Field("faceDirection", &TraverseTrajectory::faceDirection)
        .Field("opaqueDeltaPos", &TraverseTrajectory::opaqueDeltaPos)
        .Field("transparentDeltaPos", &TraverseTrajectory::transparentDeltaPos);
}
GLINT_COMPONENT(TraverseTrajectory);

void TraverseTrajectory::OnStart() {
    particleSystems = Object()->GetAllInChildren<ParticleSystem>();
    // The index must not fall below 1, because OnFrame also reads the point before it.
    fIndex = std::max(fIndex + offset, 1.f);
    StartRoutine(FindDrawer());
}

Routine TraverseTrajectory::FindDrawer() {
    while (!GameController::instance) co_await Seconds(0.1f);
    // Until this is set, OnFrame finds no points and does nothing.
    drawer = GameController::instance->cannon->drawer;
}

void TraverseTrajectory::OnFrame() {
    const std::vector<Vec3> points = drawer ? drawer->CurrentDrawerPoints() : std::vector<Vec3>();
    if (points.empty()) return;

    const std::size_t index = static_cast<std::size_t>(fIndex);
    Vec2 newPosition = points.front();
    if (index < points.size()) {
        // An index of 3.25 lies a quarter of the way from point 2 to point 3. Speed is thus in
        // points a second, and crowded points slow the object down.
        newPosition = Lerp(points[index - 1], points[index], fIndex - index);
        FadeBy(glm::distance(lastPosition, Vec2(points.back())));
    } else {
        // No emission during the jump back, or it would draw a streak across the board.
        fIndex = 1;
        SetEmission(false);
    }

    // Taken before the move, while the object is still at its old place. Without movement there is
    // no heading, and it keeps facing as before.
    const Vec3 heading = Normalized(Vec3(newPosition, 0) - Object()->Position());
    if (faceDirection && heading != Vec3(0)) Object()->SetForward(heading);
    Object()->SetPosition({newPosition, 0});
    // Kept for the next frame's FadeBy, which measures how far the line's end has shifted, not the
    // object.
    lastPosition = points.back();
    fIndex += Time::Delta() * speed;
}

void TraverseTrajectory::FadeBy(float deltaPos) {
    if (deltaPos > transparentDeltaPos) {
        SetEmission(false);
        // Living particles would go on marking the line's former course.
        for (const Ref<ParticleSystem>& system : particleSystems) system->Clear();
    } else if (deltaPos > opaqueDeltaPos || disabledEmission) {
        // After the jump back this also runs on a line at rest, which is how emission resumes.
        SetEmission(true);
        // With limits of 1 and 3, a shift of 2 gives an alpha of 0.5.
        const float alpha = 1 - InverseLerp(opaqueDeltaPos, transparentDeltaPos, deltaPos);
        for (const Ref<ParticleSystem>& system : particleSystems) system->color = Color::White().WithAlpha(alpha);
    }
}

void TraverseTrajectory::SetEmission(bool on) {
    disabledEmission = !on;
    for (const Ref<ParticleSystem>& system : particleSystems) system->emitting = on;
}

}  // namespace glint
