/*
 * Animates interface pictures with a fade on enabling, a looping alpha, a steady turn and random
 * glints, which do not depend on one another. For the glints, OnCreate gives each element a child
 * image at scale 0. OnFrame then picks one by chance, or ShineInTurn walks through them, and both
 * run the Shine routine on the chosen child.
 */
#include "ui/effects/image_effects.h"

#include "core/config/app_config.h"
#include "engine/animation/tween.h"
#include "engine/math/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/image.h"

namespace glint {

constexpr float SECONDS_BETWEEN_SHINES_IN_TURN = 0.25f;
constexpr float LEAST_SECONDS_BETWEEN_SHINES = 1;

void AnimatedAlpha::Describe(TypeBuilder<AnimatedAlpha>& type) {
    type.Field("animationTime", &AnimatedAlpha::animationTime);
}
GLINT_COMPONENT(AnimatedAlpha);

void AnimatedAlpha::OnEnable() {
    StopAllRoutines();
    const Ref<Image> image = Get<Image>();
    const Color full = image->color;
    // The fade scales the image's own alpha, so 0.8 stands at 0.4 when t is 0.5. A negative
    // animationTime counts by its size.
    StartRoutine(Tween(std::abs(animationTime), [=](float t) { image->color = full.WithAlpha(full.a * t); }));
}

void GlowAlpha::Describe(TypeBuilder<GlowAlpha>& type) {
    type.Field("curve", &GlowAlpha::curve).Field("duration", &GlowAlpha::duration).Field("images", &GlowAlpha::images);
}
GLINT_COMPONENT(GlowAlpha);

void GlowAlpha::OnFrame() {
    _elapsed += Time::Delta();
    // The end of a round shows alpha 1 instead of a curve value and drops the excess time: with a
    // duration of 1, 0.98 plus 0.03 starts again from 0. A duration of 0 always lands here, so the
    // division is never reached.
    const bool roundOver = _elapsed >= duration;
    const float alpha = roundOver ? 1 : curve.Evaluate(_elapsed / duration);
    if (roundOver) _elapsed = 0;
    for (const Ref<Image>& image : images) image->color = Color::White().WithAlpha(alpha);
}

void RotateUIImage::Describe(TypeBuilder<RotateUIImage>& type) { type.Field("angle", &RotateUIImage::angle); }
GLINT_COMPONENT(RotateUIImage);

void RotateUIImage::OnFrame() {
    if (!Get<Widget>()) return SetEnabled(false);
    // Each frame adds its share of the turn: an angle of -90 over 0.02 seconds gives -1.8 degrees.
    Object()->SetLocalRotation(Object()->LocalRotation() * Euler(0, 0, angle * Time::Delta()));
}

void RandomShine::Describe(TypeBuilder<RandomShine>& type) {
    type.Required("shiningElements", &RandomShine::shiningElements)
        .Required("shineSprite", &RandomShine::shineSprite)
        .Field("sizeCurve", &RandomShine::sizeCurve)
        .Field("rotationSpeed", &RandomShine::rotationSpeed)
        .Field("frequency", &RandomShine::frequency)
        .Field("shineFromStart", &RandomShine::shineFromStart)
        .Method("StartShine", &RandomShine::StartShine);
}
GLINT_COMPONENT(RandomShine);

void RandomShine::OnCreate() {
    for (const Ref<SceneObject>& element : shiningElements) {
        const Ref<SceneObject> shine = _shines.emplace_back(SceneObject::Create("Shine", element));
        const Ref<Image> image = shine->Add<Image>();
        image->sprite = shineSprite;
        // The glint lies on its element and must not catch the touches meant for it.
        image->blocksTouches = false;
        image->GetWidget()->SetAnchors({1, 1}, {1, 1});
        image->GetWidget()->SetSizeDelta(shineSprite->size);
        shine->SetLocalPosition({});
        shine->SetLocalScale(0);
    }
}

void RandomShine::OnStart() {
    // Disabling stops the random glints and also makes StartShine do nothing, since that asks
    // IsEnabled.
    if (AppConfig::Instance()->Quality < QualityLevel::HIGH) return SetEnabled(false);
    _shining = shineFromStart;
}

void RandomShine::StartShine() {
    if (IsEnabled()) StartRoutine(ShineInTurn());
}

void RandomShine::OnFrame() {
    if (!_shining || Time::Now() - _timestamp <= LEAST_SECONDS_BETWEEN_SHINES) return;
    // The chance is taken per frame, so the rate follows the frame rate: 0.01 at 60 frames a
    // second means about 1.7 seconds on average, on top of the pause since the last glint ended.
    if (Random::Cosmetic().Value() >= frequency) return;
    const Ref<SceneObject> shine = _shines[Random::Cosmetic().Range(0, static_cast<int>(_shines.size()))];
    if (shine && shine->IsActive()) StartRoutine(Shine(shine));
}

// Puts the children back to scale 0, so that no glint stays on its element half grown.
void RandomShine::OnDisable() {
    for (const Ref<SceneObject>& shine : _shines) {
        if (shine) shine->SetLocalScale(0);
    }
}

Routine RandomShine::ShineInTurn() {
    for (const Ref<SceneObject>& shine : _shines) {
        // An inactive element is passed over without a wait. With four active ones the glints
        // start at 0, 0.25, 0.5 and 0.75 seconds, and random shining is switched on after 1
        // second.
        if (!shine->IsActive()) continue;
        StartRoutine(Shine(shine));
        co_await Seconds(SECONDS_BETWEEN_SHINES_IN_TURN);
    }
    _shining = true;
}

Routine RandomShine::Shine(Ref<SceneObject> shine) {
    for (float t = 0; t < sizeCurve.EndTime(); t += Time::Delta()) {
        shine->SetLocalScale(sizeCurve.Evaluate(t));
        // The angle comes from the clock and not from t, so glints that overlap turn in step. A
        // rotationSpeed of 0.5 is 180 degrees a second.
        shine->SetLocalEuler({0, 0, Time::Now() * rotationSpeed * 360});
        co_await NextFrame();
    }
    shine->SetLocalScale(0);
    _timestamp = Time::Now();
}

}  // namespace glint
