/*
 * Lays three ball packs out around a scroll position, and lets a drag or a call to `SetPosition`
 * choose one. A scroll change resizes, fades and moves the packs at once. The choice itself
 * changes when a drag ends, is announced on the bus, and is then followed by a short snap that
 * finishes by moving the particles to the chosen pack. `currentPosition` indexes `Packs()` and
 * ties these steps together, so it must be set before anyone is told of a change.
 */
#include "ui/level_dialogs/buy_balls_selector.h"

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "engine/animation/tween.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/scroll_view.h"
#include "ui/events.h"

namespace glint {

constexpr float MIDDLE = 0.5f;
constexpr float PACK_SPACING = 180;
constexpr float CHOSEN_SCALE = 1.8f, FAINTEST_ALPHA = 0.4f;
constexpr float SNAP_SECONDS = 0.3f, SECONDS_TO_UNLOCK = 0.5f;
/// Clears the particles away quickly when a drag begins.
constexpr float FADING_PARTICLE_SPEED = 5;

// `Reset` hands the name "EnableScrollRect" to `Schedule` as a string, so the two spellings must
// stay the same.
void BuyBallsSelector::Describe(TypeBuilder<BuyBallsSelector>& type) {
    using Self = BuyBallsSelector;
    type.Required("snowballGroup1", &Self::snowballGroup1)
        .Required("snowballGroup3", &Self::snowballGroup3)
        .Required("snowballGroup5", &Self::snowballGroup5)
        .Required("fireball1", &Self::fireball1)
        .Required("fireball3", &Self::fireball3)
        .Required("fireball5", &Self::fireball5)
        .Field("curve", &Self::curve)
        .Field("positionCurve", &Self::positionCurve)
        .Required("particles", &Self::particles)
        .Method("SetPosition", &Self::SetPosition)
        .Method("EnableScrollRect", &Self::EnableScrollRect);
}
GLINT_COMPONENT(BuyBallsSelector);

std::string BuyBallsSelector::ItemId(int balls, int attempt) {
    return fmt::format("continueMoreBalls{}_{}", balls, attempt);
}

// The order is the reverse of the scroll order: index 0 is at scroll position 1 and index 2 at 0.
// `SetPosition` computes its index from this.
std::array<BuyBallsSelector::Pack, 3> BuyBallsSelector::Packs() const {
    return {
        {{5, 1, snowballGroup5, fireball5}, {3, MIDDLE, snowballGroup3, fireball3}, {1, 0, snowballGroup1, fireball1}}};
}

void BuyBallsSelector::OnCreate() {
    // Taken before the first layout moves the group. Every later place is an offset from this one,
    // so moves never add up.
    snowball3Position = {snowballGroup3->GetWidget()->AnchoredPosition(), 0};
    Get<ScrollView>()->valueChanged.Connect(this, &BuyBallsSelector::OnScrollChanged);
}

void BuyBallsSelector::OnEnable() {
    attemp = std::min(attemp + 1, LAST_ATTEMPT);
    for (const Pack& pack : Packs()) {
        pack.fireball->SetActive(AppConfig::Instance()->ContinuesBoosters.Find(ItemId(pack.balls, attemp)) != nullptr);
    }
}

void BuyBallsSelector::Reset() {
    _snap.Stop();
    currentPosition = 1;
    Get<ScrollView>()->SetNormalizedPosition(MIDDLE);
    // Lays the packs out directly, without waiting for the scroll view to report a change.
    OnScrollChanged({MIDDLE, 0});
    LightUpChosen();
    Schedule("EnableScrollRect", SECONDS_TO_UNLOCK);
}

void BuyBallsSelector::SetInteractable(bool interactable) { Get<ScrollView>()->SetEnabled(interactable); }

void BuyBallsSelector::SetFireballSprite(const std::string& itemId) {
    const std::vector<BallType>* extras = AppConfig::Instance()->ContinuesBoosters.Find(itemId);
    const Ref<SceneObject> marker = Packs()[currentPosition].fireball;
    if (!extras) return marker->SetActive(false);
    if (std::ranges::count(*extras, BallType::FIRE) > 0) marker->SetActive(true);
}

void BuyBallsSelector::OnScrollChanged(Vec2 value) {
    for (const Pack& pack : Packs()) {
        const float fromMiddle = pack.scrollPosition - MIDDLE;
        // Each pack reads the middle pack's curve, shifted by its own distance. At scroll position
        // 1 the 5-pack reads it at 1 - 0.5 = 0.5, as the 3-pack does at rest.
        const float size = curve.Evaluate(value.x - fromMiddle);
        const float x = (positionCurve.Evaluate(value.x) + 2 * fromMiddle) * PACK_SPACING;
        pack.group->Object()->SetLocalScale(std::clamp(size, 1.f, CHOSEN_SCALE));
        // Size 1.8 gives 1.8 - 0.8 = 1, size 1.5 gives 0.7, and size 1 gives 0.2, which is raised
        // to 0.4.
        pack.group->alpha = std::clamp(size - (CHOSEN_SCALE - 1), FAINTEST_ALPHA, 1.f);
        pack.group->GetWidget()->SetAnchoredPosition(Vec2(snowball3Position) + Vec2(x, 0));
    }
}

void BuyBallsSelector::OnBeginDrag(const PointerEvent&) {
    // A snap still under way would pull against the finger.
    _snap.Stop();
    particles->emitting = false;
    particles->playbackSpeed = FADING_PARTICLE_SPEED;
}

void BuyBallsSelector::OnEndDrag(const PointerEvent&) {
    const float position = Get<ScrollView>()->NormalizedPosition();
    SetPosition(position > 0.75f ? 1 : position > 0.25f ? MIDDLE : 0);
}

void BuyBallsSelector::SetPosition(float position) {
    // Position 1 gives index 0, 0.5 gives 1 and 0 gives 2.
    currentPosition = RoundToInt(2 - 2 * Clamp01(position));
    Messenger::Broadcast(events::MoreBallsChanged);
    _snap.Stop();
    _snap = StartRoutine(Snap(position));
}

Routine BuyBallsSelector::Snap(float target) {
    const Ref<ScrollView> view = Get<ScrollView>();
    const float from = view->NormalizedPosition();
    co_await Tween(SNAP_SECONDS, [&](float t) { view->SetNormalizedPosition(Lerp(from, target, t)); });
    // Reached only when the snap runs to its end; one stopped by a new drag lights nothing.
    LightUpChosen();
}

void BuyBallsSelector::LightUpChosen() {
    particles->Object()->SetParent(Packs()[currentPosition].group->Object(), Keep::Local);
    particles->Object()->SetLocalPosition({});
    particles->emitting = true;
    particles->playbackSpeed = 1;
}

}  // namespace glint
