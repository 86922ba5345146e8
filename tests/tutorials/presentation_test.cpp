/*
 * Checks three pieces of the presentation separately: the camera's framings, the bands with their
 * skip button, and the final party. The first two are built from small inline scenes, while the
 * party comes from its real template. RunFor lets their animations play before the results are
 * read.
 */
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/widgets/widget.h"
#include "tests/support/services_test.h"
#include "tutorials/presentation/bands.h"
#include "tutorials/presentation/final_party.h"
#include "tutorials/presentation/presentation_camera_util.h"

namespace glint {
namespace {

using PresentationTest = ServicesTest;

TEST_F(PresentationTest, TheCameraTakesEachFramingAndComesBack) {
    const Ref<SceneObject> camera = Build(R"({"name": "Camera", "tag": "MainCamera", "position": [0, 10],
        "components": {"Camera": {}, "PresentationCameraUtil": {"muskelZoomInPos": [5, 7]}}})");
    // The expected places for one zoom target, [5, 7]. From 16:9 to 4:3 the Muskel framing shifts
    // x by 1.4, in proportion to the aspect: halfway between the two, x is 5 + 0.7 = 5.7.
    const struct {
        Zoom zoom;
        float aspect;
        Vec2 position;
        float size;
    } framings[] = {
        {Zoom::None, 16.f / 9, {0, 10 - 1.136986f}, 5},
        {Zoom::None, 4.f / 3, {0, 10}, 5},
        {Zoom::Muskel, 16.f / 9, {5, 7}, 3},
        // A close-up keeps its size, and the paint intro's moves towards its characters on narrower screens.
        {Zoom::Muskel, (16.f / 9 + 4.f / 3) / 2, {5.7f, 7}, 3},
        {Zoom::Muskel, 4.f / 3, {6.4f, 7}, 3},
    };
    for (const auto& framing : framings) {
        camera->Get<Camera>()->SetAspect(framing.aspect);
        camera->Get<PresentationCameraUtil>()->MoveCamera(framing.zoom);
        RunFor(3);
        EXPECT_LT(glm::distance(camera->Position2D(), framing.position), 1e-4f);
        EXPECT_FLOAT_EQ(camera->Get<Camera>()->orthographicSize, framing.size);

        // The same camera serves every framing, so each pass has to end exactly where the next
        // begins, at (0, 10) with size 5.
        camera->Get<PresentationCameraUtil>()->RestoreCamera();
        RunFor(2);
        EXPECT_EQ(camera->Position2D(), Vec2(0, 10));
        EXPECT_FLOAT_EQ(camera->Get<Camera>()->orthographicSize, 5);
    }
}

TEST_F(PresentationTest, TheSkipButtonShowsOnlyWhileTheBandsAreIn) {
    const Ref<Bands> bands = Build(R"({"name": "Bands", "components": {"Canvas": {}, "Bands": {
            "upperBand": "Top", "lowerBand": "Bottom", "skipIntroButton": "Skip", "animationCurve": "inOutSine"}},
        "children": [{"name": "Top", "components": {"Widget": {"anchor": "TopEdge"}}},
                     {"name": "Bottom", "components": {"Widget": {"anchor": "BottomEdge"}}},
                     {"name": "Skip", "active": false}]})")
                                 ->Get<Bands>();
    // A hide directly followed by a show must end with the bands in. The button is still off after
    // 1 s and on after 2 s.
    bands->HideBands();
    bands->ShowBands();
    RunFor(1);
    EXPECT_FALSE(bands->skipIntroButton->IsActive());
    RunFor(1);
    EXPECT_TRUE(bands->skipIntroButton->IsActive());
    EXPECT_FLOAT_EQ(bands->upperBand->Height(), 72);
    EXPECT_FLOAT_EQ(bands->lowerBand->Height(), 72);

    bands->HideBands();
    // Checked with no time run in between: the button goes at once, while the bands' object may
    // take up to 2 s to switch off.
    EXPECT_FALSE(bands->skipIntroButton->IsActive());
    RunFor(2);
    EXPECT_FALSE(bands->Object()->IsActive());
}

TEST_F(PresentationTest, AFinalPartyWithoutItsStarStillLetsTheLevelEnd) {
    ExpectError("Falta asignar alguna referencia.");
    // The reference is cleared before any time runs, so the party plays without it. It must report
    // the error and still broadcast its end, exactly once.
    Instantiate(Template::Load("Effects/Finale/FinalParty"))->Get<FinalParty>()->starRenderer = nullptr;
    RunFor(1);
    EXPECT_EQ(CountBroadcasts("FinalPartyEnded"), 1);
}

}  // namespace
}  // namespace glint
