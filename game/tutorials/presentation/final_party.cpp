/*
 * Plays the celebration as one routine that sweeps shader masks: the streams appear, fade while
 * the star forms, and the star goes as the explosion plays. With the default times it takes 5.97
 * seconds (1 + 3 + 0.47 + 0.5 + 1) before the end is broadcast.
 */
#include "tutorials/presentation/final_party.h"

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "engine/animation/tween.h"
#include "engine/host/log.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/type_builder.h"
#include "play/events.h"

namespace glint {

namespace {

/// A stretch of a shader's mask, which runs from 0.5 (not yet shown) through 0 (whole) to -0.5 (gone).
struct MaskSweep {
    float from;
    float span;

    // The curve's value is clamped, so an overshooting curve cannot push the mask beyond the
    // sweep. STREAMS_IN runs from 0.5 down to 0.11, and a curve value of 0.5 gives 0.305.
    float At(const Curve& curve, float t) const { return from - span * Clamp01(curve.Evaluate(t)); }
};

constexpr MaskSweep STREAMS_IN{0.5f, 0.39f}, STREAMS_OUT{-0.1f, 0.39f};
// The star comes in from 0.4 to 0.01, almost whole, and goes out from -0.06 to -0.5, which is
// fully gone.
constexpr MaskSweep STAR_IN{0.4f, 0.39f}, STAR_OUT{-0.06f, 0.44f};
constexpr float STAR_HIDDEN = 0.5f;
constexpr float PAUSE_BEFORE_EXPLOSION = 0.47f;

}  // namespace

void FinalParty::Describe(TypeBuilder<FinalParty>& type) {
    type.Field("stream1", &FinalParty::stream1)
        .Field("stream2", &FinalParty::stream2)
        .Field("starRenderer", &FinalParty::starRenderer)
        .Required("duststreamSparkles", &FinalParty::duststreamSparkles)
        .Required("SnowflakeSparkles", &FinalParty::SnowflakeSparkles)
        .Required("explosion", &FinalParty::explosion)
        .Required("lightExplosion", &FinalParty::lightExplosion)
        .Field("streamsAppearTime", &FinalParty::streamsAppearTime)
        .Field("streamsAppearCurve", &FinalParty::streamsAppearCurve)
        .Field("starAppearCurve", &FinalParty::starAppearCurve)
        .Field("starDisappearCurve", &FinalParty::starDisappearCurve)
        .Field("streamsDisappearTime", &FinalParty::streamsDisappearTime)
        .Field("starDisappearTime", &FinalParty::starDisappearTime)
        .Field("finishDelay", &FinalParty::finishDelay);
}
GLINT_COMPONENT(FinalParty);

void FinalParty::OnStart() {
    if (!stream1 || !stream2 || !starRenderer) {
        Log::Error("Falta asignar alguna referencia.");
        // The won level waits for this.
        return Messenger::Broadcast(events::FinalPartyEnded);
    }
    // The star's own sweep begins only after the streams have appeared, so it has to be hidden
    // until then.
    SetStarMask(STAR_HIDDEN);
    StartRoutine(Celebrate());
}

Routine FinalParty::Celebrate() {
    // Streams and star are swept through different shader properties, but both follow the same
    // scale of values.
    co_await Tween(streamsAppearTime, [this](float t) { SetStreamsFading(STREAMS_IN.At(streamsAppearCurve, t)); });
    duststreamSparkles->emitting = false;
    co_await Tween(streamsDisappearTime, [this](float t) {
        // The streams leave on the curve they came in with, over their own duration. The star's
        // sweep shares this tween, so streamsDisappearTime also sets how long the star takes to
        // form.
        SetStreamsFading(STREAMS_OUT.At(streamsAppearCurve, t));
        SetStarMask(STAR_IN.At(starAppearCurve, t));
        SnowflakeSparkles->Play();
    });

    co_await Seconds(PAUSE_BEFORE_EXPLOSION);
    (AppConfig::Instance()->Quality > QualityLevel::LOWEST ? explosion : lightExplosion)->Play();
    co_await Tween(starDisappearTime, [this](float t) { SetStarMask(STAR_OUT.At(starDisappearCurve, t)); });

    co_await Seconds(finishDelay);
    Messenger::Broadcast(events::FinalPartyEnded);
    Object()->SetActive(false);
}

void FinalParty::SetStreamsFading(float fading) {
    for (const Ref<Renderer>& stream : {stream1, stream2}) stream->OwnMaterial()->SetFloat("_Fading", fading);
}

void FinalParty::SetStarMask(float offset) { starRenderer->OwnMaterial()->SetFloat("_MaskOffset", offset); }

}  // namespace glint
