/// One subtitle line: it fades in enlarged, calls for the next when its time is up, and leaves at the list's foot.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace glint {

class Label;
struct SubtitleElementData;

class SubtitleElement final : public Component {
public:
    Ref<Label> text;
    std::string key;
    /// How long it stays the newest, in real seconds.
    float duration = 0;
    float fadeInTime = -1, fadeOutTime = -1;
    float height = 0;
    Color color;

    static void Describe(TypeBuilder<SubtitleElement>& type);

    void Init(const SubtitleElementData& data, float secondsAsNewest);
    /// Its height above the bottom of the controller's bounds.
    float Offset() const;
    void RemoveIfOutsideBounds();
    void RemoveSelf();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    Routine Appear(float fadeTime);
    Routine ScaleToNormal(float time);
    Routine Disappear(float fadeTime);
    void Show(float emphasis);

    bool _removingSelf = false;
    float _timeAlive = 0;
    float _alpha = 0;
};

}  // namespace glint
