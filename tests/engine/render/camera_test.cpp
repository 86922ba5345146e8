/*
 * Checks that a camera's conversions between world and screen agree with the matrix used for
 * drawing, which camera counts as the main one, and how a window is letterboxed. The camera tests
 * build scene objects from JSON, while Letterbox is tested on plain sizes.
 */
#include "engine/render/camera.h"

#include "engine/host/window.h"
#include "tests/support/engine_test.h"

namespace glint {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ConversionsAgreeWithWhatIsDrawn) {
    const auto object = Build(R"({"name": "Eye", "position": [1, 5, -10], "components": {"Camera": {}}})");
    // Turned about all axes and scaled, so that a conversion that ignored the rotation or let the
    // object's scale in would miss the point.
    object->SetLocalEuler({20, 10, 5});
    object->SetLocalScale(3);
    const Ref<Camera> camera = object->Get<Camera>();
    const Vec3 point(2, 1, 4);

    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vec3 screen = camera->WorldToScreen(point);
        const View view = camera->MakeView();
        const Vec4 clip = view.worldToClip * Vec4(point, 1);
        EXPECT_LT(glm::distance(Vec2(screen), (Vec2(clip) / clip.w * 0.5f + 0.5f) * view.pixelSize), 0.01f);
        // The third screen coordinate is the distance along the view direction in world units, not
        // a depth between 0 and 1. ScreenToWorld needs it to find the point again.
        EXPECT_NEAR(screen.z, glm::dot(point - object->Position(), object->Forward()), 1e-4f);
        EXPECT_LT(glm::distance(camera->ScreenToWorld(screen), point), 1e-3f);

        const Ray ray = camera->ScreenRay(screen);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);
        // Moving up by the world size of one pixel at that depth must raise the screen position by
        // exactly one pixel, in perspective too.
        EXPECT_NEAR(camera->WorldToScreen(point + view.up * view.UnitsPerPixel(point)).y, screen.y + 1, 0.01f);
    }
}

TEST_F(CameraTest, MainIsTheEnabledOneWithTheTag) {
    Build(R"({"name": "Lens", "components": {"Camera": {}}})");
    const auto main = Build(R"({"name": "Eye", "tag": "MainCamera", "components": {"Camera": {}}})");
    EXPECT_EQ(Camera::Main(), main->Get<Camera>());
    main->SetActive(false);
    // The untagged Lens is still active here, but does not step in.
    EXPECT_FALSE(Camera::Main());
}

TEST(Letterbox, AddsBarsOnlyOutsideTheSupportedShapes) {
    // 768 rows at 16:9 are 1365.3 columns wide, so 1366 must pass without a bar. 2560 x 1080 is
    // too wide and leaves (2560 - 1920) / 2 = 320 on each side; 800 x 1000 is too tall and is cut
    // to 4:3.
    EXPECT_EQ(Letterbox(1366, 768), (PixelRect{0, 0, 1366, 768}));
    EXPECT_EQ(Letterbox(1024, 768), (PixelRect{0, 0, 1024, 768}));
    EXPECT_EQ(Letterbox(2560, 1080), (PixelRect{320, 0, 1920, 1080}));
    EXPECT_EQ(Letterbox(800, 1000), (PixelRect{0, 200, 800, 600}));
}

}  // namespace
}  // namespace glint
