/// The one sound hub: owns every audio source, the music's crossfade and the player's two switches.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "core/kinds.h"
#include "core/sound/clips.h"
#include "core/sound/game_sounds.h"
#include "engine/scene/component.h"

namespace glint {

class AudioSource;
class Camera;

class SoundManager final : public Component {
public:
    ClipPtr gameMusicTheme;
    ClipPtr winMusicTheme;
    ClipPtr loseMusicTheme;
    ClipPtr loadingMusicTheme;
    ClipPtr mapMusicTheme;

    ClipPtr coverToMap;
    ClipPtr boosterWoosh;
    ClipPtr fireworksShot;
    ClipPtr chestHighlight;
    ClipPtr guiClick;
    ClipPtr guiCancel;
    ClipPtr playClick;
    ClipPtr tutorialClick;
    ClipPtr chestTravels;
    ClipPtr chestOpens;
    ClipPtr dailyRewardCollect;
    ClipPtr mapToLevelTransition;
    ClipPtr levelToMapTransition;
    ClipPtr summerTransition;
    ClipPtr clickOnLevel;
    ClipPtr powerUpUnlocked;
    ClipPtr fillingScore;
    ClipPtr bonusScoreAppear;
    ClipPtr ribbonAppears;
    ClipPtr sidePanelSlides;
    ClipPtr haloAppear;
    ClipPtr twinkle;
    ClipPtr spinWheel;
    ClipPtr spinWheelFinished;
    ClipPtr keysFlying;
    ClipPtr openingChest;
    ClipPtr chestFlying;
    ClipPtr chestLight;
    ClipList flurriksCelebrating;
    ClipList fireworksExplosions;
    ClipList buttonAppears;
    ClipList starCollectedPopover;
    std::map<Character, std::map<std::string, ClipPtr>> charactersVOAudioClips;

    Ref<AudioSource> audioFXLeftFar;
    Ref<AudioSource> audioFXLeft;
    Ref<AudioSource> audioFX;
    Ref<AudioSource> audioFXRight;
    Ref<AudioSource> audioFXRightFar;
    Ref<AudioSource> audioMusic;
    Ref<AudioSource> audioFXLooping;
    Ref<AudioSource> audioUI;
    Ref<AudioSource> audioVO;

    /// The silence after which the bounce notes start again from the lowest; twice this while they are still rising.
    float timeToResetBounceSound = 1.3f;
    /// The least time between two steps up.
    float timeToIncreaseBouncePitch = 0.7f;

    /// Read these; change them through the switches below.
    bool musicOff = false;
    bool soundFxOff = false;

    /// The board's clips. None until the hub has started.
    Ref<glint::GameSounds> GameSounds;

    static void Describe(TypeBuilder<SoundManager>& type);

    /// None when there is no hub; the boot scene makes it.
    static Ref<SoundManager> Instance();

    /// Without a source, clips with "_ui_" in their name go to the interface source and the others to the effect
    /// source nearest to `pan` (-0.5 to 0.5). Nothing without a clip, or while effects are off.
    void PlayOneShot(const ClipPtr& clip, float volumeScale = 1, float pan = 0, Ref<AudioSource> source = {});
    void PlayClickSound() { PlayOneShot(guiClick); }
    void PlayCancelSound() { PlayOneShot(guiCancel); }

    /// Crossfades from another theme; with `wait`, only once that one is about to end.
    void PlayMusicClip(const ClipPtr& clip, bool wait = false);
    void SetPitch(float pitch);

    /// Flip a switch, remember it on the device if `store`, and return whether it is now off.
    bool TurnOnOffMusic(bool store);
    bool TurnOnOffSoundFx(bool store);
    /// Set a switch without remembering it.
    void TurnMusic(bool on);
    void TurnSoundFx(bool on);

    /// Everything but the voice.
    void PauseSounds();
    void ResumeSounds();

    void PlayFxLoopSound(const ClipPtr& clip);
    void StopFxLoopSound();
    /// Called in pairs by each fireball; the fire burns while any is left.
    void PlayFireLoop();
    void StopFireLoop();

    /// Bounces in quick succession play ever higher notes.
    void PlayBounceSound(bool isGoal, float volumeScale, float pan);
    void PlayHoleBounceSound(float volumeScale, float pan);
    void ResetBouncePitch() { _bounces.index = 0; }
    /// Resets the bounce notes, not the snowflakes' own sequence.
    void ResetSnowflakePitch() { ResetBouncePitch(); }
    void PlaySnowflakeSound();
    void PlayFallIntoWaterSound(float pan, bool fireball = false);
    void PlayFlurriksBoxImpactSound();

    /// A line that is not a one-shot replaces the previous one, and is heard even while effects are off.
    void PlayVO(Character character, const ClipPtr& clip, bool oneShot = true, float volume = 1);
    void StopVO();
    /// Whether a character's line would be heard now: not while effects are off, without a sound device, or while the
    /// voice's source is silenced.
    bool VoiceHeard() const;

private:
    /// A position in a list of rising notes. Times are real seconds.
    struct RisingNotes {
        std::size_t index = 0;
        double lastPlayed = 0;
        double lastRaised = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnLevelLoaded(Ref<Camera> camera);
    void OnIPodPlayStatusChecked();

    bool CheckSources();
    std::array<Ref<AudioSource>, 7> EffectSources() const;
    Ref<AudioSource> SourceFor(const AudioClip& clip, float pan) const;
    std::size_t NextNote(RisingNotes& notes, std::size_t count) const;
    Routine Crossfade(ClipPtr clip, bool wait);
    float FadeMusicTowards(float volume);
    void CancelCrossfade();

    float originalMusicVolume = 1;
    float originalFxLoopVolume = 1;
    RoutineHandle _crossfade;
    /// The theme that the running crossfade leads to.
    std::optional<ClipPtr> _nextTheme;
    RisingNotes _bounces;
    RisingNotes _holeBounces;
    std::size_t snowflakeIndex = 0;
    int numberOfFireballs = 0;
    bool musicDeviceCheck = true;
    bool mutedByMusicDevice = false;
};

}  // namespace glint
