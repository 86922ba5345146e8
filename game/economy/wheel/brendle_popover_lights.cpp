// The wheel's lighting: bulbs that chase round it while a spin waits, and the dusk that falls on it otherwise.
#include "economy/wheel/brendle_popover.h"
#include "engine/animation/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace glint {
namespace {

// Images are multiplied by this, so a red of 0.8 becomes 0.4 and alpha stays as it was. Labels are
// set to it outright.
constexpr Color DUSK{0.5f, 0.5f, 0.5f, 1};
constexpr const char* TINTING = "TintImage";
constexpr float SECTION_DIM_SECONDS = 0.35f;
// A bulb shines for 0.5 seconds and the next one starts after 0.05, so about ten are alight at
// once.
constexpr float BULB_SECONDS = 0.5f, BULB_INTERVAL = 0.05f, LAP_PAUSE = 1.5f;

}  // namespace

void BrendlePopover::CollectTintSet() {
    TextsToTint.clear();
    for (const Ref<SceneObject> object : ObjectsToTint) {
        for (const Ref<Image> image : object->GetAllInChildren<Image>()) ImagesToTint.push_back({image, image->color});
        for (const Ref<Label> label : object->GetAllInChildren<Label>()) TextsToTint.push_back(label);
    }
}

void BrendlePopover::TintImages(bool tint, float animTime, Ref<SceneObject> excludeSection) {
    // A repeated call must stop here, because a second multiplication would take an image to a
    // quarter of its brightness.
    if (std::exchange(tinted, tint) == tint) return;
    // Blends that are still running, those of DimSection included, would otherwise overwrite the
    // colours set below.
    StopRoutines(TINTING);
    for (const auto& [image, ownColor] : ImagesToTint) {
        if (!tint) {
            // Only the colour is restored; the image keeps the alpha it has now.
            image->color = ownColor.WithAlpha(image->color.a);
        } else if (image->Object()->Parent() != excludeSection) {
            TintImage(image, DUSK, animTime);
        }
    }
    for (const Ref<Label> label : TextsToTint) {
        if (label->Object()->Parent() != excludeSection) TintText(label, tint ? DUSK : Color::White());
    }
}

void BrendlePopover::TintImage(Ref<Image> image, Color tintColor, float animTime) {
    // The starting colour is captured once, so each frame blends from it and the darkening does
    // not pile up.
    const auto blend = [image, from = image->color, tintColor](float progress) {
        image->color = Lerp(from, from * tintColor, progress);
    };
    StartRoutine(Tween(animTime, blend), TINTING);
}

void BrendlePopover::TintText(Ref<Label> label, Color color) { label->color = color; }

// Darkens the section that SpinAnimation had TintImages leave out, so that it matches the others.
void BrendlePopover::DimSection(const WheelSection& section) {
    TintImage(section.sectionImage->Get<Image>(), DUSK, SECTION_DIM_SECONDS);
    TintImage(section.keyImage->Get<Image>(), DUSK, SECTION_DIM_SECONDS);
    TintText(section.sectionText, DUSK);
}

Routine BrendlePopover::AnimateGemsBorder() {
    animatingGemsBorder = true;
    // The flag is read once a lap, so clearing it lets the current lap and its pause run out.
    while (animatingGemsBorder) {
        for (const Ref<SceneObject> gem : GemsBorder->Children()) {
            StartRoutine(AnimateGemBorder(gem->Child(0)->GetInChildren<Image>()));
            co_await Seconds(BULB_INTERVAL);
        }
        co_await Seconds(LAP_PAUSE);
    }
}

Routine BrendlePopover::AnimateGemBorder(Ref<Image> image) {
    const auto shine = [image](float alpha) { image->color = Color::White().WithAlpha(alpha); };
    co_await Tween(BULB_SECONDS, shine, GemsBorderAnimationCurve);
    // Puts the bulb out whatever value the curve ends on.
    shine(0);
}

}  // namespace glint
