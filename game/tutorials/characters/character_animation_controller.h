/// Makes a character beside the board react to the game: cheering, sulking, tensing up, flinching, applauding.
#pragma once

#include <vector>

#include "core/kinds.h"
#include "engine/physics/contact_listener.h"
#include "tutorials/characters/voice_over.h"

namespace glint {

class Animator;
class IntroTutorial;

/// Characters keep their normal pace while the game runs in slow motion.
class CharacterAnimationController : public Speaker, public ContactListener {
public:
    Character character = Character::VESSA;
    int idleStates = 0;
    float idleVariationProbability = 0;
    /// The chance that a ball entering the character's trigger area startles it.
    float nearBounceProbability = 0;
    float minTimeBetweenBounce = 0;
    /// The states "Congrats1" and on. Each is played for a trick shot at most once a level.
    int congratsStates = 0;
    /// Counts from the last congratulation of any character.
    float minTimeBetweenCongratulations = 0;
    /// The voice entries "Clap_1" and on.
    int clapClips = 0;
    float clapSpeed = 0;  ///< Seconds between claps.

    static void Describe(TypeBuilder<CharacterAnimationController>& type);

    void StartTension() { Trigger("Tension"); }
    void DoFail() { Trigger("Fail"); }
    /// Takes the place of the ordinary win.
    virtual void DoTensionWin();
    virtual void DoWin();
    void Play(const std::string& state);

    void PlayFootstep(int index);
    void StartClapSound();
    void StopClapSound() { _clapLoop.Stop(); }
    void SetSpeed(float speed);
    /// Hands the screen back from an intro, unless a skip has done so.
    void FinishingPresentation();

protected:
    void OnCreate() override;
    void OnStart() override;
    virtual void OnGameWon() { DoWin(); }
    virtual void OnGameLost(int score, float remainingPercentage);

    static bool IsLevelWon();
    static Tutorials LevelTutorial();
    /// Gives the animator one of the controllers under "OnDemand/Controllers/".
    void LoadController(std::string_view name);
    void Trigger(std::string_view trigger);

    Ref<Animator> _animator;
    Ref<IntroTutorial> introTutorial;

private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTimeScaleUpdated();
    void OnTrickShot();
    void Congratulate();
    void Utter(const ClipPtr& clip, float volume) override;
    Routine Clap();

    std::vector<bool> congrats;
    float _bounceTimeStamp = 0;
    bool _tensionWin = false;
    RoutineHandle _clapLoop;
};

}  // namespace glint
