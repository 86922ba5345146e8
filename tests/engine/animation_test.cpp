/*
 * Runs animator controllers written as JSON on a small puppet and checks its poses, its events and
 * the order in which states change. Make builds the puppet and applies the first pose; a test then
 * steps time with Advance, Frame or RunFor. Tracks and events reach the puppet through the names
 * that Marionette registers, and Reporter writes state entries and exits into the same record, so
 * one string shows the order of both. Easings, curves and tweens are tested without states, and
 * the last test feeds in faulty controllers.
 */
#include "engine/animation/animator.h"
#include "engine/animation/behaviour_types.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/engine_test.h"

namespace glint {
namespace {

/// Something to animate, which keeps a record of what reaches it.
class Marionette final : public Component {
public:
    float glow = 0;
    Color color;
    std::string heard;

    // The controllers below use these names, as in the track ":glow" or the event "Note", so
    // renaming one here breaks their JSON.
    static void Describe(TypeBuilder<Marionette>& type) {
        type.Field("glow", &Marionette::glow)
            .Field("color", &Marionette::color)
            .Method("Note", &Marionette::Note)
            .Method("Freeze", &Marionette::Freeze)
            .Method("Vanish", &Marionette::Vanish)
            .Method("Unstring", &Marionette::Unstring)
            .Method("Cut", &Marionette::Cut);
    }

    // Each entry is followed by a space, which is why the expected strings end with one. A number
    // given as an event's argument arrives as text.
    void Note(std::string text) { heard += text + " "; }
    // This and the next three methods each end the animator in another way from inside one of its
    // own events: disabled, deactivated with its object, left without a controller, or destroyed
    // at once.
    void Freeze() { Get<Animator>()->SetEnabled(false); }
    void Vanish() { Object()->SetActive(false); }
    void Unstring() { Get<Animator>()->SetController(nullptr); }
    void Cut() { DestroyNow(Get<Animator>()); }
};
GLINT_COMPONENT(Marionette);

class Reporter final : public StateBehaviour {
public:
    int pick = 0;

    // Registering the field lets a controller set it, and lets the misspelt "pik" in the last test
    // be refused.
    static void Describe(TypeBuilder<Reporter>& type) { type.Field("pick", &Reporter::pick); }

    void OnStateEnter(Ref<Animator> animator, const StateInfo& state, int) override {
        animator->Get<Marionette>()->Note("+" + state.name);
    }
    void OnStateExit(Ref<Animator> animator, const StateInfo& state, int) override {
        animator->Get<Marionette>()->Note("-" + state.name);
    }
    // Hands out 0, 1, 2 and so on, one number for each entry into the machine, and thereby steers
    // which entry rule applies.
    void OnMachineEnter(Ref<Animator> animator) override { animator->SetInteger("Index", pick++); }
};
GLINT_STATE_BEHAVIOUR(Reporter);

class AnimationTest : public EngineTest {
protected:
    // The arm starts away from zero, at (1, 2) and -10 degrees, so a return to rest cannot be
    // confused with a reset to zero. A second call replaces the puppet that the fixture points to.
    void Make(const std::string& controller) {
        object = Build(R"({"name": "Puppet", "components": {"Marionette": {}, "Animator": {"controller": )" +
                       controller + R"(}}, "children": [{"name": "Arm", "position": [1, 2], "rotation": -10}]})");
        animator = object->Get<Animator>();
        puppet = object->Get<Marionette>();
        arm = object->Find("Arm");
        // Enters the first state and applies its pose without letting time pass.
        animator->Advance(0);
    }

    // Gives a signed angle, so the resting arm reads -10 rather than 350.
    float ArmAngle() const { return DeltaAngle(0, arm->LocalEuler().z); }

    Ref<SceneObject> object, arm;
    Ref<Animator> animator;
    Ref<Marionette> puppet;
};

TEST(Easing, EveryEasingIsContinuousFromZeroToOne) {
    // Walks the enum from Smooth to InOutBounce, so an easing added outside that range would not
    // be tested.
    for (int index = static_cast<int>(Ease::Smooth); index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        for (int step = 0; step < 1000; ++step) {
            // A change of more than 0.03 within a thousandth of the time would be a jump, for
            // instance where two parts of an easing meet.
            ASSERT_NEAR(Eased(ease, step / 1000.f), Eased(ease, (step + 1) / 1000.f), 0.03) << EnumName(ease) << step;
        }
    }
}

TEST(Curve, ReadsEachFormAndToleratesAnyTime) {
    const auto curve = [](std::string_view json) { return Curve::FromData(Data::Parse(json, "curve")); };
    EXPECT_FLOAT_EQ(curve("3").Evaluate(0.5f), 3);
    EXPECT_FLOAT_EQ(curve(R"("outQuad")").Evaluate(0.5f), 0.75f);
    // Three plain values are spread evenly over the time from 0 to 1, so 0.75 lies halfway from 4
    // down to 0.
    EXPECT_FLOAT_EQ(curve("[0, 4, 0]").Evaluate(0.75f), 2);

    // The keys cover the times 1 to 3. Earlier times and NaN give the first value, later ones the
    // last.
    const Curve keyed = curve(R"([[1, 5], [2, 6, "smooth"], [3, 20, "smooth"]])");
    EXPECT_EQ(keyed.Evaluate(-INFINITY), 5);
    EXPECT_EQ(keyed.Evaluate(NAN), 5);
    EXPECT_EQ(keyed.Evaluate(INFINITY), 20);
    // The curve must keep rising although its steps, 1 and then 14, are very uneven; a spline that
    // overshoots would dip.
    for (float t = 1; t < 2.98f; t += 0.01f) ASSERT_LT(keyed.Evaluate(t), keyed.Evaluate(t + 0.01f)) << t;
    EXPECT_GT(keyed.Evaluate(2.01f) - keyed.Evaluate(1.99f), 0.02f) << "a spline does not pause at a key";
}

TEST_F(AnimationTest, TweenEndsExactlyAndOutlivesItsTarget) {
    Make(R"({"states": {"Still": {}}})");
    const RoutineHandle move = puppet->StartRoutine(MoveLocallyTo(arm, {0.1f, 7, 0}, 0.33f, Ease::OutBack));
    RunFor(0.4f);
    EXPECT_FALSE(move.IsRunning());
    // An exact comparison, although OutBack swings past its target on the way: the last step has
    // to set the target itself.
    EXPECT_EQ(arm->LocalPosition(), Vec3(0.1f, 7, 0));

    puppet->StartRoutine(ScaleTo(arm, Vec3(2), 1));
    // No expectation follows. Running on past the tween's second with its target gone is itself
    // the check.
    DestroyNow(arm);
    RunFor(1.1f);
}

TEST_F(AnimationTest, TracksDriveOnlyTheirOwnChannels) {
    // After one second each track is halfway: y is 4, the rotation is 200 degrees, which ArmAngle
    // reads as -160, glow is 0.5 squared, and alpha is 0.5.
    Make(R"({"states": {"A": {"Arm:position.y": [[0, 0], [2, 8]], "Arm:rotation": [[0, 0], [2, 400]],
        ":Marionette.glow": [[0, 0], [2, 1, "inQuad"]], ":alpha": [[0, 1], [2, 0]],
        "Arm:active": [[0, true], [1.5, false]]}}})");
    // The x position and the red part are set by hand, and must survive because the tracks name
    // just y and alpha.
    arm->SetLocalPosition({5, 0, 0});
    puppet->color.r = 0.25f;
    animator->Advance(1);
    EXPECT_EQ(arm->LocalPosition().x, 5);
    EXPECT_NEAR(arm->LocalPosition().y, 4, 1e-3);
    EXPECT_NEAR(ArmAngle(), -160, 1e-2);
    EXPECT_NEAR(puppet->glow, 0.25f, 1e-3);
    EXPECT_EQ(puppet->color.r, 0.25f);
    EXPECT_NEAR(puppet->color.a, 0.5f, 1e-3);
    EXPECT_TRUE(arm->IsActive());
    animator->Advance(0.5f);
    EXPECT_FALSE(arm->IsActive());
}

TEST_F(AnimationTest, SpritesAndOwnMaterialsAreAnimatedAndReturnToRest) {
    Make(R"({"rest": true, "states": {"Out": {}, "Burn": {"loop": true, "length": 3, "Arm:material._Color.a": 0.5,
        "Arm:sprite": {"frames": ["Effects/flame", "Effects/spark"], "fps": 2}}}})");
    const auto renderer = arm->Add<SpriteRenderer>();
    // Set before "Burn" first plays, so this is the sprite that the rest pose has to bring back.
    renderer->sprite = Sprite::Load("Effects/puff");
    animator->Play("Burn", 0, 0.6f);
    RunFrames();
    EXPECT_EQ(renderer->sprite->name, "spark");
    EXPECT_EQ(renderer->SharedMaterial()->MainColor(), Color::White().WithAlpha(0.5f));
    // The animated alpha belongs to this renderer's own material; the shared default must stay
    // untouched.
    EXPECT_EQ(Material::Default()->MainColor(), Color::White());

    animator->Play("Out");
    RunFrames();
    EXPECT_EQ(renderer->sprite->name, "puff");
    EXPECT_EQ(renderer->SharedMaterial()->MainColor(), Color::White());
}

TEST_F(AnimationTest, NoEventIsSkippedAtTwentyFramesASecond) {
    Make(R"({"states": {
        "Short": {"length": 0.12, "next": "Loop", "events": [[0, "Note", "first"], [0.11, "Note", 2], ["end", "Note", "last"]]},
        "Loop": {"length": 0.02, "loop": true, "events": [["end", "Note", "o"]]}}})");
    // A frame of 0.05 seconds spans more than two rounds of "Loop", and covers both late events of
    // "Short" at once. Each event that falls due within a frame must still fire, in order.
    for (int frame = 0; frame < 5; ++frame) runtime->Frame(1 / 20.0);
    EXPECT_EQ(puppet->heard, "first 2 last o o o o o ");
}

TEST_F(AnimationTest, AnEventMayEndItsOwnAnimatorAndFindsTheLastPose) {
    for (const std::string method : {"Freeze", "Vanish", "Unstring", "Cut"}) {
        // The end at 0.12 seconds falls between frames. The event must still find glow at its last
        // key, 1, and because it stops the animator, "Gone" must not be entered: its pose would
        // set glow to 7.
        Make(R"({"behaviours": {"Reporter": {}}, "states": {"Show": {":glow": [[0, 0], [0.12, 1]], "next": "Gone",
            "events": [["end", ")" +
             method + R"("]]}, "Gone": {":glow": 7}}})");
        RunFor(0.5f);
        EXPECT_EQ(puppet->glow, 1) << method;
        EXPECT_EQ(puppet->heard, "+Show ") << method;
    }
}

TEST_F(AnimationTest, TransitionsFollowTriggersConditionsAndExitTimes) {
    Make(R"({"parameters": {"Open": false}, "on": {"Reset": "Shut"}, "behaviours": {"Reporter": {}},
        "transitions": [{"to": "Ajar", "if": "Open"}],
        "states": {"Shut": {"on": {"Knock": "Shake"}}, "Shake": {"next": "Shut"},
                   "Ajar": {"loop": true, "transitions": [{"to": "Shut", "if": "!Open", "at": 1}]}}})");
    // A trigger or a state that the controller does not know is ignored and leaves no entry in the
    // record.
    animator->SetTrigger("Unknown");
    animator->Play("Unknown");
    animator->SetTrigger("Knock");
    RunFor(0.5f);
    animator->SetTrigger("Knock");  // Waits for a state that uses it.
    RunFor(2);
    // The first entry comes from Make. The second knock arrives during "Shake", is kept until
    // "Shut" is back, and then shakes it again. The exchange empties the record for the next part.
    EXPECT_EQ(std::exchange(puppet->heard, ""), "+Shut -Shut +Shake -Shake +Shut -Shut +Shake -Shake +Shut ");

    animator->SetBool("Open", true);
    RunFor(1.3f);
    // The exit at 1 means the end of a round. The condition becomes true at 1.3, after the first
    // end has passed, so the state is still there at 1.8 and leaves at 2.
    animator->SetBool("Open", false);
    RunFor(0.5f);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 1.8f, 0.1f);
    RunFor(0.4f);
    // The controller's own "on" applies in any state, so "Shut" leaves and enters itself again.
    animator->SetTrigger("Reset");
    RunFrames(3);
    EXPECT_EQ(puppet->heard, "-Shut +Ajar -Ajar +Shut -Shut +Shut ");
}

TEST_F(AnimationTest, SubMachineAsksItsBehaviourOnEveryEntry) {
    // The machine follows itself, and a state without tracks lasts a second, so 2.5 seconds bring
    // three entries. Reporter sets Index to 0, 1 and 2 in turn, and "Yawn" is chosen just for the
    // 1.
    Make(R"({"parameters": {"Index": 0}, "states": {"Idles": {"behaviours": {"Reporter": {}}, "next": "Idles",
        "entry": [{"to": "Yawn", "if": "Index == 1"}], "states": {"Idle": {}, "Yawn": {}}}}})");
    RunFor(2.5f);
    EXPECT_EQ(puppet->heard, "+Idle -Idle +Yawn -Yawn +Idle ");
    EXPECT_EQ(animator->GetBehaviour<Reporter>()->pick, 3);
}

TEST_F(AnimationTest, CrossFadeBlendsFromRestAndSurvivesInterruption) {
    // "Idle" has no track for the arm, so its side of the blend is the rest angle of -10. The
    // second layer adds one degree on top throughout.
    Make(R"({"rest": true, "behaviours": {"Reporter": {}}, "states": {"Idle": {}, "Up": {"Arm:rotation": 30}},
        "layers": [{"states": {"Lean": {"Arm:rotation+": 1}}}]})");
    animator->CrossFadeSeconds("Up", 1);
    animator->Advance(0);
    animator->Advance(0.5f);
    // Halfway between -10 and 30 is 10, and the layer's degree makes 11. Until the fade is
    // complete the current state is still the one being left.
    EXPECT_NEAR(ArmAngle(), 11, 1e-2);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->CurrentState().name, "Idle");

    // A fade begun in the middle of another starts from the pose on show, so the arm must stay at
    // 11 and not jump. A second later it is at rest plus the layer's degree, -9.
    animator->CrossFadeSeconds("Idle", 1);
    animator->Advance(0);
    EXPECT_NEAR(ArmAngle(), 11, 1e-2);
    animator->Advance(1);
    EXPECT_NEAR(ArmAngle(), -9, 1e-2);
    // In a fade the new state is entered before the old one is left, unlike in a plain transition.
    // "Lean" is missing because Reporter belongs to the base layer.
    EXPECT_EQ(puppet->heard, "+Idle +Up -Idle +Idle -Up ");

    // Without a controller the layer's degree goes too, and the arm is back at exactly its rest
    // angle.
    animator->SetController(nullptr);
    EXPECT_NEAR(ArmAngle(), -10, 1e-2);
}

TEST_F(AnimationTest, DisablingKeepsThePlaceAndDeactivationStartsOver) {
    Make(R"({"states": {"A": {":glow": 1}, "B": {":glow": [[0, 10], [1, 20]]}}})");
    animator->SetEnabled(false);
    // A disabled animator accepts the call but does not apply the pose until it is enabled. With a
    // speed of 0 it then stays at 0.5, where glow is 15.
    animator->Play("B", 0, 0.5f);
    animator->speed = 0;
    RunFrames(2);
    EXPECT_EQ(puppet->glow, 1);
    animator->SetEnabled(true);
    RunFrames(2);
    EXPECT_NEAR(puppet->glow, 15, 1e-3);

    object->SetActive(false);
    // A state chosen while the object is inactive is lost, since activation starts the controller
    // from its first state. The speed is a setting and is kept.
    animator->Play("B");
    object->SetActive(true);
    RunFrames();
    EXPECT_EQ(puppet->glow, 1);
    EXPECT_EQ(animator->speed, 0);

    animator->Play("B");
    RunFrames();
    animator->SetEnabled(false);
    RunFrames();
    // The restart must also happen when the animator was already disabled before its object was
    // switched off.
    object->SetActive(false);
    RunFrames();
    EXPECT_EQ(animator->CurrentState().name, "A");
}

TEST_F(AnimationTest, ExtendingReplacesClipsAndKeepsTheMachine) {
    WriteAsset("animators/Base.json", R"({"clips": {"Lit": {":glow": 1, "Arm:position.x": 9}},
        "states": {"A": {"clip": "Lit", "next": "B"}, "B": {":glow": 2, "next": "C"}, "C": {":glow": 3}}})");
    // A clip given here replaces the inherited one as a whole, so the arm is no longer moved to 9.
    // "B" has its track inside the state, and a clip of the same name replaces that. "C" gains
    // events but keeps its own glow.
    Make(R"({"extends": "Base", "clips": {"Lit": {":glow": 10}, "B": {":glow": 20}},
        "states": {"C": {"events": [[0, "Note", "c"], [0, "Nobody"]]}, "D": {"Leg:scale": 2}}})");
    EXPECT_EQ(puppet->glow, 10);
    EXPECT_EQ(arm->LocalPosition().x, 1);
    RunFor(1.5f);
    EXPECT_EQ(puppet->glow, 20);
    RunFor(1);
    EXPECT_EQ(puppet->glow, 3);
    EXPECT_EQ(puppet->heard, "c ");
    EXPECT_EQ(animator->Problems().size(), 2u) << "the leg and the event that nobody receives";
}

TEST_F(AnimationTest, MistakesInAFileAreNamedWithTheirPlace) {
    WriteAsset("animators/Ring.json", R"({"extends": "Ring"})");
    // Each faulty controller is paired with a part of the message it must cause, often the path to
    // the mistake.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"states": {"A": {"next": "Z"}}})", "/states/A/next"},
        {R"({"states": {"A": {"lop": true}}})", "/states/A/lop"},
        {R"({"states": {"A": {"clip": "B"}, "B": {"clip": "A"}}})", "made from itself"},
        {R"({"states": {"A": {":scale": [[0, 1, "wobbly"]]}}})", "wobbly"},
        {R"({"states": {"A": {"length": 1, "events": [[2, "Late"]]}}})", "outside the clip"},
        {R"({"states": {"A": {"behaviours": {"Reporter": {"pik": 1}}}}})", "Reporter/pik"},
        {R"({"states": {"A": {"transitions": [{"to": "A", "if": "Nope"}]}}})", "no parameter"},
        {R"({"states": {"M": {"start": "M", "states": {"A": {}}}}})", "not in this machine"},
        {R"({"extends": "Ring"})", "extends itself"},
        {"{}", "no states"},
    };
    for (const auto& [json, expected] : cases) {
        try {
            AnimatorController::FromData(Data::Parse(json, "bad.json"));
            // Reached only if no error was thrown, so a controller that is wrongly accepted fails
            // the test by name.
            ADD_FAILURE() << json << " was accepted";
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace glint
