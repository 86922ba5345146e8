/*
 * Puts characters on stage without a level scene and checks which animation states they enter,
 * when their clips call for things, and how they answer game events. A test makes a puppet from
 * its template, sometimes with another controller, then sets a trigger or broadcasts an event,
 * lets simulated time run and reads the name of the state. The puppets share the selected level,
 * whose type steers some of them, so a test sets that type before the step that depends on it.
 */
#include <map>

#include "core/levels/level.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "flight/events.h"
#include "play/events.h"
#include "tests/support/services_test.h"
#include "tutorials/characters/character_staging.h"
#include "tutorials/characters/grumbler_animation_controller.h"
#include "tutorials/characters/vessa_animation_controller.h"
#include "ui/events.h"

namespace glint {

/// Stands in for a puppet's controller, and notes when its clips call for each thing.
class Prompter final : public Component {
public:
    // Seconds from the moment the prompter was added to the first call of a cue; `emplace` ignores
    // later calls.
    std::map<std::string, float> cues;

    static void Describe(TypeBuilder<Prompter>& type) {
        type.Method("PlaySound", &Prompter::Note)
            .Method("ShowCannon", &Prompter::ShowCannon)
            .Method("FinishingPresentation", &Prompter::Finish);
    }

private:
    void Note(const std::string& cue) { cues.emplace(cue, Time::Now() - _start); }
    void ShowCannon() { Note("ShowCannon"); }
    void Finish() { Note("Finish"); }

    float _start = Time::Now();
};
GLINT_COMPONENT(Prompter);

namespace {

class CastTest : public ServicesTest {
protected:
    CastTest() { Level::Instance()->SetSelectedLevel(*Level::Instance()->GetLevel(2, 0)); }

    // An empty `controller` keeps the one in the template. Another is set before any frame runs,
    // so the puppet starts up with it.
    Ref<SceneObject> Enter(const std::string& name, const std::string& controller = "") {
        const auto puppet = Instantiate(Template::Load("Cast/" + name));
        if (!controller.empty()) {
            puppet->Get<Animator>()->SetController(
                Resources::Load<AnimatorController>("OnDemand/Controllers/" + controller));
        }
        RunFrames(2);
        return puppet;
    }

    static std::string StateOf(Ref<SceneObject> puppet) { return puppet->Get<Animator>()->CurrentState().name; }
    static bool IsIn(Ref<SceneObject> puppet, std::string_view prefix) { return StateOf(puppet).starts_with(prefix); }
};

TEST_F(CastTest, EveryStateFindsItsPiecesMoodsAndVoices) {
    // The Grumbler comes on inactive at the fixture's own level, so the type is set before the
    // puppets enter.
    Level::Instance()->SelectedLevel().type = LevelType::FIGHT_THE_FREEZING;
    ExpectError("introTutorial is null");
    const std::pair<std::string, std::string> roles[] = {{"Vessa", "Vessa_With_Tutorial_Intro"},
                                                         {"Vessa", "Vessa_With_Harrowin_Intro"},
                                                         {"Vessa", "Vessa_With_Pumbo_Intro"},
                                                         {"Lirra", "Lirra_With_Tutorial_Intro"},
                                                         {"Pumbo", "Pumbo_With_Holes_Intro"},
                                                         {"Harrowin", "Harrowin_With_Heart_Intro"},
                                                         {"Harrowin", "Harrowin_With_Muskel_Intro"},
                                                         {"Muskel", ""},
                                                         {"Grumbler", ""},
                                                         {"Brendle", ""},
                                                         {"Flurrik", ""}};
    for (const auto& [name, controller] : roles) {
        SCOPED_TRACE(name + " " + controller);
        const auto puppet = Enter(name, controller);
        const auto animator = puppet->Get<Animator>();
        const auto prompter = puppet->Add<Prompter>();
        EXPECT_EQ(animator->Problems(), std::vector<std::string>());
        for (const std::string& state : animator->Controller()->StateNames()) {
            animator->Play(state);
            // The step of zero makes the state current, so that the length read next is its own.
            // The second step then runs the clip to its end, past the calls in it.
            animator->Advance(0);
            animator->Advance(animator->CurrentState().length);
        }
        for (const auto& [cue, time] : prompter->cues) {
            // These two are noted under their own names and have no voice clip to find; any other
            // cue came with `PlaySound`.
            if (cue == "ShowCannon" || cue == "Finish") continue;
            EXPECT_TRUE(puppet->Get<Speaker>()->GetAudioClip(cue)) << cue;
        }
        DestroyNow(puppet);
    }
}

TEST_F(CastTest, IntrosKeepTimeWithTheirSubtitles) {
    // Times are seconds after the trigger. Characters that share a trigger hold one conversation,
    // though each is played alone here: in "IntroTutorial" Vessa speaks at 3.2, Lirra at 6.6 and
    // Vessa again at 9.5.
    const struct {
        std::string name, controller, trigger;
        std::map<std::string, float> cues;
    } parts[] = {
        {"Vessa",
         "Vessa_With_Tutorial_Intro",
         "IntroTutorial",
         {{"sub_intro_1", 3.2}, {"sub_intro_3", 9.5}, {"sub_intro_4", 12.2}, {"ShowCannon", 12.9}}},
        {"Lirra", "Lirra_With_Tutorial_Intro", "IntroTutorial", {{"sub_intro_2", 6.6}}},
        {"Pumbo", "", "IntroPumboSummer", {{"sub_pumbo_summer_1", 3.2}, {"Finish", 5.2}}},
        {"Pumbo", "Pumbo_With_Holes_Intro", "IntroPumbo", {{"sub_pumbo_1", 3.2}, {"Finish", 9.1}}},
        {"Vessa", "Vessa_With_Pumbo_Intro", "IntroPumbo", {{"sub_pumbo_2", 6.7}}},
        {"Harrowin",
         "Harrowin_With_Heart_Intro",
         "IntroHarrowin",
         {{"sub_harrowin_1", 3.2}, {"sub_harrowin_2", 6.5}, {"Finish", 10.6}}},
        {"Vessa", "Vessa_With_Harrowin_Intro", "IntroHarrowin", {{"sub_harrowin_3", 9}}},
        {"Muskel", "", "IntroMuskel", {{"sub_muskel_1", 3.2}, {"Finish", 11.6}}},
        {"Vessa", "", "IntroMuskel", {{"sub_muskel_3", 9.6}}},
    };
    for (const auto& part : parts) {
        const auto puppet = Enter(part.name, part.controller);
        DestroyNow(puppet->Get<Speaker>());
        const auto prompter = puppet->Add<Prompter>();
        puppet->Get<Animator>()->SetTrigger(part.trigger);
        RunFor(15);
        // A cue that was not called is inserted here with time 0, and so misses its expected time,
        // which is 3.2 at the earliest.
        for (const auto& [cue, time] : part.cues) EXPECT_NEAR(prompter->cues[cue], time, 0.2) << part.trigger << cue;
        EXPECT_TRUE(IsIn(puppet, "Idle")) << part.trigger;
        DestroyNow(puppet);
    }
}

TEST_F(CastTest, HarrowinLeavesThePaintIntroWhetherOrNotItIsSkipped) {
    for (const bool skip : {false, true}) {
        const auto harrowin = Enter("Harrowin", "Harrowin_With_Muskel_Intro");
        harrowin->Get<Animator>()->SetTrigger("IntroMuskel");
        RunFor(7);
        EXPECT_FLOAT_EQ(harrowin->Position().x, harrowin->Get<HarrowinOffset>()->x);
        if (skip) harrowin->Get<Animator>()->SetTrigger("SkipIntro");
        // Skipped, he has to be gone within half a second, otherwise by 13 seconds after the
        // trigger. The reference turns false once the object is destroyed.
        RunFor(skip ? 0.5f : 6);
        EXPECT_FALSE(harrowin);
    }
}

TEST_F(CastTest, ATensionWinTakesThePlaceOfTheOrdinaryOne) {
    const auto vessa = Enter("Vessa"), lirra = Enter("Lirra");
    Messenger::Broadcast(events::GameWon);
    // The ordinary win has been called for by now, so this has to replace it on Vessa and leave
    // Lirra's alone.
    vessa->Get<CharacterAnimationController>()->DoTensionWin();
    RunFor(0.8f);
    EXPECT_EQ(StateOf(vessa), "TensionWin");
    EXPECT_EQ(StateOf(lirra), "Win");
}

TEST_F(CastTest, OneCharacterCongratulatesAtATimeAndNeverRepeats) {
    const auto vessa = Enter("Vessa"), pumbo = Enter("Pumbo");
    std::map<std::string, int> played;
    for (int round = 0; round < 80; ++round) {
        RunFor(4.1f);
        for (int trick = 0; trick < 3; ++trick) Messenger::Broadcast(events::SuperSlide);
        RunFrames(2);
        EXPECT_FALSE(IsIn(vessa, "Congrats") && IsIn(pumbo, "Congrats"));
        for (const auto puppet : {vessa, pumbo}) {
            if (IsIn(puppet, "Congrats")) ++played[puppet->Name() + StateOf(puppet)];
        }
    }
    // The two have six such states between them. Eighty rounds, some 328 seconds, play the six and
    // then bring no more. A clip has to be over within its round of 4.1 seconds, or it would be
    // counted twice.
    EXPECT_EQ(played.size(), 6u);
    for (const auto& [state, times] : played) EXPECT_EQ(times, 1) << state;
}

TEST_F(CastTest, PowerUpsAreCastByVessaAndSeldomAdmired) {
    const auto vessa = Enter("Vessa"), lirra = Enter("Lirra");
    // Returns Vessa's state 0.7 seconds after the power-up is chosen, and whether Lirra reacts.
    // The waits add up: the first three choices fall at about 21, 25.7 and 30.4 seconds, and just
    // the middle one is admired.
    const auto select = [&](PowerUpType powerUp, float afterSeconds) {
        RunFor(afterSeconds);
        Messenger::Broadcast(events::PowerUpSelected, powerUp);
        RunFor(0.7f);
        return StateOf(vessa) + (IsIn(lirra, "PowerUp") ? ", admired" : "");
    };
    ExpectError("introTutorial is null");
    EXPECT_EQ(select(PowerUpType::FLURRIKS, 21), "Flurriks");
    EXPECT_EQ(select(PowerUpType::SUN_BLAST, 4), "Sunblast, admired");
    EXPECT_EQ(select(PowerUpType::UNDO, 4), "Undo");
    // One animator for each of the two puppets; a halo that outlived its cast would add a third.
    EXPECT_EQ(Scenes::FindAll<Animator>().size(), 2u) << "the halo is left over";

    // The type changes with the puppets already on stage, and the next cast has to heed it.
    Level::Instance()->SelectedLevel().type = LevelType::HOLES;
    EXPECT_TRUE(select(PowerUpType::FLURRIKS, 4).starts_with("Idle"));
}

TEST_F(CastTest, TheSuperAimSpellArrivesEvenIfTheCastingIsCutShort) {
    const auto vessa = Enter("Vessa")->Get<VessaAnimationController>();
    vessa->magicDestination = SceneObject::Create("Cannon");
    std::vector<std::string> arrivals;
    Messenger::AddListener(events::TravelParticleArrived, vessa.Get(),
                           [&](const std::string& info) { arrivals.push_back(info); });
    for (const bool interrupted : {false, true}) {
        Messenger::Broadcast(events::SuperAimSelected);
        RunFor(0.2f);
        if (interrupted) vessa->Play("Congrats1");
        RunFor(2);
    }
    // Exactly one arrival for each cast: an interruption neither loses the spell nor sends it
    // twice.
    EXPECT_EQ(arrivals, (std::vector<std::string>{"Magic", "Magic"}));
}

TEST_F(CastTest, TheGiantRoarsOnlyWhereItFreezes) {
    // At the fixture's level he stays inactive. The type has to change before the second giant
    // enters.
    EXPECT_FALSE(Enter("Grumbler")->IsActive());
    Level::Instance()->SelectedLevel().type = LevelType::FIGHT_THE_FREEZING;
    const auto giant = Enter("Grumbler")->Get<GrumblerAnimationController>();
    giant->Roar();
    RunFor(1.3f);
    EXPECT_TRUE(giant->isRoaring && giant->particles->IsActive());
    RunFor(2);
    EXPECT_FALSE(giant->isRoaring || giant->particles->IsActive());
}

}  // namespace
}  // namespace glint
