/*
 * Feeds a queue of subtitle lines to the screen one at a time. PlaySubtitles loads the queue,
 * places the panel and starts two routines, one to fade the panel in and one to wait for the first
 * line. From then on the current line drives the sequence by calling ToNext, which adds a line on
 * top and glides the container down, or closes the panel once the queue is empty. Apart from this,
 * CheckVolume moves a ceiling on the panel's opacity.
 */
#include "tutorials/subtitles/subtitles_controller.h"

#include <algorithm>

#include "core/localization/localization.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/data.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"
#include "tutorials/presentation/bands.h"
#include "tutorials/subtitles/subtitle_element.h"
#include "ui/dialogs/sound_settings.h"

namespace glint {

namespace {

constexpr float FIRST_LINE_DELAY = 3.2f;
constexpr float CLOSING_FADE = 1;
// The fade is shorter than the period, so one ramp of _maxAlpha is over before the next check
// starts another.
constexpr float VOLUME_CHECK_PERIOD = 1, VOLUME_FADE = 0.4f;

float Tenths(const Data& number) { return static_cast<float>(number.Int()) / 10; }

/// Moves `value` to `target` at a pace of 1 in `seconds` of game time, by the clock.
Routine Ramp(float* value, float target, float seconds) {
    const float from = *value;
    for (const double start = Time::PreciseNow();; co_await NextFrame()) {
        // From 0.2 to 1 at 2 seconds: after one second moved is 0.5 and the clamp gives 0.7, and 1
        // is reached after 1.6. The clamp serves both directions and in the end returns target
        // itself, so the exact comparison below holds.
        const auto moved = seconds > 0 ? static_cast<float>(Time::PreciseNow() - start) / seconds : 1.f;
        *value = std::clamp(target, from - moved, from + moved);
        if (*value == target) co_return;
    }
}

}  // namespace

// OnCreate schedules CheckVolume by this name, so the two strings must match. The bounds are not
// listed because OnCreate takes them from the container's parent.
void SubtitlesController::Describe(TypeBuilder<SubtitlesController>& type) {
    using Self = SubtitlesController;
    type.Required("lineTemplate", &Self::lineTemplate)
        .Required("container", &Self::container)
        .Required("canvasGroup", &Self::canvasGroup)
        .Field("fadeInTime", &Self::fadeInTime)
        .Field("fadeInDelay", &Self::fadeInDelay)
        .Field("maxTimeAlive", &Self::maxTimeAlive)
        .Field("lowerLimit", &Self::lowerLimit)
        .Field("highlightedSize", &Self::highlightedSize)
        .Field("spacing", &Self::spacing)
        .Field("appearTime", &Self::appearTime)
        .Field("disappearTime", &Self::disappearTime)
        .Field("scrollTime", &Self::scrollTime)
        .Required("colors", &Self::colors)
        .Field("closeUpPlace", &Self::closeUpPlace)
        .Field("bands", &Self::bands)
        .Method("CheckVolume", &Self::CheckVolume);
}
GLINT_COMPONENT(SubtitlesController);

void SubtitlesController::OnCreate() {
    instance = this;
    bounds = container->Object()->Parent()->Get<Widget>();
    // Must be read before the bounds are first moved, as it is the place that PlaceForCloseUp goes
    // back to.
    _usualPlace = Placement::Of(*bounds);
    container->Get<ColumnLayout>()->spacing = spacing;
    canvasGroup->alpha = 0;
    MuteSwitchButton::InitMuteSwitchButton();
    if (Localization::Instance()->language() == "English") {
        ScheduleRepeating("CheckVolume", 0, VOLUME_CHECK_PERIOD);
    } else {
        _maxAlpha = 1;
    }
}

void SubtitlesController::OnFrame() { canvasGroup->alpha = std::min(_maxAlpha, _targetAlpha); }

void SubtitlesController::PlaySubtitles(const std::string& subtitlesName) {
    // Comes first because KeepClearOfBands measures the lines of the new set.
    LoadSubtitles(subtitlesName);
    KeepClearOfBands();
    container->SetAnchoredPosition({0, 0});
    _startTime = Time::Now();
    StartRoutine(FadeInSubtitles(fadeInTime, fadeInDelay), "FadeInSubtitles");
    StartRoutine(WaitForFirst());
}

SubtitlesController::Placement SubtitlesController::Placement::Of(const Widget& widget) {
    return {widget.AnchorMin(), widget.AnchorMax(), widget.Pivot(), widget.AnchoredPosition(), widget.SizeDelta()};
}

void SubtitlesController::Placement::ApplyTo(Widget& widget) const {
    widget.SetAnchors(anchorMin, anchorMax);
    widget.SetPivot(pivot);
    widget.SetSizeDelta(size);
    widget.SetAnchoredPosition(position);
}

// Sets the stored place without the shift for the bars, which PlaySubtitles works out anew from
// wherever the bounds then stand.
void SubtitlesController::PlaceForCloseUp(bool closeUp) {
    (closeUp && closeUpPlace ? Placement::Of(*closeUpPlace) : _usualPlace).ApplyTo(*bounds);
}

void SubtitlesController::KeepClearOfBands() {
    if (!bands || subtitles->empty()) return;
    const float tallest = std::ranges::max(*subtitles, {}, &SubtitleElementData::height).height;
    const float picture = bounds->ParentArea().Size().y;
    // A line comes in just above the list, enlarged about its middle, and glides down into it.
    const float highest = bounds->AnchorMax().y * picture + bounds->OffsetMax().y + tallest * (1 + highlightedSize) / 2;
    // One fades out once its middle has glided below the lower limit, and may yet glide by its height and the gap.
    const float lowest =
        bounds->AnchorMin().y * picture + bounds->OffsetMin().y + lowerLimit - (tallest + spacing) - tallest / 2;
    float shift = std::max(bands->height - lowest, 0.f);
    // The limit at the top comes second and so wins. With bars 120 deep and lowest at 90 the panel
    // would rise by 30, but in a picture 720 high with highest at 580 only 20 is left, so it rises
    // by 20. A negative result moves it down.
    shift = std::min(shift, picture - bands->height - highest);
    bounds->SetAnchoredPosition(bounds->AnchoredPosition() + Vec2(0, shift));
}

void SubtitlesController::StopSubtitles(float fadeTime) {
    if (!subtitles) return;
    StartRoutine(FadeOutSubtitles(fadeTime, 0));
    subtitles->clear();
}

void SubtitlesController::StopIntroSubtitles() {
    // Must come before StopSubtitles, whose fade-out is itself a routine and would be stopped too.
    if (subtitles) StopAllRoutines();
    StopSubtitles(0);
}

void SubtitlesController::LoadSubtitles(const std::string& subtitlesName) {
    subtitles = LoadSubtitlesFromFile(SUBTITLES_DATA_FILE_NAME, subtitlesName);
}

SubtitlesController::Queue SubtitlesController::LoadSubtitlesFromFile(const std::string& fileName,
                                                                      const std::string& subtitlesName) const {
    const std::optional<Data> sets = Data::TryLoad(fileName + ".json");
    const std::optional<Data> set = sets ? sets->Find(subtitlesName) : std::nullopt;
    if (!set) return {{.key = " SUBTITLES NOT FOUND", .height = 50, .color = Color::White()}};
    Queue lines;
    for (const Data& line : set->Items()) lines.push_back(DeserializeIntoSubtitleElementData(line));
    return lines;
}

SubtitleElementData SubtitlesController::DeserializeIntoSubtitleElementData(const Data& line) const {
    const int speaker = line["color"].Int();
    // The lookup in colors below does not check its index, so a wrong one has to end here.
    if (speaker < 0 || speaker >= std::ssize(colors)) line["color"].Fail("the palette has no such colour");
    const auto fade = [&](std::string_view name) { return line.Find(name) ? Tenths(line[name]) : -1; };
    return {line["key"].Text(), Tenths(line["time"]),   fade("fadeIn"),
            fade("fadeOut"),    Tenths(line["height"]), colors[speaker]};
}

Routine SubtitlesController::WaitForFirst() {
    co_await Until([this] { return Time::Now() - _startTime >= FIRST_LINE_DELAY; });
    // The set may be empty or have been stopped during the wait, and ToNext would then start the
    // closing fade.
    if (SubtitlesLeft() > 0) ToNext();
}

bool SubtitlesController::ToNext() {
    if (SubtitlesLeft() == 0) {
        currentElement = nullptr;
        StopSubtitles(CLOSING_FADE);
        return false;
    }
    // Copied because pop_front destroys the original. The pop comes before AddSubtitle, which
    // takes the new front for the line after this one.
    const SubtitleElementData next = subtitles->front();
    subtitles->pop_front();
    AddSubtitle(next);
    return true;
}

void SubtitlesController::AddSubtitle(const SubtitleElementData& subtitleData) {
    const Ref<SceneObject> object = Instantiate(lineTemplate, container->Object());
    object->SetSiblingIndex(0);
    const Ref<SubtitleElement> line = object->Get<SubtitleElement>();
    // A line at 2 seconds followed by one at 5.5 stays the newest for 3.5; the last one gets
    // maxTimeAlive. LayOut below needs the height that Init passes to the layout.
    line->Init(subtitleData, SubtitlesLeft() > 0 ? subtitles->front().time - subtitleData.time : maxTimeAlive);
    // A line leaves by its place in the list, which must be right from its first frame.
    LayOut(*container->Object());

    Scroll(subtitleData.height + spacing, false);
    if (currentElement) currentElement->RemoveIfOutsideBounds();
    currentElement = line;
}

void SubtitlesController::Scroll(float height, bool fast) {
    if (fast) {
        PlaceContainer(container->AnchoredPosition().y - height);
        // A glide under way reckons from _initialY, so that must shift as well. Halfway through a
        // glide of 60 from 0 the container is at -30; when a line taking up 60 goes, the container
        // moves to 30 and _initialY to 60, and the next step carries on from 30.
        _initialY -= height;
    } else {
        StartRoutine(Glide(height));
    }
}

Routine SubtitlesController::Glide(float height) {
    _initialY = container->AnchoredPosition().y;
    co_await Tween(scrollTime, [this, height](float t) { PlaceContainer(_initialY - height * SmoothStep(0, 1, t)); });
}

void SubtitlesController::PlaceContainer(float y) {
    container->SetAnchoredPosition({container->AnchoredPosition().x, y});
}

void SubtitlesController::CheckVolume() {
    const Ref<SoundManager> hub = SoundManager::Instance();
    const float target = hub && hub->VoiceHeard() ? 0 : 1;
    // The first check sets the ceiling at once; later ones fade to it.
    if (std::exchange(_firstCheck, false)) {
        _maxAlpha = target;
    } else {
        StartRoutine(ChangeMaxAlpha(target, VOLUME_FADE));
    }
}

Routine SubtitlesController::ChangeMaxAlpha(float target, float duration) { return Ramp(&_maxAlpha, target, duration); }

Routine SubtitlesController::FadeInSubtitles(float fadeTime, float delay) {
    if (delay > 0) co_await Seconds(delay);
    co_await Ramp(&_targetAlpha, 1, fadeTime);
}

Routine SubtitlesController::FadeOutSubtitles(float fadeTime, float delay) {
    if (delay > 0) co_await Seconds(delay);
    // Both ramps write _targetAlpha, so the fade-in has to end or it would pull against this one.
    // The name is the one given in PlaySubtitles.
    StopRoutines("FadeInSubtitles");
    co_await Ramp(&_targetAlpha, 0, fadeTime);
}

}  // namespace glint
