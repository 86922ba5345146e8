/*
 * Carries one subtitle line from creation to removal. The controller calls Init right after
 * creating it, OnStart fades it in, and OnFrame then settles two separate questions: when to call
 * for the next line and when to leave. Leaving goes through RemoveSelf and Disappear to the
 * destruction of the object, where OnDestroy shifts the controller's list in return. Both fades
 * and Show share _alpha.
 */
#include "tutorials/subtitles/subtitle_element.h"

#include "core/localization/localization.h"
#include "engine/animation/tween.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"
#include "tutorials/subtitles/subtitles_controller.h"

namespace glint {

namespace {

constexpr float SHRINK_TIME = 0.4f;
/// A line is at full size after this share of its fade.
constexpr float GROWTH_SHARE = 0.25f;

SubtitlesController& Controller() { return *SubtitlesController::instance; }

}  // namespace

void SubtitleElement::Describe(TypeBuilder<SubtitleElement>& type) { type.Required("text", &SubtitleElement::text); }
GLINT_COMPONENT(SubtitleElement);

void SubtitleElement::Init(const SubtitleElementData& data, float secondsAsNewest) {
    key = data.key;
    duration = secondsAsNewest;
    fadeInTime = data.fadeInTime;
    fadeOutTime = data.fadeOutTime;
    height = data.height;
    color = data.color;
    Get<LayoutElement>()->preferredHeight = height;
    Show(0);
}

void SubtitleElement::OnStart() { StartRoutine(Appear(fadeInTime < 0 ? Controller().appearTime : fadeInTime)); }

void SubtitleElement::OnFrame() {
    RemoveIfOutsideBounds();
    _timeAlive += Time::RealDelta();
    SubtitlesController& controller = Controller();
    // ToNext changes the queue, so it must stay last in this test. If it succeeds, another line is
    // the current one, and if it fails there is none, so a line asks only once. After a failure it
    // keeps its enlarged size.
    if (_timeAlive > duration && controller.CurrentElement() == this && controller.ToNext()) {
        StartRoutine(ScaleToNormal(SHRINK_TIME));
    }
    if (_timeAlive > controller.maxTimeAlive && controller.SubtitlesLeft() == 0) RemoveSelf();
}

void SubtitleElement::OnDestroy() {
    // Makes up for the list's getting shorter, unless the whole scene is going.
    const Ref<SubtitlesController> controller = SubtitlesController::instance;
    if (controller && controller->container) controller->Scroll(-(height + controller->spacing), true);
}

float SubtitleElement::Offset() const {
    // With bounds 300 high, the container at -240 and the line at 25 within it, this gives 85; a
    // further glide of 60 makes it 25, below a limit of 75.
    return Controller().bounds->Height() + Controller().container->AnchoredPosition().y + Object()->LocalPosition().y;
}

void SubtitleElement::RemoveIfOutsideBounds() {
    if (Offset() < Controller().lowerLimit) RemoveSelf();
}

void SubtitleElement::RemoveSelf() {
    if (std::exchange(_removingSelf, true)) return;
    // Appear must be stopped first, or it would go on raising _alpha while Disappear lowers it.
    StopAllRoutines();
    StartRoutine(Disappear(fadeOutTime < 0 ? Controller().disappearTime : fadeOutTime));
}

// The fades go by the clock, so that they take as long at 30 frames a second as at 60.

Routine SubtitleElement::Appear(float fadeTime) {
    text->text = Localization::Instance()->Get(key);
    const float from = _alpha;
    for (const double start = Time::PreciseNow(); _alpha < 1 && fadeTime > 0; co_await NextFrame()) {
        _alpha = from + static_cast<float>(Time::PreciseNow() - start) / fadeTime;
        if (_alpha < 1) Show(_alpha / GROWTH_SHARE);
    }
    _alpha = 1;
    Show(1);
}

Routine SubtitleElement::ScaleToNormal(float time) {
    co_await Tween(time, [this](float t) { Show(1 - t); });
}

Routine SubtitleElement::Disappear(float fadeTime) {
    const float from = _alpha;
    for (const double start = Time::PreciseNow(); _alpha > 0; co_await NextFrame()) {
        // A line that leaves when half faded in starts from 0.5 and needs half of fadeTime. A time
        // of 0 goes straight to 0, without a division.
        _alpha = fadeTime > 0 ? from - static_cast<float>(Time::PreciseNow() - start) / fadeTime : 0;
        text->color = color.WithAlpha(color.a * std::max(_alpha, 0.f));
    }
    Destroy(Object());
}

void SubtitleElement::Show(float emphasis) {
    Object()->SetLocalScale(SmoothStep(1, Controller().highlightedSize, emphasis));
    text->color = color.WithAlpha(color.a * _alpha);
}

}  // namespace glint
