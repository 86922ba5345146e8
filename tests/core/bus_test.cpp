/*
 * Checks the event bus and the two kinds of singleton by having small components record what
 * reaches them. In the bus tests the handlers append words to one string owned by the fixture, so
 * a single comparison shows which handlers ran, how often and in what order. The singleton tests
 * follow an instance through creation, scene changes, destruction and duplicates.
 */
#include "core/bus/messenger.h"
#include "core/singleton.h"
#include "engine/scene/type_builder.h"
#include "tests/support/engine_test.h"

namespace glint {
namespace {

constexpr Event<int, std::string> Rang{"Rang"};
constexpr Event<> Knocked{"Knocked"};

class TestListener final : public Component {
public:
    // Borrowed from the fixture, and to be set before a handler runs, because the handlers write
    // through it unchecked.
    std::string* heard = nullptr;

    void First(int count, const std::string& text) { *heard += "first" + std::to_string(count) + text + " "; }
    // Takes the text by value where First takes a reference: a handler's parameters need not be
    // spelled exactly as the event's types.
    void Second(int, std::string) { *heard += "second "; }
    void Knock() { *heard += "knock "; }
    // Removes itself and Knock while the broadcast that called it is still running.
    void Leave() {
        *heard += "leave ";
        Messenger::RemoveListener(Knocked, this, &TestListener::Leave);
        Messenger::RemoveListener(Knocked, this, &TestListener::Knock);
    }
};
GLINT_COMPONENT(TestListener);

class BusTest : public EngineTest {
protected:
    TestListener* NewListener() {
        const Ref<TestListener> made = SceneObject::Create("TestListener")->Add<TestListener>();
        made->heard = &heard;
        return made.Get();
    }

    // Declared before listener, whose initialiser hands out the address of this string. Members
    // are initialised in order of declaration, after the engine fixture they build on.
    std::string heard;
    TestListener* listener = NewListener();
};

TEST_F(BusTest, HandlersRunInOrderAndRemovalTakesTheLatestOfThatTarget) {
    Messenger::AddListener(Rang, listener, &TestListener::First);
    Messenger::AddListener(Rang, listener, &TestListener::Second);
    Messenger::AddListener(Rang, listener, &TestListener::First);
    // This target has registered nothing, so the removal changes nothing and does not throw,
    // although the handler is the same method.
    Messenger::RemoveListener(Rang, NewListener(), &TestListener::First);
    Messenger::Broadcast(Rang, 1, "a");
    // Takes away the third registration and keeps the first. Were the earliest one removed, the
    // second broadcast would give "second first2b".
    Messenger::RemoveListener(Rang, listener, &TestListener::First);
    Messenger::Broadcast(Rang, 2, "b");
    EXPECT_EQ(heard, "first1a second first1a first2b second ");
}

// The signature belongs to the name, not to the Event object: another Event called "Rang" with no
// arguments is refused for broadcasting, adding and removing. Once the last listener is gone, the
// name is free to take a new signature.
TEST_F(BusTest, ANameKeepsItsSignatureWhileAnyoneListens) {
    Messenger::AddListener(Rang, listener, &TestListener::Second);
    EXPECT_THROW(Messenger::Broadcast("Rang"), Messenger::BroadcastException);
    EXPECT_THROW(Messenger::AddListener(Event<>{"Rang"}, listener, &TestListener::Knock), Messenger::ListenerException);
    EXPECT_THROW(Messenger::RemoveListener(Event<>{"Rang"}, listener, &TestListener::Knock),
                 Messenger::ListenerException);
    Messenger::RemoveListener(Rang, listener, &TestListener::Second);
    Messenger::AddListener(Event<>{"Rang"}, listener, &TestListener::Knock);
    Messenger::Broadcast("Rang");
    EXPECT_EQ(heard, "knock ");
}

// Leave removes both handlers during the first broadcast, yet Knock still runs in it. The second
// broadcast finds nobody, so each word appears once.
TEST_F(BusTest, ChangesDuringABroadcastApplyToTheNext) {
    Messenger::AddListener(Knocked, listener, &TestListener::Leave);
    Messenger::AddListener(Knocked, listener, &TestListener::Knock);
    Messenger::Broadcast(Knocked);
    Messenger::Broadcast(Knocked);
    EXPECT_EQ(heard, "leave knock ");
}

TEST_F(BusTest, ATargetDestroyedDuringABroadcastIsSkipped) {
    TestListener* doomed = NewListener();
    // Registered ahead of the doomed listener's handler, so the target is already gone when its
    // turn comes.
    Messenger::AddListener(Knocked, listener, [doomed] { DestroyNow(doomed->Object()); });
    Messenger::AddListener(Knocked, doomed, &TestListener::Knock);
    Messenger::Broadcast(Knocked);
    EXPECT_EQ(heard, "");
}

TEST_F(BusTest, AnExceptionReachesTheBroadcasterAndSkipsTheRest) {
    Messenger::AddListener(Knocked, listener, [] { throw std::range_error("no"); });
    Messenger::AddListener(Knocked, listener, &TestListener::Knock);
    EXPECT_THROW(Messenger::Broadcast(Knocked), std::range_error);
    EXPECT_EQ(heard, "");
}

TEST_F(BusTest, OnlyPermanentEventsSurviveTheBufferScene) {
    // The listener must outlive the scene itself. Otherwise a silent Knocked would not tell a
    // dropped event from a destroyed target.
    listener->Object()->KeepAcrossScenes();
    Messenger::Observe([&](std::string_view name) { heard += std::string(name) + ": "; });
    Messenger::AddListener(Rang, listener, &TestListener::Second);
    Messenger::AddListener(Knocked, listener, &TestListener::Knock);
    Messenger::MarkAsPermanent(Knocked);
    Scenes::Load("BufferScene");
    RunFrames(3);
    // Rang has lost its handler by now. Broadcasting it is still allowed, and the observer is told
    // the name, before any handler runs.
    Messenger::Broadcast(Rang, 1, "");
    Messenger::Broadcast(Knocked);
    EXPECT_EQ(heard, "Rang: Knocked: knock ");
}

class TestKeeper final : public Singleton<TestKeeper> {
public:
    bool sawItself = false;

private:
    // Instance() must already return this object while OnCreate runs.
    void OnCreate() override { sawItself = Instance() == this; }
};
GLINT_COMPONENT(TestKeeper);

class TestCurtain final : public PersistentSingleton<TestCurtain> {};
GLINT_COMPONENT(TestCurtain);

using SingletonTest = EngineTest;

TEST_F(SingletonTest, IsMadeOnceOutlivesScenesAndIsNeverResurrected) {
    const Ref<TestKeeper> keeper = TestKeeper::Instance();
    EXPECT_TRUE(keeper->sawItself);
    EXPECT_EQ(keeper->Object()->Name(), "(singleton) TestKeeper");
    Scenes::Load("BufferScene");
    RunFrames(3);
    EXPECT_EQ(Scenes::FindAll<TestKeeper>(), std::vector{keeper});
    DestroyNow(keeper->Object());
    // Once the instance has been destroyed, one added by hand does not take its place, and
    // Instance() returns an empty reference instead of making another.
    SceneObject::Create("Late")->Add<TestKeeper>();
    EXPECT_FALSE(TestKeeper::Instance());
}

TEST_F(SingletonTest, APersistentOneComesFromItsTemplateAndRefusesATwin) {
    WriteAsset("templates/Singleton/TestCurtain.json",
               R"({"components": {"TestCurtain": {}}, "children": [{"name": "Rail"}]})");
    EXPECT_FALSE(TestCurtain::IsInstanceValid());
    // The child "Rail" exists only in the template, so finding it proves that the instance was
    // built from there. The check above asks for validity first, which must not create anything.
    EXPECT_TRUE(TestCurtain::Instance()->Object()->Find("Rail"));
    Restart();
    SceneObject::Create("One")->Add<TestCurtain>();
    SceneObject::Create("Two")->Add<TestCurtain>();
    // Adding two by hand is accepted; the error comes when the instance is asked for.
    EXPECT_THROW(TestCurtain::Instance(), std::logic_error);
}

}  // namespace
}  // namespace glint
