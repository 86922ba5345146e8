/*
 * Checks the map's landscape by loading its scene without the whole game, placing the camera rig
 * by hand and running frames. The streaming tests add a chunk of their own and follow it as the
 * camera passes; others walk the real road, looking at materials, cards and landmarks. The sky is
 * drawn twice and compared pixel by pixel, and the cover is timed from the press on play to its
 * end. Positions along the road are world z, which plan points hold in y.
 */
#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"
#include "map/cover/cover_camera_animation.h"
#include "map/events.h"
#include "map/scenery/road_plan.h"
#include "map/scenery/scenery.h"
#include "map/scenery/sky_renderer.h"
#include "map/scroll/map_drag_linear.h"
#include "map/streaming/map_optimization_dynamic.h"
#include "tests/support/services_test.h"

namespace glint {
namespace {

class LandscapeTest : public ServicesTest {
protected:
    // The quality is set first, so that it already holds while the scene loads.
    void Open(QualityLevel quality = QualityLevel::LOW) {
        AppConfig::Instance()->SetQualityLevel(quality);
        Scenes::Load("Landscape");
        RunFrames(3);
    }

    /// Adds a second streamer, whose one chunk "Tower" shows from 0 to 100.
    void StreamTower(std::string_view quality = "LOWEST") {
        Open();
        // Doubled braces come out of fmt as single ones; the chunk's quality is the one value
        // filled in.
        Build(fmt::format(R"({{"name": "Streamer", "components": {{"MapDragLinear": {{"enabled": false}},
            "WaterSurface": {{"material": "Map/Water"}},
            "MapOptimizationDynamic": {{"mapDragLinear": ".", "waterShader": ".", "dynamicResources": [
                {{"name": "Tower", "parent": ".", "quality": "{}", "minZ": 0, "maxZ": 100}}]}}}}}})",
                          quality));
    }

    // Moves the rig directly and sends the drag message itself, so no scrolling limits or easing
    // come between a test and its z.
    void Drag(float z) {
        Scenes::Find("CameraRig")->SetLocalPosition({0, 28, z});
        Messenger::Broadcast(events::CameraDrag);
    }

    // Moves the camera as well as looking, so the order of calls matters: the answer depends on
    // where the camera came from. The three frames give a load time to finish. Hidden means loaded
    // but inactive, gone means that there is no object.
    std::string_view TowerAt(float z) {
        Drag(z);
        RunFrames(3);
        const Ref<SceneObject> tower = Scenes::Find("Streamer")->Find("Tower");
        return !tower ? "gone" : tower->IsActive() ? "shown" : "hidden";
    }

    // Measured from zero, so that an upward tilt reads as -40 rather than 320.
    static float Pitch() { return DeltaAngle(0, Camera::Main()->Object()->WorldEuler().x); }
};

/// The walk of `Route::PassesWithin` in its plainest form, which the map's scenery was first laid out by.
bool PlainlyPassesWithin(const Route& route, float radius, Vec2 of) {
    for (float along = 0; along < route.Length();) {
        const float gap = glm::distance(route.PointAt(along), of) - radius;
        if (gap < 0) return true;
        // Walking the length of the gap cannot enter the circle: 10 away with a radius of 3, the
        // next 7 units need no look. The least step of 0.5 keeps the walk from stalling at the
        // rim, and decides which slight grazes are noticed; the quick walk has to agree on those
        // too.
        along += std::max(gap, 0.5f);
    }
    return false;
}

TEST(RouteTest, TheQuickWalkAnswersAsThePlainOneDoes) {
    const Route route({{0, 0}, {12, 30}, {-8, 60}, {20, 90}, {0, 140}});
    int near = 0, far = 0;
    for (float x = -40; x <= 40; x += 0.73f) {
        for (float z = -20; z <= 160; z += 1.37f) {
            for (const float radius : {0.2f, 3.f, 9.f}) {
                const bool passes = PlainlyPassesWithin(route, radius, {x, z});
                ASSERT_EQ(route.PassesWithin(radius, {x, z}), passes) << x << ", " << z << " within " << radius;
                ++(passes ? near : far);
            }
        }
    }
    // Of some 43,500 questions, both answers must come up often, or agreement would prove little.
    EXPECT_GT(near, 1000);
    EXPECT_GT(far, 1000);
}

TEST_F(LandscapeTest, AChunkIsLoadedAheadAndDroppedBehind) {
    WriteAsset("templates/OnDemand/Map/Tower.json", "{}");
    StreamTower();
    // Loading starts 120 before the chunk's near edge at 0, so -121 is one unit too early. Both
    // edges, 0 and 100, still count as shown.
    EXPECT_EQ(TowerAt(-121), "gone");
    EXPECT_EQ(TowerAt(-120), "hidden");
    EXPECT_EQ(TowerAt(0), "shown");
    EXPECT_EQ(TowerAt(100), "shown");
    EXPECT_EQ(TowerAt(161), "hidden") << "too young to destroy";
    RunFor(2);
    EXPECT_EQ(TowerAt(200), "gone");
    EXPECT_EQ(TowerAt(199), "gone") << "one step back does not turn the camera round";
    // Two units back from 200 do count as turning round. The chunk's far edge at 100 is then 98
    // ahead, within loading distance, so it is loaded again but not yet shown.
    EXPECT_EQ(TowerAt(198), "hidden");
}

TEST_F(LandscapeTest, ALoadThatIsLeftBehindIsAbandonedAndCanStartAfresh) {
    WriteAsset("templates/OnDemand/Map/Tower.json", "{}");
    StreamTower();
    // Comes within loading distance but runs no frame, so the jump to 400 overtakes the load
    // before it can finish.
    Drag(-100);
    EXPECT_EQ(TowerAt(400), "gone");
    EXPECT_EQ(TowerAt(50), "shown");
}

TEST_F(LandscapeTest, AChunkAboveTheQualityIsNeverLoaded) {
    WriteAsset("templates/OnDemand/Map/Tower.json", "{}");
    StreamTower("HIGH");
    // At 50 the chunk would be shown if its quality allowed it; Open has set LOW, which is below
    // HIGH.
    EXPECT_EQ(TowerAt(50), "gone");
}

TEST_F(LandscapeTest, AMissingChunkIsReportedAndTriedAgain) {
    ExpectError("There is no map chunk OnDemand/Map/Tower");
    StreamTower();
    // Called for the drag alone: with no template written, each of the two moves must try the load
    // and report it anew.
    TowerAt(50);
    TowerAt(51);
    EXPECT_EQ(CountLogged("There is no map chunk"), 2);
}

TEST_F(LandscapeTest, TheLowestQualityLeavesNothingCurved) {
    Open(QualityLevel::LOWEST);
    for (float z = -243; z < 540; z += 100) {
        Drag(z);
        for (const Ref<Renderer>& renderer : Scenes::FindAll<Renderer>())
            ASSERT_EQ(renderer->SharedMaterial()->ShaderName().find("Curved"), std::string::npos)
                << renderer->Address();
    }
}

TEST_F(LandscapeTest, EveryLevelCanBeScrolledToAndNoCardStandsOnOrHidesAWay) {
    Open();
    const Asset<RoadPlan> plan = Resources::Load<RoadPlan>("Road");
    // The last level's node, not the end of the road, which must run on for at least 22 more.
    const float lastZ = plan->main.route.PointAt(plan->main.nodeDistances.back()).y;
    EXPECT_GE(Scenes::FindFirst<MapDragLinear>()->maxPos, lastZ - 55);
    EXPECT_GE(plan->main.route.Length(), plan->main.nodeDistances.back() + 22);

    for (float z = -243; z < lastZ; z += 100) {
        Drag(z);
        RunFrames(3);
        // Without any scenery the loops below would have nothing to check and pass.
        ASSERT_TRUE(Scenes::FindFirst<Scenery>());
        for (const Ref<SpriteRenderer>& card : Scenes::Find("ModelsParent")->GetAllInChildren<SpriteRenderer>()) {
            const Vec3 foot = card->Object()->Position();
            if (foot.z > lastZ + 22) continue;  // The road ends at the observatory's door.
            EXPECT_FALSE(plan->IsTaken({foot.x, foot.z}, 3)) << card->Address() << " at " << foot.x << ", " << foot.z;
        }
        // The scatter keeps out of the camera's way by itself; what is placed by hand must too.
        for (const Ref<Scenery>& region : Scenes::FindAll<Scenery>()) {
            for (const Scenery::Card& landmark : region->landmarks) {
                if (landmark.at.y > lastZ + 22) continue;
                EXPECT_FALSE(region->HidesAWay(landmark)) << region->Object()->Name() << ": " << landmark.sprite->name
                                                          << " at " << landmark.at.x << ", " << landmark.at.y;
            }
        }
    }
}

TEST_F(LandscapeTest, TheSkyInBandsLooksAsOneDrawOfItAllAtEveryTiltAndBetweenRegions) {
    const struct {
        int width, height;
        QualityLevel quality;
    } pictures[] = {{320, 180, QualityLevel::HIGH}, {240, 180, QualityLevel::HIGH}, {240, 180, QualityLevel::LOWEST}};
    for (const auto& [width, height, quality] : pictures) {
        Screen::Resize(width, height);
        Window window{{.width = width, .height = height, .offscreen = true}};
        Painter painter{window};
        Open(quality);
        // Playing the cover to its end makes the next Open skip it and start at the road's tilt.
        Scenes::FindFirst<CoverCameraAnimation>()->PlayButtonClicked();
        RunFor(6);
        Open(quality);  // Past the cover, looking down the road.
        const Ref<SceneObject> sky = Scenes::Find("Sky");
        const Ref<SkyRenderer> bands = sky->Get<SkyRenderer>();
        // The sky as it was drawn before it came in bands: once over the whole screen, reading everything.
        const Ref<MeshRenderer> whole = Build(R"({"name": "Whole sky", "components": {"MeshRenderer": {
            "mesh": {"size": [1, 1], "cells": [16, 12]}, "sortingLayer": "Background", "sortingOrder": -9}}})")
                                            ->Get<MeshRenderer>();
        whole->Object()->SetPosition(sky->Position());
        // Only one of the two skies may be enabled for a picture; the bands come first.
        whole->SetEnabled(false);

        for (const float z : {-60.f, -120.f}) {  // The village's skyline fading into the wood's, and the wood.
            Drag(z);
            RunFrames(2);
            const float fade = bands->SharedMaterial()->GetFloat("_Fade");
            // The fade also picks the shader for the whole sky below, so both of its variants must
            // really occur.
            EXPECT_EQ(fade > 0, z == -60.f);
            for (const float pitch : {22.f, 8.f, -15.f, -40.f, 50.f}) {
                Camera::Main()->Object()->SetWorldEuler({pitch, 0, 0});
                RunFrames();
                const View view = Camera::Main()->MakeView();
                const auto drawn = SkyRenderer::BandsFor(view, bands->ground->LowestEdgeIn(view));
                EXPECT_GE(drawn.size(), pitch < 50 ? 2u : 1u) << pitch;
                // Looking down the road, the ground hides the bottom of the sky; looking down steeper than the map
                // ever does, the sides of the ground come into view, and nothing is left out.
                EXPECT_EQ(drawn.front().reads == SkyRenderer::HIDDEN, pitch == 8 || pitch == 22) << pitch;
                painter.DrawFrame();
                const Bitmap inBands = painter.ReadPicture();

                // A clone, because changing the shader on the shared material would change the
                // bands as well.
                const MaterialPtr all = bands->SharedMaterial()->Clone();
                all->SetShader(SkyRenderer::ShaderFor(SkyRenderer::EVERYTHING, fade > 0));
                whole->SetSharedMaterial(all);
                bands->SetEnabled(false);
                whole->SetEnabled(true);
                painter.DrawFrame();
                const Bitmap inOne = painter.ReadPicture();
                // Swapped back before the next tilt, whose first picture must again show the bands
                // alone.
                bands->SetEnabled(true);
                whole->SetEnabled(false);

                ASSERT_EQ(inBands.pixels.size(), inOne.pixels.size());
                int differing = 0;
                for (std::size_t i = 0; i < inOne.pixels.size(); ++i) {
                    const Pixel a = inBands.pixels[i], b = inOne.pixels[i];
                    differing += a.r != b.r || a.g != b.g || a.b != b.b;
                }
                // No tolerance: a single pixel off by one step in red, green or blue fails, so
                // seams between bands cannot hide.
                EXPECT_EQ(differing, 0) << width << "x" << height << " at " << z << ", pitch " << pitch;
            }
        }
    }
}

TEST_F(LandscapeTest, TheCoverWaitsForPlayTiltsOnceAndIsSkippedAfterwards) {
    Open();
    RunFor(2);
    EXPECT_NEAR(Pitch(), -40, 0.01);
    EXPECT_FALSE(Scenes::Find("Scroll"));

    // The second press must not start the animation again; the counts of one below would show it.
    for (int press = 0; press < 2; ++press) Scenes::FindFirst<CoverCameraAnimation>()->PlayButtonClicked();
    RunFor(3.2f);
    // The scroll is there while the camera is still tilting, before either end is announced.
    EXPECT_TRUE(Scenes::Find("Scroll"));
    EXPECT_EQ(CountBroadcasts("CoverCameraAnimEnded"), 0);
    RunFor(2);
    EXPECT_EQ(CountBroadcasts("CoverCameraAnimEnded"), 1);
    EXPECT_EQ(CountBroadcasts("CoverAnimationEnded"), 1);
    EXPECT_FALSE(CoverCameraAnimation::inCover());
    EXPECT_FALSE(Scenes::Find("Cover"));

    Open();
    EXPECT_NEAR(Pitch(), 22, 0.01);
    RunFor(0.8f);
    // Counts run on across both openings: one from the played cover and one from the skipped one,
    // which announces its end within 0.8 seconds without a press.
    EXPECT_EQ(CountBroadcasts("CoverAnimationEnded"), 2);
}

}  // namespace
}  // namespace glint
