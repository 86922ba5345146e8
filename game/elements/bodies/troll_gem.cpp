/*
 * Gives a gem its colour, and answers knocks, falls into water and landings on the box bottom with
 * glow, splashes and points. SetSprite fixes _index, which picks the two sprites, the one enabled
 * collider and later the splash colour. The contact and trigger handlers let DroppableObject act
 * first and then add their own part. A bounce sound also starts the glow, and while _glow runs
 * further bounces bring neither.
 */
#include "elements/bodies/troll_gem.h"

#include "elements/board.h"
#include "engine/animation/tween.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

constexpr Vec2 BOX_BOTTOM_THROW{0, 1600};
constexpr float SPLASH_HEIGHT = 0.25f;
constexpr float SPLASH_LIFETIME = 10;

}  // namespace

void TrollGem::Describe(TypeBuilder<TrollGem>& type) {
    type.Extends<DroppableObject>()
        .Required("spriteRenderer", &TrollGem::_spriteRenderer)
        .Required("illuminatedSprite", &TrollGem::illuminatedSprite)
        .Field("colors", &TrollGem::colors)
        .Field("illuminated", &TrollGem::illuminated)
        .Field("colliders", &TrollGem::colliders)
        .Field("splashParticlesColors", &TrollGem::splashParticlesColors)
        .Field("splashParticles", &TrollGem::splashParticles)
        .Field("illuminateCurve", &TrollGem::illuminateCurve)
        .Field("unilluminateCurve", &TrollGem::unilluminateCurve)
        .Field("illuminateTime", &TrollGem::illuminateTime)
        .Field("stayIlluminatedTime", &TrollGem::stayIlluminatedTime)
        .Field("unilluminateTime", &TrollGem::unilluminateTime);
}
GLINT_COMPONENT(TrollGem);

void TrollGem::OnDisable() { illuminatedSprite->SetAlpha(0); }

void TrollGem::SetSprite(int index) {
    // Only the length of colors is checked, and an index outside it keeps the present colour. The
    // at() calls throw if a sibling list is shorter.
    if (index < 0 || index >= std::ssize(colors)) return;
    _index = index;
    _spriteRenderer->sprite = colors[index];
    illuminatedSprite->sprite = illuminated.at(index);
    for (const Ref<PolygonCollider>& collider : colliders) collider->SetEnabled(collider == colliders.at(index));
}

bool TrollGem::IsRevealed(const Renderer& renderer) const { return &renderer == _spriteRenderer.Get(); }

void TrollGem::OnContactEnter(const Contact& contact) {
    DroppableObject::OnContactEnter(contact);
    if (contact.otherObject->Tag() != "BoxBottom") return;
    _rigidbody2D->AddForce(BOX_BOTTOM_THROW);
    // Every landing throws the gem up again, but splash and points come once, as nothing here
    // resets the flag.
    if (std::exchange(flurriksBoxScoreGiven, true)) return;

    const Vec3 place = SplashPlace(contact.point);
    // As a child of the box bottom, the splash moves with it.
    if (const Ref<SceneObject> splash = Splash(place)) splash->SetParent(contact.otherObject);
    Board::ShowScore(place, Points("dropFlurriksPoints"), SplashColor());
}

void TrollGem::OnTriggerEnter(Ref<Collider> other) {
    // Asked before the base handles the trigger, since that may already count the gem as in the
    // water.
    const bool entersWater = other->Object()->Tag() == "Hole" && !InWater();
    DroppableObject::OnTriggerEnter(other);
    if (!entersWater) return;
    const Vec3 place = SplashPlace(other->Object()->Position2D());
    Splash(place);
    if (Board::Quality() >= QualityLevel::MEDIUM) Board::ShowScore(place, Points("dropPoints"), SplashColor());
}

Color TrollGem::SplashColor() const { return splashParticlesColors.at(_index); }

Vec3 TrollGem::SplashPlace(Vec2 surface) const {
    return {surface.x, surface.y + SPLASH_HEIGHT, Object()->Position().z};
}

Ref<SceneObject> TrollGem::Splash(const Vec3& place) const {
    if (!splashParticles) return nullptr;
    const Ref<SceneObject> splash = Instantiate(splashParticles, place);
    // The template needs a child named Color that has a particle system.
    splash->Find("Color")->Get<ParticleSystem>()->color = SplashColor();
    Destroy(splash, SPLASH_LIFETIME);
    return splash;
}

void TrollGem::PlayBounceSound(Vec2 incomingVelocity) {
    if (_glow.IsRunning() || !Board::HasFirstShotBeenFired()) return;
    DroppableObject::PlayBounceSound(incomingVelocity);
    _glow = StartRoutine(Glow());
}

Routine TrollGem::Glow() {
    // The rise starts from the present alpha and is shortened to match: at 0.25, an illuminateTime
    // of 0.2 becomes 0.15 seconds.
    const float lit = illuminatedSprite->color.a;
    const auto brighten = [this, lit](float t) {
        illuminatedSprite->SetAlpha(illuminateCurve.Evaluate(Lerp(lit, 1, t)));
    };
    // The curve itself must fall as t rises, since t is not reversed here.
    const auto dim = [this](float t) { illuminatedSprite->SetAlpha(unilluminateCurve.Evaluate(t)); };
    co_await Tween(illuminateTime * (1 - lit), brighten);
    co_await Seconds(stayIlluminatedTime);
    co_await Tween(unilluminateTime, dim);
}

}  // namespace glint
