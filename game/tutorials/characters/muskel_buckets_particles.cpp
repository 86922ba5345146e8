/*
 * Watches the scale of each bucket's `parent` and makes one tinted splash whenever it grows to
 * full size. `animating` remembers the last frame's answer, so a bucket must shrink below that
 * size before it can splash again.
 */
#include "tutorials/characters/muskel_buckets_particles.h"

#include "engine/render/renderer.h"
#include "engine/scene/type_builder.h"
#include "play/controller/game_controller.h"

namespace glint {
namespace {

constexpr float SPLASH_SECONDS = 2;

void Tint(const SceneObject& object, Color tint) {
    if (const auto renderer = object.Get<Renderer>()) renderer->OwnMaterial()->SetMainColor(tint);
}

}  // namespace

void MuskelParticlesInfo::Describe(TypeBuilder<MuskelParticlesInfo>& type) {
    type.Field("tint", &MuskelParticlesInfo::tint).Required("parent", &MuskelParticlesInfo::parent);
}

void MuskelBucketsParticles::Describe(TypeBuilder<MuskelBucketsParticles>& type) {
    type.Field("particleToInstantiate", &MuskelBucketsParticles::particleToInstantiate)
        .Field("particleWin", &MuskelBucketsParticles::particleWin)
        .Field("particlesInfo", &MuskelBucketsParticles::particlesInfo);
}

void MuskelBucketsParticles::OnFrame() {
    for (MuskelParticlesInfo& bucket : particlesInfo) {
        // This measures the length of the whole scale vector, so a uniform scale in three axes
        // passes from about 0.58.
        const bool fullSize = glm::length(bucket.parent->LocalScale()) >= 1;
        if (fullSize && !bucket.animating) Splash(bucket);
        bucket.animating = fullSize;
    }
}

void MuskelBucketsParticles::Splash(const MuskelParticlesInfo& bucket) const {
    // Asked anew for each splash, so buckets change to the winning effect as soon as the game is
    // won.
    const bool won = GameController::instance && GameController::instance->GameWon;
    const Template& effect = won ? particleWin : particleToInstantiate;
    if (!effect) return;
    const Ref<SceneObject> splash = Instantiate(effect, bucket.parent->Position());
    Tint(*splash, bucket.tint);
    // The tint reaches the splash and its direct children; anything nested deeper keeps its own
    // colour.
    for (const Ref<SceneObject> child : splash->Children()) Tint(*child, bucket.tint);
    Destroy(splash, SPLASH_SECONDS);
}

GLINT_COMPONENT(MuskelBucketsParticles);

}  // namespace glint
