/*
 * Checks how materials are shared between renderers, where unset properties get their values, and
 * how a faulty shader setting is reported. Each test writes its own material or shader asset first
 * and then loads it through the engine, so that parsing is covered as well.
 */
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/data.h"
#include "engine/scene/resources.h"
#include "tests/support/engine_test.h"

namespace glint {
namespace {

using MaterialTest = EngineTest;

TEST_F(MaterialTest, IsSharedUntilARendererTakesItsOwn) {
    WriteAsset("materials/Test/Glow.json", R"({"shader": "Additive", "_Fading": 0.5, "_MainTex": {"scale": [4, 1]}})");
    const auto node = R"({"name": "Glow", "components": {"SpriteRenderer": {"material": "Test/Glow"}}})";
    const auto first = Build(node)->Get<Renderer>(), second = Build(node)->Get<Renderer>();
    ASSERT_EQ(first->SharedMaterial(), second->SharedMaterial());

    // The first call gives this renderer a copy, and the later calls go on changing that same
    // copy. SharedMaterial then returns it too, which is why all three changes can be read there,
    // while the second renderer keeps the loaded one.
    first->OwnMaterial()->SetFloat("_Fading", 1);
    first->OwnMaterial()->SetTextureOffset("_MainTex", {0.25f, 0});
    first->OwnMaterial()->SetShader("Unlit/Texture");
    EXPECT_EQ(first->SharedMaterial()->GetFloat("_Fading"), 1);
    // Scale and offset share one vector: the scale (4, 1) from the file stays in x and y, and the
    // new offset fills z and w.
    EXPECT_EQ(first->SharedMaterial()->GetVector("_MainTex_ST"), Vec4(4, 1, 0.25f, 0));
    EXPECT_EQ(first->SharedMaterial()->name, "Glow");
    EXPECT_EQ(second->SharedMaterial()->GetFloat("_Fading"), 0.5f);
    EXPECT_EQ(second->SharedMaterial()->ShaderName(), "Additive");
}

TEST_F(MaterialTest, UnsetPropertiesReadAsTheShadersDefaults) {
    // The declarations differ in spacing, and the remark behind the first holds an equals sign and
    // brackets that must not be taken for a value.
    WriteAsset("shaders/Test.frag", "uniform float _A = -0.5; // (a = b)\nuniform vec2 _B=vec2(1, 2.5);\n");
    const MaterialPtr material = Material::Create("Test");
    EXPECT_EQ(material->GetFloat("_A"), -0.5f);
    EXPECT_EQ(Vec2(material->GetVector("_B")), Vec2(1, 2.5f));
}

TEST_F(MaterialTest, ShaderErrorsNameTheLine) {
    WriteAsset("shaders/Test.frag", "#include \"include/fragment.glsl\"\n#pragma blend sideways\n");
    try {
        Material::Create("Test");
        FAIL();
    } catch (const DataError& error) {
        EXPECT_STREQ(error.what(), "shaders/Test.frag:2: unknown setting \"sideways\"");
    }
}

}  // namespace
}  // namespace glint
