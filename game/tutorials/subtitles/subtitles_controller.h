/// Plays the lines of a character intro: a list with the newest on top, from which the older ones scroll away.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace glint {

class Bands;
class CanvasGroup;
class Data;
class SubtitleElement;
class Widget;

struct SubtitleElementData {
    std::string key;
    /// Only the distance to the next line's time counts.
    float time = 0;
    /// Negative: the controller's default.
    float fadeInTime = -1, fadeOutTime = -1;
    float height = 0;
    Color color;
};

/// The lines are spoken in English, so there they show only while no voice can be heard: effects off, no sound device,
/// or the voice silenced.
class SubtitlesController final : public Component {
public:
    using Queue = std::deque<SubtitleElementData>;

    static constexpr const char* SUBTITLES_DATA_FILE_NAME = "Subtitles";

    static inline Ref<SubtitlesController> instance;

    Template lineTemplate;
    /// A column that stands on the top edge of its parent, the bounds, and is scrolled down into them.
    Ref<Widget> container;
    Ref<CanvasGroup> canvasGroup;
    /// Of the whole panel.
    float fadeInTime = 0, fadeInDelay = 0;
    float maxTimeAlive = 6;
    /// A line leaves when it is nearer than this to the bottom of the bounds.
    float lowerLimit = 75;
    float highlightedSize = 1.1f;
    float spacing = 10;
    float appearTime = 0.5f, disappearTime = 0.8f, scrollTime = 1;
    /// By speaker.
    std::vector<Color> colors;
    Ref<Widget> bounds;
    /// Where the panel stands instead while the camera is near the characters, whose figures then fill the lower part
    /// of the picture.
    Ref<Widget> closeUpPlace;
    /// The intro's bars. Wherever the panel is put, its lines keep clear of the whole depth to which the bars slide,
    /// also as a line comes in above the list and as one fades out below it.
    Ref<Bands> bands;

    static void Describe(TypeBuilder<SubtitlesController>& type);

    void PlaySubtitles(const std::string& subtitlesName);
    /// Moves the panel to `closeUpPlace`, or back to where the template puts it.
    void PlaceForCloseUp(bool closeUp);
    /// Lines on screen leave by their own rules.
    void StopSubtitles(float fadeTime);
    void StopIntroSubtitles();

    void LoadSubtitles(const std::string& subtitlesName);
    /// A missing asset or set gives one line that says so; a malformed one raises `DataError`.
    Queue LoadSubtitlesFromFile(const std::string& fileName, const std::string& subtitlesName) const;

    Ref<SubtitleElement> CurrentElement() const { return currentElement; }
    int SubtitlesLeft() const { return subtitles ? static_cast<int>(subtitles->size()) : 0; }
    /// False, and the panel fades out, when no line was left.
    bool ToNext();
    void Scroll(float height, bool fast);

private:
    struct Placement {
        Vec2 anchorMin, anchorMax, pivot, position, size;

        static Placement Of(const Widget& widget);
        void ApplyTo(Widget& widget) const;
    };

    void OnCreate() override;
    void OnFrame() override;

    SubtitleElementData DeserializeIntoSubtitleElementData(const Data& line) const;
    Routine WaitForFirst();
    void AddSubtitle(const SubtitleElementData& subtitleData);
    Routine Glide(float height);
    void PlaceContainer(float y);
    /// Moves the panel up or down just enough for the lines of the set to keep clear of the bars.
    void KeepClearOfBands();
    void CheckVolume();
    Routine ChangeMaxAlpha(float target, float duration);
    Routine FadeInSubtitles(float fadeTime, float delay);
    Routine FadeOutSubtitles(float fadeTime, float delay);

    std::optional<Queue> subtitles;
    Ref<SubtitleElement> currentElement;
    float _startTime = 0;
    float _initialY = 0;
    bool _firstCheck = true;
    /// The panel shows at the lower of the two: what language and sound allow, and what its own fades ask for.
    float _maxAlpha = 0, _targetAlpha = 0;
    Placement _usualPlace{};
};

}  // namespace glint
