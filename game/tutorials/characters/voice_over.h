/// A character's sound clips by name.
#pragma once

#include <string>
#include <vector>

#include "core/sound/clips.h"
#include "engine/scene/component.h"

namespace glint {

struct VOEntry {
    std::string name;
    ClipPtr clip;

    static void Describe(TypeBuilder<VOEntry>& type);
};

/// The base of everyone who has a voice.
class Speaker : public Component {
public:
    std::vector<VOEntry> characterVO;

    static void Describe(TypeBuilder<Speaker>& type);

    /// None for a name that is not in the list.
    ClipPtr GetAudioClip(const std::string& name) const;
    /// Does nothing for an unknown name, or for the one last played while that clip still sounds.
    void PlaySound(const std::string& name, float volume = 1);

protected:
    virtual void Utter(const ClipPtr& clip, float volume) = 0;

private:
    void PlayAtFullVolume(const std::string& name) { PlaySound(name); }

    std::string lastAudioName;
    float lastAudioFinishTime = 0;
};

/// The shop keeper's voice, which comes from the middle.
class BrendleController final : public Speaker {
private:
    void Utter(const ClipPtr& clip, float volume) override;
};

}  // namespace glint
