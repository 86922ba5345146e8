#include "core/bus/messenger.h"
#include "core/singleton.h"
#include "engine/scene/type_builder.h"
#include "tests/support/engine_test.h"

namespace glint {
namespace {

constexpr Event<int, std::string> Rang{"Rang"};
constexpr Event<> Knocked{"Knocked"};

class Listener final : public Component {
public:
    std::string* heard = nullptr;

    void First(int count, const std::string& text) { *heard += "first" + std::to_string(count) + text + " "; }
    void Second(int, std::string) { *heard += "second "; }
    void Knock() { *heard += "knock "; }
    void Leave() {
        *heard += "leave ";
        Messenger::RemoveListener(Knocked, this, &Listener::Leave);
        Messenger::RemoveListener(Knocked, this, &Listener::Knock);
    }
};
GLINT_COMPONENT(Listener);

class BusTest : public EngineTest {
protected:
    Listener* NewListener() {
        const Ref<Listener> made = SceneObject::Create("Listener")->Add<Listener>();
        made->heard = &heard;
        return made.Get();
    }

    std::string heard;
    Listener* listener = NewListener();
};

TEST_F(BusTest, HandlersRunInOrderAndRemovalTakesTheLatestOfThatTarget) {
    Messenger::AddListener(Rang, listener, &Listener::First);
    Messenger::AddListener(Rang, listener, &Listener::Second);
    Messenger::AddListener(Rang, listener, &Listener::First);
    Messenger::RemoveListener(Rang, NewListener(), &Listener::First);
    Messenger::Broadcast(Rang, 1, "a");
    Messenger::RemoveListener(Rang, listener, &Listener::First);
    Messenger::Broadcast(Rang, 2, "b");
    EXPECT_EQ(heard, "first1a second first1a first2b second ");
}

TEST_F(BusTest, ANameKeepsItsSignatureWhileAnyoneListens) {
    Messenger::AddListener(Rang, listener, &Listener::Second);
    EXPECT_THROW(Messenger::Broadcast("Rang"), Messenger::BroadcastException);
    EXPECT_THROW(Messenger::AddListener(Event<>{"Rang"}, listener, &Listener::Knock), Messenger::ListenerException);
    EXPECT_THROW(Messenger::RemoveListener(Event<>{"Rang"}, listener, &Listener::Knock), Messenger::ListenerException);
    Messenger::RemoveListener(Rang, listener, &Listener::Second);
    Messenger::AddListener(Event<>{"Rang"}, listener, &Listener::Knock);
    Messenger::Broadcast("Rang");
    EXPECT_EQ(heard, "knock ");
}

TEST_F(BusTest, ChangesDuringABroadcastApplyToTheNext) {
    Messenger::AddListener(Knocked, listener, &Listener::Leave);
    Messenger::AddListener(Knocked, listener, &Listener::Knock);
    Messenger::Broadcast(Knocked);
    Messenger::Broadcast(Knocked);
    EXPECT_EQ(heard, "leave knock ");
}

TEST_F(BusTest, ATargetDestroyedDuringABroadcastIsSkipped) {
    Listener* doomed = NewListener();
    Messenger::AddListener(Knocked, listener, [doomed] { DestroyNow(doomed->Object()); });
    Messenger::AddListener(Knocked, doomed, &Listener::Knock);
    Messenger::Broadcast(Knocked);
    EXPECT_EQ(heard, "");
}

TEST_F(BusTest, AnExceptionReachesTheBroadcasterAndSkipsTheRest) {
    Messenger::AddListener(Knocked, listener, [] { throw std::range_error("no"); });
    Messenger::AddListener(Knocked, listener, &Listener::Knock);
    EXPECT_THROW(Messenger::Broadcast(Knocked), std::range_error);
    EXPECT_EQ(heard, "");
}

TEST_F(BusTest, OnlyPermanentEventsSurviveTheBufferScene) {
    listener->Object()->KeepAcrossScenes();
    Messenger::Observe([&](std::string_view name) { heard += std::string(name) + ": "; });
    Messenger::AddListener(Rang, listener, &Listener::Second);
    Messenger::AddListener(Knocked, listener, &Listener::Knock);
    Messenger::MarkAsPermanent(Knocked);
    Scenes::Load("BufferScene");
    RunFrames(3);
    Messenger::Broadcast(Rang, 1, "");
    Messenger::Broadcast(Knocked);
    EXPECT_EQ(heard, "Rang: Knocked: knock ");
}

class Keeper final : public Singleton<Keeper> {
public:
    bool sawItself = false;

private:
    void OnCreate() override { sawItself = Instance() == this; }
};
GLINT_COMPONENT(Keeper);

class Curtain final : public PersistentSingleton<Curtain> {};
GLINT_COMPONENT(Curtain);

using SingletonTest = EngineTest;

TEST_F(SingletonTest, IsMadeOnceOutlivesScenesAndIsNeverResurrected) {
    const Ref<Keeper> keeper = Keeper::Instance();
    EXPECT_TRUE(keeper->sawItself);
    EXPECT_EQ(keeper->Object()->Name(), "(singleton) Keeper");
    Scenes::Load("BufferScene");
    RunFrames(3);
    EXPECT_EQ(Scenes::FindAll<Keeper>(), std::vector{keeper});
    DestroyNow(keeper->Object());
    SceneObject::Create("Late")->Add<Keeper>();
    EXPECT_FALSE(Keeper::Instance());
}

TEST_F(SingletonTest, APersistentOneComesFromItsTemplateAndRefusesATwin) {
    WriteAsset("templates/Singleton/Curtain.json",
               R"({"components": {"Curtain": {}}, "children": [{"name": "Rail"}]})");
    EXPECT_FALSE(Curtain::IsInstanceValid());
    EXPECT_TRUE(Curtain::Instance()->Object()->Find("Rail"));
    Restart();
    SceneObject::Create("One")->Add<Curtain>();
    SceneObject::Create("Two")->Add<Curtain>();
    EXPECT_THROW(Curtain::Instance(), std::logic_error);
}

}  // namespace
}  // namespace glint
