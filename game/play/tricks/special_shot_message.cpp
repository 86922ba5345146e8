/*
 * Announces a trick shot with a sign that moves to a resting place, gives its points, waits, and
 * then flies to a ball to turn it into a booster. `ShowMessage` works out the resting place in the
 * camera's space and starts `Perform`, which awaits these phases in turn. They all run through
 * `Animate`, which stands still while physics is paused. The points are given once, whether the
 * sign comes to rest or the final zoom cuts it short. A ball that was chosen but not yet converted
 * is released when the sign is destroyed.
 */
#include "play/tricks/special_shot_message.h"

#include <algorithm>

#include "core/bus/messenger.h"
#include "core/sound/sound_manager.h"
#include "elements/board.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/world_text.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "flight/balls/ball.h"
#include "flight/cannon/cannon.h"
#include "flight/events.h"
#include "play/events.h"
#include "play/tricks/tile_to_booster.h"

namespace glint {
namespace {

/// As a share of the screen's height.
constexpr float HIGHEST_REST = 0.8f;
constexpr float FLIGHT_SPEED_FACTOR = 1.5f, LONGEST_FLIGHT = 0.6f, DIP = 0.35f;
/// Moments of the first move, and of the flight, as shares of their length.
constexpr float TEXT_SHOWS = 0.8f;
constexpr float TRAIL_STARTS = 0.1f, DIP_ENDS = 0.3f, BALL_CONVERTS = 0.95f;
constexpr float WOOSH_VOLUME = 1.35f, TRAIL_AFTERGLOW = 2;
/// How finely the words' popping up is followed to find how far they reach.
constexpr int POP_SAMPLES = 16;

/// Where the sign is on its way to a ball: it dips a little before it rises.
Vec3 FlightOffset(const SpecialShotsMessageConfig& config, Vec3 way, float t) {
    // The height is replaced below by two parts: down by `DIP`, then from there up to the target.
    // With curves from 0 to 1 and `way.y` 2, it ends at -0.35 + 2.35 = 2. At t = 0.65 the second
    // part is halfway through its time.
    Vec3 offset = way * config.closeMoveCurve.Evaluate(t);
    offset.y = t <= DIP_ENDS ? -DIP * config.moveCurve.Evaluate(t / DIP_ENDS)
                             : -DIP + (DIP + way.y) * config.closeMoveCurve.Evaluate(InverseLerp(DIP_ENDS, 1, t));
    return offset;
}

}  // namespace

void SpecialShotsMessageConfig::Describe(TypeBuilder<SpecialShotsMessageConfig>& type) {
    using Self = SpecialShotsMessageConfig;
    type.Field("effectSpeed", &Self::effectSpeed)
        .Field("scaleFactor", &Self::scaleFactor)
        .Field("timeInCenter", &Self::timeInCenter)
        .Field("moveCurve", &Self::moveCurve)
        .Field("scaleCurve", &Self::scaleCurve)
        .Field("closeMoveCurve", &Self::closeMoveCurve)
        .Field("closeScaleCurve", &Self::closeScaleCurve)
        .Field("vectorAllOne", &Self::vectorAllOne);
}
GLINT_COMPONENT(SpecialShotsMessageConfig);

void SpecialShotsMessageConfig::Reset() {
    effectSpeed = EFFECT_SPEED;
    scaleFactor = SCALE_FACTOR;
    timeInCenter = TIME_IN_CENTER;
}

void SpecialShotMessage::Describe(TypeBuilder<SpecialShotMessage>& type) {
    using Self = SpecialShotMessage;
    type.Field("safeOffset", &Self::safeOffset)
        .Required("signAnimator", &Self::signAnimator)
        .Required("pointsText", &Self::pointsText)
        .Required("movingParticles", &Self::movingParticles)
        .Required("movingParticlesHead", &Self::movingParticlesHead)
        .Required("arriveToSafeOffsetParticles", &Self::arriveToSafeOffsetParticles)
        .Required("hitParticles", &Self::hitParticles)
        .Field("onlyUpdateScore", &Self::onlyUpdateScore);
}
GLINT_COMPONENT(SpecialShotMessage);

void SpecialShotMessage::OnStart() {
    Messenger::AddListener(events::PausePhysics, this, [this](bool paused) { physicsPaused = paused; });
    // Pauses matter to both kinds of sign, but with `onlyUpdateScore` the final zoom does not cut
    // the message short.
    if (onlyUpdateScore) return;
    Messenger::AddListener(events::FinalBounceEffectZoomIn, this, &SpecialShotMessage::OnFinalBounceEffectZoomIn);
}

void SpecialShotMessage::OnDestroy() {
    // `FlyToBall` clears `_candidate` when it delivers the ball, so a converted one is not given
    // up here.
    if (tileToBoosterManager) tileToBoosterManager->Release(_candidate);
}

void SpecialShotMessage::OnFinalBounceEffectZoomIn() {
    // Destroying the sign ends `Perform`, so points still due must be given first.
    GivePoints();
    StopAllRoutines();
    Destroy(Object());
}

void SpecialShotMessage::ShowMessage(Ref<TileToBooster> manager, Ref<SpecialShotsMessageConfig> messagesConfig,
                                     Booster reward, int points, std::optional<Bounds> board) {
    tileToBoosterManager = manager;
    config = messagesConfig;
    booster = reward;
    pointsEarned = points;
    pointsText->text = "+" + std::to_string(points);

    const Ref<Camera> camera = Camera::Main();
    // Detached so that it does not move and shrink with the sign.
    hitParticles->Object()->SetParent(nullptr);
    // A trick without a ball is told from below the board.
    if (board) {
        const Vec3 place = Object()->Position();
        // Only the sign's origin is brought onto the board here; `KeepWithin` sees to its full
        // extent at rest.
        Object()->SetPosition(Vec3(std::clamp(place.x, board->min.x, board->max.x),
                                   std::clamp(place.y, board->min.y, board->max.y), place.z));
    }
    // A rest at or above 0.8 of the screen's height turns the move round, so the sign goes the
    // opposite way.
    const bool tooHigh = camera->WorldToViewport(Object()->Position() + safeOffset).y >= HIGHEST_REST;
    // From here on positions are local to the camera, so the sign keeps its place on the screen
    // when the camera moves.
    Object()->SetParent(camera->Object());
    startLocalPos = Object()->LocalPosition();
    endLocalPos = startLocalPos + (tooHigh ? -safeOffset : safeOffset);
    if (board) KeepWithin(*board);
    // Must follow `KeepWithin`, which leaves the sign at full size after measuring it.
    SetSize(0);
    StartRoutine(Perform());
    Board::PlaySound(&GameSounds::specialShot);
}

Routine SpecialShotMessage::Perform() {
    co_await Appear();
    GivePoints();
    arriveToSafeOffsetParticles->Play();
    // A step that does nothing makes this a plain wait, one that also holds during a pause.
    co_await Animate(config->timeInCenter, [](float) {});
    co_await FlyToBall();
    // The sign has size 0 by now; it lives on only for its trail to fade.
    Destroy(Object(), TRAIL_AFTERGLOW);
}

Routine SpecialShotMessage::Appear() {
    movingParticles->Play();
    SetTrail(true);
    bool textShown = false;
    const auto rise = [&](float t) {
        Object()->SetLocalPosition(Lerp(startLocalPos, endLocalPos, config->moveCurve.Evaluate(t)));
        SetSize(config->scaleCurve.Evaluate(t));
        // `Animate` ends with t = 1, so the words show even if a long frame skips the rest, and
        // the flag keeps them from starting twice.
        if (t >= TEXT_SHOWS && !std::exchange(textShown, true)) signAnimator->Play("Show");
    };
    // Time follows from distance: 3 units at speed 2 take 1.5 seconds.
    co_await Animate(glm::distance(startLocalPos, endLocalPos) / config->effectSpeed, rise);
    // Sets the exact end, whatever value the curves finish on.
    Object()->SetLocalPosition(endLocalPos);
    SetSize(1);
    SetTrail(false);
}

Routine SpecialShotMessage::FlyToBall() {
    const Vec3 origin = Object()->LocalPosition();
    _candidate = tileToBoosterManager->FindBoosterCandidate();
    const bool hasTarget = static_cast<bool>(_candidate);
    // The ball's place is read once, so the flight does not follow it if it moves later.
    if (hasTarget) endLocalPos = Object()->Parent()->ToLocal(_candidate->Object()->Position());

    bool launched = false, converted = false;
    const auto fly = [&](float t) {
        // Without a ball the sign shrinks where it rests.
        if (hasTarget) Object()->SetLocalPosition(origin + FlightOffset(*config, endLocalPos - origin, t));
        SetSize(1 - config->closeScaleCurve.Evaluate(t));
        if (hasTarget && t >= BALL_CONVERTS && !std::exchange(converted, true)) {
            tileToBoosterManager->Deliver(std::exchange(_candidate, nullptr), Cannon::GetBallType(booster));
        }
        // Leaves on each frame but the one that launches the trail, so whatever must run on every
        // frame has to stand above.
        if (t < TRAIL_STARTS || std::exchange(launched, true)) return;
        if (const auto hub = SoundManager::Instance()) hub->PlayOneShot(hub->boosterWoosh, WOOSH_VOLUME);
        SetTrail(true);
    };
    // At `effectSpeed` 10, a distance of 6 takes 6 / 15 = 0.4 seconds, while 12 would take 0.8 and
    // is cut to 0.6.
    const float atFullSpeed = glm::distance(origin, endLocalPos) / (config->effectSpeed * FLIGHT_SPEED_FACTOR);
    co_await Animate(hasTarget ? std::min(atFullSpeed, LONGEST_FLIGHT) : LONGEST_FLIGHT, fly);
    SetTrail(false);
    SetSize(0);
}

Routine SpecialShotMessage::Animate(float seconds, std::function<void(float)> step) const {
    // A pause adds nothing to the time, so the step may run again with the same t and must bear
    // that. With a length of 0 the loop is skipped, nothing is divided by zero, and only the last
    // step runs.
    for (float elapsed = 0; elapsed < seconds; elapsed += physicsPaused ? 0 : Time::Delta()) {
        step(elapsed / seconds);
        co_await NextFrame();
    }
    step(1);
}

void SpecialShotMessage::GivePoints() {
    if (!std::exchange(pointsGivenAlready, true) && pointsEarned != 0) Board::AddScore(pointsEarned);
}

void SpecialShotMessage::SetSize(float share) const {
    // The clamp keeps a curve that overshoots from making the sign larger than full size or
    // turning it inside out.
    Object()->SetLocalScale(config->vectorAllOne * config->scaleFactor * Clamp01(share));
}

// Measures the sign at full size where it now stands, by running through its "Show" animation and
// joining the bounds of the words at each sample. Afterwards the animator goes back to "Waiting"
// and the words get back their scales, but the sign's own size stays at 1.
Bounds SpecialShotMessage::Reach() {
    const std::vector<Ref<WorldText>> texts = Object()->GetAllInChildren<WorldText>();
    std::vector<Vec3> scales;
    for (const Ref<WorldText>& text : texts) scales.push_back(text->Object()->LocalScale());
    SetSize(1);
    Bounds reach{Object()->Position(), Object()->Position()};
    // The shade behind the words fades out well before its edge, and may lie over the frame.
    if (const Ref<SceneObject> badge = Object()->Find("Badge"); badge && badge->Get<SpriteRenderer>()) {
        reach.Include(badge->Get<SpriteRenderer>()->WorldBounds().min);
        reach.Include(badge->Get<SpriteRenderer>()->WorldBounds().max);
    }
    for (int sample = 0; sample <= POP_SAMPLES; ++sample) {
        signAnimator->Play("Show", -1, static_cast<float>(sample) / POP_SAMPLES);
        // Advancing by 0 applies the pose at once, so that the bounds read below belong to this
        // sample.
        signAnimator->Advance(0);
        for (const Ref<WorldText>& text : texts) {
            const Vec3 scale = text->Object()->WorldScale();
            // Words that are empty or not yet popped up would add nothing visible.
            if (text->text.empty() || scale.y <= 0) continue;
            const float outline = text->outline * text->size / Sprite::UNITS_PER_WORLD_UNIT * scale.y;
            reach.Include(text->WorldBounds().min - Vec3(outline, outline, 0));
            reach.Include(text->WorldBounds().max + Vec3(outline, outline, 0));
        }
    }
    signAnimator->Play("Waiting");
    signAnimator->Advance(0);
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i]->Object()->SetLocalScale(scales[i]);
    return reach;
}

void SpecialShotMessage::KeepWithin(const Bounds& board) {
    const Ref<SceneObject> camera = Object()->Parent();
    // The way from the present place, where `Reach` measures, to the resting place.
    const Vec3 rest = camera->ToWorld(endLocalPos) - Object()->Position();
    Bounds reach = Reach();
    // Leaves room below for the dip with which the flight to the ball begins.
    reach.min += rest - Vec3(0, DIP, 0);
    reach.max += rest;
    const auto shift = [](float low, float high, float min, float max) {
        // A sign as large as the board or larger is centred on it; one that already fits stays
        // put.
        if (high - low >= max - min) return (min + max - low - high) / 2;
        return low < min ? min - low : high > max ? max - high : 0.f;
    };
    const Vec3 moved =
        camera->ToWorld(endLocalPos) + Vec3(shift(reach.min.x, reach.max.x, board.min.x, board.max.x),
                                            shift(reach.min.y, reach.max.y, board.min.y, board.max.y), 0);
    // The shift was worked out in world space, but `Appear` moves the sign in the camera's.
    endLocalPos = camera->ToLocal(moved);
}

void SpecialShotMessage::SetTrail(bool on) const { movingParticles->emitting = movingParticlesHead->emitting = on; }

}  // namespace glint
