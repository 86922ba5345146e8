/*
 * Slides two bars in from the top and bottom edges and out again by changing their inner offsets
 * along a curve. The skip button is there only while the bars are fully in. Missing bars or a
 * curve with fewer than two keys are logged at the start and turn both slides into no-ops.
 */
#include "tutorials/presentation/bands.h"

#include "engine/animation/tween.h"
#include "engine/host/log.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/widget.h"

namespace glint {

namespace {

/// The bars reach this far past the sides of the screen.
constexpr float OVERHANG = 10;

}  // namespace

void Bands::Describe(TypeBuilder<Bands>& type) {
    type.Field("upperBand", &Bands::upperBand)
        .Field("lowerBand", &Bands::lowerBand)
        .Field("height", &Bands::height)
        .Field("duration", &Bands::duration)
        .Field("animationCurve", &Bands::animationCurve)
        .Field("skipIntroButton", &Bands::skipIntroButton);
}
GLINT_COMPONENT(Bands);

void Bands::OnStart() {
    if (!skipIntroButton) Log::Error("Bands: skipIntroButton is null");
    if (!upperBand) Log::Error("Bands: upperBand is null");
    if (!lowerBand) Log::Error("Bands: lowerBand is null");
    if (animationCurve.Keys().size() < 2) Log::Error("Bands: animationCurve is not properly configured");
}

bool Bands::CanSlide() const { return upperBand && lowerBand && animationCurve.Keys().size() >= 2; }

void Bands::ShowBands() {
    if (CanSlide()) StartRoutine(SlideIn());
}

void Bands::HideBands() {
    // The flag is set only at the end of SlideIn, so a call before that does nothing.
    if (bandsShowed && CanSlide()) StartRoutine(SlideOut());
}

Routine Bands::SlideIn() {
    co_await Tween(duration, [this](float t) { SetDepth(height * animationCurve.Evaluate(t)); });
    // Sets the exact depth, whatever value the curve ends on.
    SetDepth(height);
    if (skipIntroButton) skipIntroButton->SetActive(true);
    bandsShowed = true;
}

Routine Bands::SlideOut() {
    if (skipIntroButton) skipIntroButton->SetActive(false);
    co_await Tween(duration, [this](float t) { SetDepth(height * (1 - animationCurve.Evaluate(t))); });
    SetDepth(0);
    bandsShowed = false;
    Object()->SetActive(false);
}

void Bands::SetDepth(float depth) {
    // Each bar keeps its outer edge: a depth of 72 gives the upper one a minimum of (-10, -72) and
    // the lower one a maximum of (10, 72).
    upperBand->SetOffsets({-OVERHANG, -depth}, upperBand->OffsetMax());
    lowerBand->SetOffsets(lowerBand->OffsetMin(), {OVERHANG, depth});
}

}  // namespace glint
