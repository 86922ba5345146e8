// One-button components for developers' test scenes. Only scene files name them, so they need no header.

#include "core/bus/messenger.h"
#include "engine/host/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_builder.h"
#include "play/tricks/special_shots.h"

namespace glint {
namespace {

class JumpToScene final : public Component {
public:
    static void Describe(TypeBuilder<JumpToScene>& type) { type.Method("Jump", &JumpToScene::Jump); }

    void Jump(const std::string& scene) { Scenes::Load(scene); }
};
GLINT_COMPONENT(JumpToScene);

class TestCleanUpMessenger final : public Component {
public:
    static void Describe(TypeBuilder<TestCleanUpMessenger>& type) {
        type.Method("Clean", &TestCleanUpMessenger::Clean);
    }

    void Clean() {
        Log::Info("Clean");
        Messenger::Cleanup();
        Log::Info("End Clean");
    }
};
GLINT_COMPONENT(TestCleanUpMessenger);

/// Every sprite is in memory from the start; its place in name order serves as its id.
class TestFindObjects final : public Component {
public:
    static void Describe(TypeBuilder<TestFindObjects>& type) { type.Method("Search", &TestFindObjects::Search); }

    void Search() {
        int id = 0;
        for (const SpritePtr& sprite : Sprite::LoadAll("")) {
            Log::Info("{} {} {}", sprite->path, std::hash<std::string>()(sprite->path), ++id);
        }
    }
};
GLINT_COMPONENT(TestFindObjects);

/// Memory is freed as soon as it is let go, so there is nothing to collect between the two lines.
class TestGC final : public Component {
public:
    static void Describe(TypeBuilder<TestGC>& type) { type.Method("Collect", &TestGC::Collect); }

    void Collect() {
        Log::Info("Collect");
        Log::Info("End Collect");
    }
};
GLINT_COMPONENT(TestGC);

class TestUnload final : public Component {
public:
    static void Describe(TypeBuilder<TestUnload>& type) { type.Method("Unload", &TestUnload::Unload); }

    void Unload() {
        Log::Info("Unload");
        Resources::ReleaseUnused();
        Log::Info("End Unload");
    }
};
GLINT_COMPONENT(TestUnload);

class TestSpecialShots final : public Component {
public:
    static void Describe(TypeBuilder<TestSpecialShots>& type) { type.Method("Test", &TestSpecialShots::Test); }

    void Test(SpecialShot specialShot) {
        if (!specialShotsManager) return Log::Warning("{}: specialShotsManager is null.", Object()->Name());
        specialShotsManager->TestSpecialShot(specialShot);
    }

private:
    void OnStart() override { specialShotsManager = Scenes::FindFirst<SpecialShots>(); }

    Ref<SpecialShots> specialShotsManager;
};
GLINT_COMPONENT(TestSpecialShots);

}  // namespace
}  // namespace glint
