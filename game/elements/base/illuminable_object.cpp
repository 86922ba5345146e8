/*
 * Switches elements between a lit and an unlit look, mostly at the bidding of bombs. When a bomb's
 * trigger reaches an element, the element registers with the bomb and lights up; when the trigger
 * leaves, both are undone. The look itself goes through the base class, and a flag makes repeated
 * calls harmless.
 */
#include "elements/base/illuminable_object.h"

#include "core/bus/messenger.h"
#include "elements/events.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

constexpr float LIT_ALPHA = 0.7f;

}  // namespace

void IlluminableObject::Describe(TypeBuilder<IlluminableObject>& type) {
    type.Extends<CollisionableObject>()
        .Field("unilluminated", &IlluminableObject::unilluminated)
        .Field("illuminated", &IlluminableObject::illuminated);
}
GLINT_COMPONENT(ImmortalObject);

void IlluminableObject::InitializeRenderers() {
    CollisionableObject::InitializeRenderers();
    // Taken only once, as this method runs again when the picture moves to a holder, and a sprite
    // shown later must not replace the unlit look.
    if (!unilluminated) unilluminated = ShownSprite();
}

void IlluminableObject::Illuminate() {
    if (std::exchange(_illuminated, true)) return;
    ShowSprite(illuminated);
    if (!illuminated && _spriteRenderer) _spriteRenderer->SetAlpha(LIT_ALPHA);
}

void IlluminableObject::Unilluminate() {
    if (!std::exchange(_illuminated, false)) return;
    ShowSprite(unilluminated);
    if (!illuminated && _spriteRenderer) _spriteRenderer->SetAlpha(1);
}

void IlluminableObject::OnTriggerEnter(Ref<Collider> other) {
    const Ref<BombArea> bomb = other->Get<BombArea>();
    if (!bomb || illuminatedByBomb) return;
    bomb->AddObject(this);
    illuminatedByBomb = true;
    Illuminate();
}

void IlluminableObject::OnTriggerExit(Ref<Collider> other) {
    const Ref<BombArea> bomb = other->Get<BombArea>();
    // Once the bomb is exploding, a lost contact no longer counts: the element stays registered
    // and lit.
    if (!bomb || bomb->IsExploding()) return;
    bomb->RemoveObject(this);
    illuminatedByBomb = false;
    Unilluminate();
}

void ImmortalObject::Hit(Ref<Ball> ball, Vec2, Vec2, int) {
    Messenger::Broadcast(events::ObjectHit, this, ball);
    GetHit();
}

}  // namespace glint
