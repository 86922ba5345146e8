/*
 * Late in each frame it goes over the particles and edits them in place: it fades those near the
 * ends of the depth band, shifts them sideways with the device's acceleration and wraps those that
 * left the band. The band is centred on the object's world z, so it moves with the object.
 */
#include "tutorials/visuals/snow_particle_field.h"

#include "core/config/app_config.h"
#include "engine/input/input.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/type_builder.h"

namespace glint {

void SnowParticleField::Describe(TypeBuilder<SnowParticleField>& type) {
    type.Field("soft", &SnowParticleField::soft)
        .Field("maxOffsetZ", &SnowParticleField::maxOffsetZ)
        .Field("minOffsetZ", &SnowParticleField::minOffsetZ)
        .Field("buffer", &SnowParticleField::buffer)
        .Field("accelerometerWeight", &SnowParticleField::accelerometerWeight);
}
GLINT_COMPONENT(SnowParticleField);

void SnowParticleField::OnCreate() {
    // Lower quality levels override whatever the scene set for soft.
    if (AppConfig::Instance()->Quality < QualityLevel::HIGH) soft = false;
}

void SnowParticleField::OnLateFrame() {
    const float middle = Object()->Position().z;
    for (Particle& flake : Get<ParticleSystem>()->Particles()) {
        const float depth = flake.position.z - middle;
        if (soft) {
            // With the default band a flake at depth 0.75 is halfway through the buffer: its fade
            // is 0.5 and its colour is white times 128/255.
            const float fade = std::max(InverseLerp(minOffsetZ + buffer, minOffsetZ, depth),
                                        InverseLerp(maxOffsetZ - buffer, maxOffsetZ, depth));
            flake.startColor = Color::White() * (std::round((1 - fade) * 255) / 255);
        }
        flake.position.x += Input::AccelerationX() * accelerometerWeight;
        // A flake past one end is put exactly on the other. Both ends are fully faded when soft is
        // on, which hides the jump.
        if (depth > maxOffsetZ) flake.position.z = middle + minOffsetZ;
        if (depth < minOffsetZ) flake.position.z = middle + maxOffsetZ;
    }
}

}  // namespace glint
