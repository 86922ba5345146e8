/*
 * Drives the behaviours that an animator state can carry, from a controller written as JSON for
 * the test, and reads their effect off a recording component on the same actor. A test enters a
 * looping state, moves time on by hand and compares the cues heard so far. Entering through the
 * fixture again builds a new actor, so the record starts empty while static flags live on.
 */
#include "tutorials/events/animation_events.h"

#include <set>

#include "core/bus/messenger.h"
#include "engine/animation/animator.h"
#include "engine/scene/type_builder.h"
#include "tests/support/engine_test.h"
#include "tutorials/events/random_idle.h"
#include "tutorials/events/state_broadcast.h"

namespace glint {

// Events reach `Cue` by the name registered in `Describe`. Each call appends, so `heard` shows
// order and repeats: "abca" means that "a" came twice.
class CueSheet final : public Component {
public:
    std::string heard;

    static void Describe(TypeBuilder<CueSheet>& type) { type.Method("Cue", &CueSheet::Cue); }
    void Cue(const std::string& cue) { heard += cue; }
};
GLINT_COMPONENT(CueSheet);

namespace {

class StateBehavioursTest : public EngineTest {
protected:
    /// Enters a looping state of one second that carries these behaviours; the state "Off" has none.
    void Enter(const std::string& behaviours) {
        WriteAsset("animators/Actor.json",
                   R"({"states": {"Off": {}, "On": {"loop": true, "length": 1, "behaviours": )" + behaviours + "}}}");
        const auto actor =
            Build(R"({"name": "Actor", "components": {"Animator": {"controller": "Actor"}, "CueSheet": {}}})");
        animator = actor->Get<Animator>();
        cues = actor->Get<CueSheet>();
        CutTo("On");
    }

    void CutTo(std::string_view state) {
        animator->Play(state);
        // No time passes here, but the state is entered and what is due at its start happens
        // before the caller looks.
        animator->Advance(0);
    }

    Ref<Animator> animator;
    Ref<CueSheet> cues;
};

// A number has to use up the whole text, so "3rd" stays a string. 4000000000 is beyond a 32-bit
// int and becomes a float.
TEST(AnimationEventParameter, TakesItsTypeFromItsText) {
    const std::pair<std::string, Argument> cases[] = {
        {"3", 3},         {"0.5", 0.5f},       {"4000000000", 4e9f},        {"True", true},
        {"FALSE", false}, {"", std::string()}, {"3rd", std::string("3rd")}, {"inf", std::string("inf")}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(AnimationEvents::ParseParameter(text), expected) << text;
}

TEST_F(StateBehavioursTest, EventsFireOncePerEntryAndAreDroppedOnLeaving) {
    Enter(R"({"AnimationEvents": {"events": [{"time": 0.8, "method": "Cue", "param": "c"},
        {"method": "Cue", "param": "a"}, {"useFrame": true, "frame": 15, "method": "Cue", "param": "b"}]}})");
    EXPECT_EQ(cues->heard, "a");
    animator->Advance(0.6f);
    EXPECT_EQ(cues->heard, "ab");
    // The clock goes from 0.6 to 2.6 seconds, twice past the end of the loop, yet "c" at 0.8 is
    // the one cue added.
    animator->Advance(2);
    EXPECT_EQ(cues->heard, "abc");

    // The new entry brings "a" again; leaving at once drops the "b" and "c" still to come.
    CutTo("On");
    CutTo("Off");
    animator->Advance(2);
    EXPECT_EQ(cues->heard, "abca");
}

TEST_F(StateBehavioursTest, ASkipSilencesIntroEventsUntilTheNextIntro) {
    const std::string intro = R"({"IntroAnimationEvents": {"events": [{"time": 0.5, "method": "Cue", "param": "a"}]}})";
    Enter(intro);
    IntroAnimationEvents::skipIntro() = true;
    animator->Advance(1);
    CutTo("Off");
    EXPECT_EQ(cues->heard, "");

    // The test does not clear the flag, so entering the intro has to do it.
    Enter(intro);
    animator->Advance(1);
    EXPECT_EQ(cues->heard, "a");
}

TEST_F(StateBehavioursTest, OnlyTheChosenTransitionsAreBroadcast) {
    Enter(R"({"BroadcastStateMachineTransitions": {"sendOnStateExit": true}})");
    Messenger::AddListener(events::AnimationStarted, cues.Get(), [](auto, auto) { ADD_FAILURE(); });
    Messenger::AddListener(events::AnimationEnded, cues.Get(),
                           [](Ref<Animator> from, const StateInfo& state) { from->Get<CueSheet>()->Cue(state.name); });
    CutTo("Off");
    // "Off" carries no behaviour, so leaving it adds nothing, while entering "On" would set off
    // the failing listener if starts were sent.
    CutTo("On");
    EXPECT_EQ(cues->heard, "On");
}

TEST_F(StateBehavioursTest, IdleVariationsAlternateWithThePlainIdle) {
    WriteAsset("animators/Idler.json", R"({"parameters": {"IdleIndex": 0}, "states": {"Idle": {}}})");
    animator = Build(R"({"name": "Idler", "components": {"Animator": {"controller": "Idler"}}})")->Get<Animator>();
    // With four idle states, index 0 is the plain idle and 1 to 3 are variations; with two, 1 is
    // the sole variation. A probability of 1 leaves just the choice among them to chance.
    for (const auto& [states, expected] : {std::pair{4, std::set{1, 2, 3}}, {2, {1}}}) {
        RandomIdle idle;
        idle.idleStates = states;
        idle.variationProbability = 1;
        std::set<int> variations;
        for (int round = 0; round < 40; ++round) {
            idle.OnMachineEnter(animator);
            variations.insert(animator->GetInteger("IdleIndex"));
            idle.OnMachineEnter(animator);
            EXPECT_EQ(animator->GetInteger("IdleIndex"), 0);
        }
        EXPECT_EQ(variations, expected);
    }
}

}  // namespace
}  // namespace glint
