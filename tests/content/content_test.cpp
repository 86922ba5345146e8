/*
 * Loads the data folder's scenes, levels, templates, animators, materials and sounds through the
 * engine. Each test lists its folders anew, so an added file is covered with no change here. What
 * scenes, levels and standalone templates build also passes through ExpectAnimatorsFit, which
 * wants no problem reported by an animator.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/template.h"
#include "tests/support/engine_test.h"

namespace glint {
namespace {

using testing::IsEmpty;
using ContentTest = EngineTest;

/// Tracks that move nothing and events that nobody hears are silent in the game.
void ExpectAnimatorsFit(const SceneObject& root, const std::string& source) {
    for (const Ref<Animator>& animator : root.GetAllInChildren<Animator>(Search::All)) {
        EXPECT_THAT(animator->Problems(), IsEmpty()) << source << ": " << animator->Address();
    }
}

TEST_F(ContentTest, EverySceneAndLevelLoadsWithItsReferencesSet) {
    for (const char* folder : {"scenes", "levels"}) {
        for (const std::string& name : Assets::List(folder, ".json")) {
            for (const Ref<SceneObject>& root : SceneBuilder::BuildScene(Scenes::Read(name))) {
                ExpectAnimatorsFit(*root, name);
                DestroyNow(root);
            }
            RunFrames();
        }
    }
}

TEST_F(ContentTest, EveryTemplateLoadsAndThoseUsedAloneAreComplete) {
    // Gathered in full before any template is judged, since one may be built on by a file listed
    // after it.
    std::string usedInFiles;
    for (const char* folder : {"scenes", "templates"}) {
        for (const std::string& name : Assets::List(folder, ".json"))
            usedInFiles += *Assets::Read(fmt::format("{}/{}.json", folder, name));
    }
    for (const std::string& path : Assets::List("templates", ".json")) {
        // The closing quote keeps "Lamp" from matching "LampPost". The search needs exactly one
        // space after the colon; written otherwise, a template would count as used alone. Loading
        // comes before this skip, so the others must load too.
        const Ref<SceneObject> prototype = Template::Load(path).Prototype();
        // One that other files build on may leave references and animated parts to them.
        if (usedInFiles.find("\"template\": \"" + path + '"') != std::string::npos) continue;
        EXPECT_THAT(SceneBuilder::UnsetFields(*prototype), IsEmpty()) << path;
        ExpectAnimatorsFit(*prototype, path);
    }
}

TEST_F(ContentTest, EveryAnimatorMaterialAndSoundLoads) {
    // Nothing is expected of the results: loading is itself the check.
    for (const std::string& path : Assets::List("animators", ".json")) Resources::Load<AnimatorController>(path);
    for (const std::string& path : Assets::List("materials", ".json")) Resources::Load<Material>(path);
    for (const std::string& path : Assets::List("sounds", ".ogg")) Resources::Load<AudioClip>(path);
}

}  // namespace
}  // namespace glint
