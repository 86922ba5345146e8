/// A puppet's face: swaps its eyes, brows and mouth as clips ask, blinks, and moves the mouth during a spoken line.
#pragma once

#include <map>
#include <string>

#include "engine/render/assets.h"
#include "engine/scene/component.h"

namespace glint {

class SpriteRenderer;

/// Sits beside the animator, whose events call `Feel` and `Speak`. Like the puppets, it ignores slow motion.
class PuppetFace final : public Component {
public:
    struct Mood {
        SpritePtr eyes, brows, mouth;
        bool blinks = true;  ///< False where the eyes are shut already.

        static void Describe(TypeBuilder<Mood>& type);
    };

    Ref<SpriteRenderer> eyes, brows, mouth;
    std::map<std::string, Mood> moods;
    SpritePtr closedEyes, speakingMouth;

    static void Describe(TypeBuilder<PuppetFace>& type);

    /// Logs an error for a mood that this face does not have.
    void Feel(const std::string& mood);
    /// 0 stops a line short.
    void Speak(float seconds) { _speechLeft = seconds; }

private:
    void OnLateFrame() override;

    const Mood* _mood = nullptr;
    float _untilBlink = 0;
    float _speechLeft = 0;
};

}  // namespace glint
