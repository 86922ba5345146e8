/// The music and effects switches, and what follows them.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class SoundSettings final : public Component {
public:
    enum class SoundType { music, fx };

    SoundType soundType = SoundType::music;

    static void Describe(TypeBuilder<SoundSettings>& type);

    void TurnOnOffMusic();
    void TurnOnOffSoundFX();

private:
    void OnStart() override;
    void UpdateImages();

    /// Shown while the sound is off.
    Ref<SceneObject> _image;
};

/// Keeps its object active exactly while that sound is on.
class DeactivateIfSoundPreference final : public Component {
public:
    SoundSettings::SoundType soundType = SoundSettings::SoundType::music;

    static void Describe(TypeBuilder<DeactivateIfSoundPreference>& type);

private:
    void OnCreate() override;
    void Apply();
};

/// No device that we run on has a hardware mute switch.
struct MuteSwitchButton {
    static void InitMuteSwitchButton() {}
    static bool MuteButtonIsActive() { return false; }
};

}  // namespace glint
