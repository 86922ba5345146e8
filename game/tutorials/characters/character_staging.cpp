#include "tutorials/characters/character_staging.h"

#include "core/bus/messenger.h"
#include "engine/animation/animator.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "flight/events.h"
#include "tutorials/events/state_broadcast.h"

namespace glint {

void HarrowinOffset::Describe(TypeBuilder<HarrowinOffset>& type) { type.Field("x", &HarrowinOffset::x); }

void HarrowinOffset::OnStart() {
    Messenger::AddListener(events::AnimationStarted, this, &HarrowinOffset::OnAnimationStarted);
    Messenger::AddListener(events::AnimationEnded, this, &HarrowinOffset::OnAnimationEnded);
}

void HarrowinOffset::OnAnimationStarted(Ref<Animator> animator, const StateInfo&) {
    if (animator == Get<Animator>()) Object()->SetPosition2D({x, Object()->Position().y});
}

void HarrowinOffset::OnAnimationEnded(Ref<Animator> animator, const StateInfo&) {
    if (animator == Get<Animator>()) Destroy(Object());
}

void CharactersResizer::Describe(TypeBuilder<CharactersResizer>& type) {
    type.Field("maxAspect", &CharactersResizer::maxAspect)
        .Field("minAspect", &CharactersResizer::minAspect)
        .Required("orthographicCamera", &CharactersResizer::orthographicCamera)
        .Field("minAspectSizeFactor", &CharactersResizer::minAspectSizeFactor)
        .Field("minAspectShift", &CharactersResizer::minAspectShift);
}

void CharactersResizer::OnStart() {
    const float narrowness = InverseLerp(maxAspect, minAspect, orthographicCamera->Aspect());
    const float factor = Lerp(1.f, minAspectSizeFactor, narrowness);
    const float shift = minAspectShift * narrowness;
    for (const Ref<SceneObject> child : Object()->Children()) {
        child->SetLocalScale(child->LocalScale() * factor);
        Vec3 place = child->LocalPosition();
        place.x -= std::copysign(std::min(shift, std::abs(place.x)), place.x);
        child->SetLocalPosition(place);
    }
}

void CharacterShowcase::Describe(TypeBuilder<CharacterShowcase>& type) {
    type.Required("characters", &CharacterShowcase::characters)
        .Field("index", &CharacterShowcase::index)
        .Field("speed", &CharacterShowcase::speed);
}

void CharacterShowcase::OnStart() {
    Messenger::AddListener(Event<Gesture>{"Shoot"}, this, [this](const Gesture&) { ShowNext(); });
}

void CharacterShowcase::OnFrame() {
    const Quat turn = AngleAxis(speed * Time::Delta(), {0, 1, 0});
    for (const Ref<SceneObject> character : characters) character->SetLocalRotation(character->LocalRotation() * turn);
}

void CharacterShowcase::ShowNext() {
    if (characters.empty()) return;
    ++index;
    characters[index % characters.size()]->SetActive(true);
    characters[(index + 2) % characters.size()]->SetActive(false);
}

void UndressLirraByTap::Describe(TypeBuilder<UndressLirraByTap>& type) {
    type.Required("hat", &UndressLirraByTap::hat)
        .Required("cape", &UndressLirraByTap::cape)
        .Field("i", &UndressLirraByTap::i);
}

void UndressLirraByTap::OnStart() { Messenger::AddListener(events::Shoot, this, &UndressLirraByTap::OnShoot); }

void UndressLirraByTap::OnShoot() {
    const int outfit = i++ % 3;
    hat->SetActive(outfit == 2);
    cape->SetActive(outfit != 1);
}

GLINT_COMPONENT(HarrowinOffset);
GLINT_COMPONENT(CharactersResizer);
GLINT_COMPONENT(CharacterShowcase);
GLINT_COMPONENT(UndressLirraByTap);

}  // namespace glint
