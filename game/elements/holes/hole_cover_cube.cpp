// The cover as an ice cube with a creature inside.
#include "elements/creatures/flurrik_hole.h"
#include "elements/holes/hole_cover.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace glint {

namespace {

constexpr float SINKING_PER_CRACK = 0.264f;
constexpr float CRACKED_COLLIDER_HEIGHT = -0.14f;
constexpr float CUBE_HEIGHT = -0.561f, CUBE_DEPTH_SCALE = 0.06f;
constexpr float FLIGHT_TIME = 0.7f;
const Vec3 FLIGHT_START{0, 2.3f, -5};
constexpr float STRUGGLE_TIME = 0.9f;

}  // namespace

// Picks between the two cubes by _hits alone: whole at 0, broken from 1 on. The collider takes the
// cracked height but keeps its x, so code that changes _hits must call this again.
void HoleCover::ShowCube() const {
    iceCube->SetActive(_hits == 0);
    iceCubeBroken->SetActive(_hits > 0);
    Get<BoxCollider>()->SetOffset(_hits > 0 ? Vec2(_wholeColliderOffset.x, CRACKED_COLLIDER_HEIGHT)
                                            : _wholeColliderOffset);
}

void HoleCover::CrackCube(bool playCoverBreak, bool hardCoverBreak) {
    ShowCube();
    PlayBreakSound();
    // The sinking adds up from wherever child stands: a second crack leaves it at -0.528 if it
    // began at 0.
    child->SetLocalPosition(child->LocalPosition() - Vec3(0, SINKING_PER_CRACK, 0));
    if (playCoverBreak) _animator->Play(hardCoverBreak ? "HoleCoverBreakHard" : "HoleCoverBreakSoft");
    StartStruggling();
}

void HoleCover::ShatterCube() {
    // A cube broken in mid-flight must not go on being moved by _Show, which would also switch the
    // animator back on through SettleCube.
    _flyIn.Stop();
    Get<BoxCollider>()->SetEnabled(false);
    iceCube->SetActive(false);
    iceCubeBroken->SetActive(false);
    _animator->SetEnabled(false);
    // Clears the sinking left by CrackCube and whatever the flight had reached, before the
    // creature jumps.
    child->SetLocalPosition({});
    child->Child(0)->SetLocalPosition({});
    child->Child(0)->SetLocalRotation({});
    flurrik->Object()->SetActive(true);
    flurrik->Jump();
}

// Puts a standing cube back, for which _hits has to hold its restored value already, since
// ShowCube and StartStruggling both read it.
void HoleCover::MendCube(const Vec3& position) {
    Get<BoxCollider>()->SetEnabled(true);
    child->SetLocalPosition(position);
    ShowCube();
    SettleCube();
    flurrik->Trap(_trappedPosition);
    StartStruggling();
}

void HoleCover::ShowAnimation() {
    // Both stay hidden through startDelay; ShowCube in _Show brings back the right one.
    iceCube->SetActive(false);
    iceCubeBroken->SetActive(false);
    _flyIn = StartRoutine(_Show(_hits > 0 ? iceCubeBroken : iceCube));
}

Routine HoleCover::_Show(Ref<SceneObject> elem) {
    co_await Seconds(startDelay);
    flurrik->Object()->SetActive(true);
    flurrik->Show(1);
    flurrik->IceIdle(Random::Cosmetic().Range(0.f, 2.f));
    ShowCube();
    showParticlesFlurriks->SetActive(true);

    co_await Tween(FLIGHT_TIME, [this, elem](float t) {
        const Vec3 target(0, _hits > 0 ? -SINKING_PER_CRACK : 0, 0);
        // At the end target is used as it stands, so the cube lands exactly there whatever
        // runCurve gives at 1. After a hit that is 0.264 lower.
        child->SetLocalPosition(t < 1 ? Lerp(FLIGHT_START, target, runCurve.Evaluate(t)) : target);
        elem->SetLocalScale(_cubeScale * scaleCurve.Evaluate(t));
        ChangeSortingLayer(elem, t < 0.5f ? SortingLayer::Foreground : SortingLayer::Background);
    });

    SettleCube();
    splashParticlesFlurriks->SetActive(true);
    StartStruggling();
}

void HoleCover::SettleCube() const {
    const Vec3 place = iceCube->LocalPosition();
    for (const Ref<SceneObject>& cube : {iceCube, iceCubeBroken}) {
        cube->SetLocalScale({_cubeScale.x, _cubeScale.y, CUBE_DEPTH_SCALE});
        cube->SetLocalPosition({place.x, CUBE_HEIGHT, place.z});
        ChangeSortingLayer(cube, SortingLayer::Background);
    }
    _animator->SetEnabled(true);
}

void HoleCover::StartStruggling() {
    // Ends the old loop first so that two never run together, and each crack starts the wait anew.
    // An unhit cube gets no loop.
    _idleScape_c.Stop();
    if (_hits > 0) _idleScape_c = StartRoutine(IdleScape_c(0));
}

Routine HoleCover::IdleScape_c(float range) {
    for (;;) {
        co_await Seconds(range != 0 ? range : Random::Cosmetic().Range(7.f, 10.f));
        flurrik->IceCaught();
        _animator->Play("HoleCoverScape");
        co_await Seconds(STRUGGLE_TIME);
        flurrik->IceIdle(0);
    }
}

void HoleCover::ChangeSortingLayer(Ref<SceneObject> elem, SortingLayer layer) {
    for (const Ref<Renderer>& renderer : elem->GetAll<Renderer>()) renderer->sortingLayer = layer;
}

}  // namespace glint
