/*
 * Builds small scenes, mostly from JSON text, runs them frame by frame and checks what their
 * components wrote down. The components report hooks, methods and routines through Diarist::Note,
 * which appends to one Journal held by World; TakeJournal empties it, so an expectation covers
 * just what has happened since the one before. Order matters in these lists, because ElementsAre
 * compares position by position. Errors that the engine reports instead of throwing are announced
 * with ExpectError before the step that causes them.
 */
#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "tests/support/engine_test.h"

namespace glint {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Journal {
    std::vector<std::string> entries;
};

std::vector<std::string> TakeJournal() { return std::exchange(World::Service<Journal>().entries, {}); }

// CROSS is 7 and not 1, so a reader that turned a name into its position in the list would give
// the wrong value.
enum class Mood { CALM, CROSS = 7 };

struct Friend {
    Ref<SceneObject> object;
    Mood mood = Mood::CALM;

    static void Describe(TypeBuilder<Friend>& type) {
        type.Field("object", &Friend::object).Field("mood", &Friend::mood);
    }
};

/// Writes down what happens to it.
class Diarist : public Component {
public:
    std::vector<Friend> friends;
    Ref<Diarist> twin;
    Template child;
    Signal<> rung;

    static void Describe(TypeBuilder<Diarist>& type) {
        type.Field("friends", &Diarist::friends).Field("twin", &Diarist::twin).Field("child", &Diarist::child);
        type.Field("rung", &Diarist::rung).Method("Count", &Diarist::Count).Method("Doze", &Diarist::Doze);
    }

    // The object's name is read at the moment of the call, so renaming an object changes the
    // prefix of its later entries; the clone test tells copy from original that way.
    void Note(std::string_view what) const {
        World::Service<Journal>().entries.push_back(fmt::format("{} {}", Object()->Name(), what));
    }
    void Count(float number) { Note(fmt::format("{}", number)); }

    Routine Doze() {
        Note("dozes");
        co_await Seconds(1);
        Note("wakes");
    }
    // Switches its own object off while it is running. That ends the routine, but the code up to
    // the next co_await still executes, so "lingers" is written and "haunts" is not, even though
    // the object is active again by then.
    Routine Vanish() {
        co_await Doze();
        Object()->SetActive(false);
        Object()->SetActive(true);
        Note("lingers");
        co_await NextFrame();
        Note("haunts");
    }
    Routine Stumble() {
        co_await NextFrame();
        twin->Note("is missing");
    }
};
GLINT_COMPONENT(Diarist);

class Witness : public Diarist {
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
GLINT_COMPONENT(Witness);

// The order of -1 puts its create and enable ahead of those of a plain Witness, even one on its
// parent.
class EarlyWitness final : public Witness {
public:
    static void Describe(TypeBuilder<EarlyWitness>& type) { type.Extends<Witness>().ExecutionOrder(-1); }
};
GLINT_COMPONENT(EarlyWitness);

class Ticker final : public Diarist {
public:
    static void Describe(TypeBuilder<Ticker>& type) { type.Required("partner", &Ticker::_partner); }

private:
    void OnPhysicsStep() override { Note(fmt::format("step {}", Time::Delta())); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }

    Ref<SceneObject> _partner;
};
GLINT_COMPONENT(Ticker);

class SceneTest : public EngineTest {
protected:
    Ref<Diarist> NewDiarist() { return SceneObject::Create("D")->Add<Diarist>(); }
};

TEST_F(SceneTest, AllAreCreatedBeforeAnyStartsAndInactiveObjectsWait) {
    const auto root = Build(R"({"name": "A", "components": {"Witness": {}}, "children": [
        {"name": "B", "components": {"EarlyWitness": {}}},
        {"name": "C", "components": {"Witness": {"enabled": false}}},
        {"name": "D", "active": false, "components": {"Witness": {}}}]})");
    EXPECT_THAT(TakeJournal(), ElementsAre("B create", "B enable", "A create", "A enable", "C create"));
    // The second frame shows that start comes once. C is disabled and gets create but no start; D
    // is inactive and gets nothing, not even a destroy at the end.
    RunFrames(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("B start", "A start"));

    root->Find("B")->SetActive(false);
    root->Find("B")->SetActive(true);
    // Destroy takes effect later: the journal read straight after it holds just the toggling of B,
    // and the final disable and destroy calls come with the next frame.
    Destroy(root);
    EXPECT_THAT(TakeJournal(), ElementsAre("B disable", "B enable"));
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("B disable", "A disable", "A destroy", "B destroy", "C destroy"));
}

TEST_F(SceneTest, PhysicsStepsFollowGameTimeAndComeBeforeFrameHooks) {
    Build(R"({"name": "T", "components": {"Ticker": {"partner": "."}}})");
    Time::SetScale(2);
    // 0.025 s at double speed is 0.05 s of game time: two steps of 0.02 s, with 0.01 s left over.
    runtime->Frame(0.025);
    EXPECT_THAT(TakeJournal(), ElementsAre("T step 0.02", "T step 0.02", "T frame", "T late"));
}

TEST_F(SceneTest, ADestroyedTargetReadsAsNoneButStaysAKey) {
    const Ref<Diarist> first = NewDiarist();
    const std::map<Ref<Diarist>, int> scores{{first, 3}};
    Destroy(first->Object());
    // A second Destroy in the same frame must do no harm, and the reference still reads as alive
    // until a frame has run.
    Destroy(first->Object());
    EXPECT_TRUE(first);
    RunFrames();

    // Made after the first is gone, so the lookup below would notice a new object taking over the
    // old one's identity as a key.
    const Ref<Diarist> heir = NewDiarist();
    EXPECT_EQ(first, nullptr);
    EXPECT_THROW(first->Note("is gone"), std::logic_error);
    EXPECT_TRUE(scores.contains(first));
    EXPECT_FALSE(scores.contains(heir));
}

TEST_F(SceneTest, ARoutineKilledFromInsideRunsOnlyToItsNextWait) {
    const Ref<Diarist> diarist = NewDiarist();
    const RoutineHandle routine = diarist->StartRoutine(diarist->Vanish());
    EXPECT_THAT(TakeJournal(), ElementsAre("D dozes"));
    RunFor(0.9f);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    RunFor(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("D wakes", "D lingers"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, RoutinesStopByNameAndAFailingOneIsReportedWithItsObject) {
    ExpectError("Diarist on \"D\": followed an empty reference");
    const Ref<Diarist> diarist = NewDiarist();
    diarist->Call("Doze");
    diarist->Call("Doze");
    diarist->StartRoutine(diarist->Stumble());
    diarist->After(1.5f, [&] { diarist->Note("carries on"); });
    diarist->StopRoutines("Doze");
    RunFor(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("D dozes", "D dozes", "D carries on"));
}

TEST_F(SceneTest, ScheduledCallsFireOnInactiveObjectsWhereRoutinesDoNot) {
    const Ref<Diarist> diarist = NewDiarist();
    // Calls fall at 0.5 s and 1.5 s, two within the first RunFor(2), and report 0 since no
    // argument is given.
    diarist->ScheduleRepeating("Count", 0.5f, 1);
    // Doze is a routine, so on the inactive object it never gets to write "dozes".
    diarist->Schedule("Doze", 0.1f);
    diarist->Object()->SetActive(false);
    RunFor(2);
    diarist->CancelScheduled("Count");
    RunFor(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("D 0", "D 0"));
}

TEST_F(SceneTest, AClonePointsIntoItselfAndStillOutToTheRest) {
    const auto root = Build(R"({"name": "Root", "children": [{"name": "Outside"},
        {"name": "A", "components": {"Diarist": {"twin": "B", "rung": {"on": "B", "call": "Count", "with": 2},
            "friends": [{"object": "B", "mood": "CROSS"}, {"object": "@Outside"}]}},
         "children": [{"name": "B", "components": {"Diarist": {}}}]}]})");
    // References to B lie inside the cloned tree and move to the copy's child; Outside is not part
    // of it and stays shared.
    const auto copy = Instantiate(root->Find("A"));
    const auto diarist = copy->Get<Diarist>();
    copy->Child(0)->SetName("Copy");

    EXPECT_EQ(diarist->twin->Object(), copy->Child(0));
    EXPECT_EQ(diarist->friends[0].object, copy->Child(0));
    EXPECT_EQ(diarist->friends[0].mood, Mood::CROSS);
    EXPECT_EQ(diarist->friends[1].object, root->Find("Outside"));
    diarist->rung.Emit();
    EXPECT_THAT(TakeJournal(), ElementsAre("Copy 2"));
}

TEST_F(SceneTest, TemplatesTakeOverridesAndMayNameThemselves) {
    WriteAsset("templates/Fx/Lamp.json", R"({"scale": 2, "components": {"Witness": {"child": "Fx/Lamp"}},
        "children": [{"name": "Flame", "position": [0, 1]}]})");
    const auto lamp = Build(R"({"template": "Fx/Lamp", "rotation": 90, "overrides": {"Flame": {"position": [0, 3]}}})");
    // Flame's overridden (0, 3) is doubled to (0, 6) and turned by 90 degrees to (-6, 0). The
    // second lamp comes from the template without the override: (5, 0) plus twice (0, 1) is (5,
    // 2).
    EXPECT_LT(glm::distance(lamp->Find("Flame")->Position(), Vec3(-6, 0, 0)), 1e-5f);
    EXPECT_EQ(Instantiate(lamp->Get<Diarist>()->child, Vec3(5, 0, 0))->Find("Flame")->Position(), Vec3(5, 2, 0));
    EXPECT_THAT(TakeJournal(), ElementsAre("Lamp create", "Lamp enable", "Lamp create", "Lamp enable"));
}

TEST_F(SceneTest, BadContentIsRefusedWithItsPlace) {
    // A template nested as a child of itself could never be built to the end, unlike the child
    // field of the lamp above, which only names one.
    WriteAsset("templates/Loop.json", R"({"children": [{"template": "Loop"}]})");
    const std::pair<const char*, const char*> cases[] = {
        {R"("colour": 1)", "test: /objects/A/colour: unknown key"},
        {R"("position": [1])", "/A/position: expected a list of 2 or 3 numbers"},
        {R"("components": {"Lark": {}})", "/components/Lark: there is no such component"},
        {R"("components": {"Diarist": {"age": 3}})", "/Diarist/age: Diarist has no such field"},
        {R"("components": {"Diarist": {"twin": "Nobody"}})", "there is no object \"Nobody\""},
        {R"("components": {"Diarist": {"friends": [{"mood": "GLAD"}]}})", "/friends/0/mood: \"GLAD\" is no Mood"},
        {R"("components": {"Diarist": {"child": "../Project"}})", "there is no template"},
        {R"("components": {"Diarist": {"rung": {"call": "Fly"}}})", "has a method \"Fly\""},
        {R"("components": {"Ticker": {}})", "Ticker on \"A\": partner is required"},
        {R"("template": "Loop")", "templates/Loop.json: it contains itself"},
        {R"("scale": )", "test: parse error at line 1"},
    };
    for (const auto& [member, message] : cases) {
        EXPECT_THAT([&] { Build(fmt::format(R"({{"name": "A", {}}})", member)); },
                    testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }
    EXPECT_THAT(Scenes::Roots(), IsEmpty());
}

// Takes the reference by value: the coroutine keeps its own copy, which stays valid across the
// wait.
Routine LoadAndLook(Ref<Diarist> diarist) {
    co_await Scenes::Load("Room", SceneMode::Additive);
    diarist->Note("looks");
}

TEST_F(SceneTest, SceneChangesSpareWhatIsKeptAndABrokenSceneChangesNothing) {
    WriteAsset("scenes/Room.json", R"({"objects": [{"name": "R", "components": {"Witness": {}}}]})");
    const Ref<Diarist> kept = NewDiarist();
    kept->Object()->KeepAcrossScenes();
    kept->StartRoutine(LoadAndLook(kept));
    RunFrames();
    // The waiting routine resumes once R is created and enabled but before it starts.
    EXPECT_THAT(TakeJournal(), ElementsAre("R create", "R enable", "D looks", "R start"));

    ExpectError("there is no scene \"Nowhere\"");
    // The failed load must neither unload Room nor hold up the load after it, so R goes away and
    // comes back just once.
    Scenes::Load("Nowhere");
    Scenes::Load("Room");
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("R disable", "R destroy", "R create", "R enable", "R start"));
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scenes::ActiveName(), "Room");
}

TEST_F(SceneTest, ReparentingKeepsThePlaceInTheWorldAndSurvivesZeroScale) {
    const auto root = Build(R"({"name": "Root", "children": [{"name": "Flat", "scale": 0},
        {"name": "Tilted", "position": [1, 2, 3], "rotation": [20, 300, 45], "scale": 2},
        {"name": "Guest", "position": [4, 5, 6], "rotation": [10, 20, 330]}]})");
    const auto guest = root->Find("Guest");
    guest->SetParent(root->Find("Tilted"));
    EXPECT_LT(glm::distance(guest->Position(), Vec3(4, 5, 6)), 1e-4f);
    EXPECT_LT(glm::distance(guest->WorldEuler(), Vec3(10, 20, 330)), 1e-3f);
    EXPECT_EQ(guest->WorldScale(), Vec3(1));
    // A scale of zero cannot be divided out again, so local position and scale are expected to
    // become zero. A NaN in either would fail the comparison too.
    guest->SetParent(root->Find("Flat"));
    EXPECT_EQ(guest->LocalPosition() + guest->LocalScale(), Vec3(0));
}

}  // namespace
}  // namespace glint
