/*
 * Drives the map with scripted scrolls, fingers and wheel turns, and checks what its pedestals
 * show, which taps count and how far the camera travels. Tests set up progress through the map
 * fixture, then read back pedestals, clickable names or the camera's depth. Scroll positions run
 * from 0 to 1 along the road and go through the shared MapDragLinear instance, with a frame run
 * after each set so that the map can follow before anything is read.
 */
#include <malloc.h>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/scroll_view.h"
#include "map/nodes/level_button.h"
#include "map/nodes/pedestals_manager.h"
#include "map/scroll/map_drag_linear.h"
#include "tests/map/map_test.h"
#include "tools/playtest/game_state.h"

namespace glint {
namespace {

class RoadTest : public MapTest {
protected:
    void ScrollTo(float value) {
        MapDragLinear::Instance->scrollRect->SetNormalizedPosition(value);
        Game().Frame();
    }

    // The result holds for the moment only: look the pedestal up again after scrolling, since
    // pedestals come and go with the stretch of road in view.
    static Ref<LevelButton> Pedestal(int number, int branch = 0) {
        return Node(number, branch)->Button().As<LevelButton>();
    }

    /// Its digits from left to right, then "*" for each star and "." for each hollow one.
    static std::string Reading(const LevelButton& pedestal) {
        std::string text;
        // The order of this list is the order on screen. A digit's value is the place of its
        // sprite in `numbers`, so the third sprite reads as "2"; slots that are not live add
        // nothing, which lets one layout serve one, two or three digits.
        for (const auto& digit :
             {pedestal.digitXOO, pedestal.digitXO, pedestal.digitOXO, pedestal.digitOX, pedestal.digitOOX}) {
            if (digit->IsLive())
                text += '0' + (std::ranges::find(pedestal.numbers, digit->sprite) - pedestal.numbers.begin());
        }
        for (const auto& star : {pedestal.star1, pedestal.star2, pedestal.star3}) text += star->IsActive() ? "*" : "";
        for (const auto& star : {pedestal.hollowStar1, pedestal.hollowStar2, pedestal.hollowStar3})
            text += star->IsActive() ? "." : "";
        // A locked pedestal without live digits reads as plain "locked"; any digit or star still
        // showing on it would follow the word and fail the comparison.
        return pedestal.inactiveObject->IsActive() ? "locked" + text : text;
    }
};

TEST_F(RoadTest, PedestalsShowNumbersStarsAndLocks) {
    EnterMap(103, [] {
        Preferences::SetInt("LastQualityBenchmark", 0);
        Player().SetStar(7, 2);
        Player().SetStar(42, 3);
    });
    EXPECT_EQ(Reading(*Pedestal(7)), "7**.");
    EXPECT_EQ(Reading(*Pedestal(42)), "42***");
    EXPECT_EQ(Reading(*Pedestal(103)), "103*..");
    // With 103 levels won, 104 is the one to play: it has its number but neither full nor hollow
    // stars, and the marker stands there.
    EXPECT_EQ(Reading(*Pedestal(104)), "104");
    EXPECT_EQ(Reading(*Pedestal(105)), "locked");
    EXPECT_EQ(Reading(*Pedestal(1, 88)), "1");
    EXPECT_EQ(Reading(*Pedestal(2, 88)), "locked");
    EXPECT_EQ(MarkerNode(), (LevelIndex{104, 0}));
}

TEST_F(RoadTest, EveryLevelCanBeTappedAndNoPedestalAppearsWithASize) {
    EnterMap(104);
    Play("wait 1");
    std::set<std::string> reached;
    std::set<LevelIndex> standing;
    for (int step = 0; step <= 800; ++step) {
        ScrollTo(step / 800.f);
        for (const Ref<LevelButton>& pedestal : Scenes::FindAll<LevelButton>()) {
            // `second` is true only the first time a number and branch are seen, so a pedestal
            // that leaves and returns is not measured again.
            const bool isNew = standing.insert({pedestal->number, pedestal->branch}).second;
            // Those found at step 0 were standing before the scroll began and may have their full
            // size. Later ones must still be under a tenth of it a frame after they turn up.
            if (isNew && step > 0) {
                Game().Frame();
                EXPECT_LT(pedestal->Object()->LocalScale().x, 0.1f) << pedestal->Address();
            }
        }
        // Buttons are gathered at every twentieth step, 41 stops in all, as the sizes need the
        // finer steps but the names do not.
        if (step % 20 != 0) continue;
        Game().Frame();
        for (const Clickable& clickable : Clickables()) reached.insert(clickable.name);
    }
    for (int number = 1; number <= 105; ++number)
        EXPECT_TRUE(reached.contains(fmt::format("Level {}", number))) << number;
    for (const auto& [id, treasure] : AppConfig::Instance()->Treasures) {
        EXPECT_TRUE(reached.contains(fmt::format("Level {}-1", treasure.branch))) << id;
        EXPECT_TRUE(reached.contains(fmt::format("Chest {}", treasure.branch))) << id;
    }
}

TEST_F(RoadTest, TenTripsFromEndToEndLeaveNothingBehind) {
    EnterMap(40);
    const auto makeTrip = [this] {
        // Goes from 0 up to 1 and back: step 50 gives 0.5, step 100 gives 1, step 150 gives 0.5
        // again.
        for (int step = 0; step <= 200; ++step) ScrollTo(1 - std::abs(step / 100.f - 1));
        Play("wait 3");
        ScrollTo(0.001f);
        ScrollTo(0);
        return std::pair(Scenes::FindAll<Component>(Search::All).size(), mallinfo2().uordblks);
    };
    // The first trip is the baseline, so whatever is loaded once and kept counts on both sides.
    // Eight more follow, and the tenth is measured.
    const auto [components, bytes] = makeTrip();
    for (int trip = 2; trip < 10; ++trip) makeTrip();
    const auto [componentsAfter, bytesAfter] = makeTrip();
    EXPECT_EQ(componentsAfter, components);
    // One hundredth of slack allows for small shifts in the heap; the component count above gets
    // none.
    EXPECT_LE(bytesAfter, bytes + bytes / 100);
}

TEST_F(RoadTest, OnlyAShortTapOnAnUnblockedMapOpensALevel) {
    EnterMap(1);
    Play("wait 1");
    const Vec2 pixel = FindClickable("Level 1").value();
    // Three touches that must not count as taps: one held too long, one while the map's buttons
    // are blocked, and one that travels 60 pixels.
    Game().Hold(pixel, 0.9f);
    Play("wait 1\nexpect no dialogs");
    MapController::blockMapButtons() = true;
    Game().Tap(pixel);
    Play("wait 1\nexpect no dialogs");
    MapController::blockMapButtons() = false;
    Game().Drag(pixel, pixel - Vec2(0, 60), 0.15f);
    Play("wait 3\nexpect no dialogs");
    ScrollTo(0);
    // The drag may have moved the map, hence the return to 0. Two clicks in a row must bring up
    // one dialog, which a single Close then clears.
    Play("wait 0.1\nclick Level 2\nclick Level 2\nwait 1\nexpect texts Level 2");
    Play("click Close\nwait 2\nexpect no dialogs");
}

TEST_F(RoadTest, TheWheelGlidesButNotBehindTheCoverOrADialog) {
    Boot(20);
    const float start = CameraZ();
    Play("wheel -2\nwait 1");
    LeaveCover();
    Play("wait 1\nclick Settings\nwait 1\nwheel -2\nwait 1\nkey escape\nwait 1");
    EXPECT_NEAR(CameraZ(), start, 0.01f);

    Play("wheel -1");
    // One notch is a thirty-fifth of the road's depth. With the depths expected in the overscroll
    // test that is 318.4 / 35, about 9.1, so a frame may cover less than about 2.3.
    const float notch = (MapDragLinear::Instance->DepthAt(1) - MapDragLinear::Instance->DepthAt(0)) / 35;
    for (int frame = 0; frame < 90; ++frame) {
        const float before = CameraZ();
        Game().Frame();
        ASSERT_GE(CameraZ() + 0.001f, before);
        ASSERT_LT(CameraZ() - before, notch / 4);
    }
    EXPECT_NEAR(CameraZ(), start + notch, 0.05f);
}

TEST_F(RoadTest, AQuickerFlickThrowsTheMapFurther) {
    EnterMap(10);
    Play("wait 1");
    const float start = MapDragLinear::Instance->scrollRect->NormalizedPosition();
    // The finger goes down the screen, and the camera up the road.
    const auto fling = [&](float seconds) {
        // Each fling starts from the same place and covers the same stretch of screen, so only its
        // duration can change the travel.
        ScrollTo(start);
        const float from = CameraZ();
        Game().Drag(PointAt(0.5f, 0.3f), PointAt(0.5f, 0.7f), seconds);
        Play("wait 4");
        return CameraZ() - from;
    };
    // At the map's resting rate a frame lasts a thirtieth of a second: the quickest flick crosses the threshold and
    // reaches its end within one.
    float slower = fling(1.5f);
    EXPECT_GT(slower, 10);
    for (const float seconds : {0.1f, 0.05f, 0.02f}) {
        const float travel = fling(seconds);
        EXPECT_GT(travel, slower) << seconds;
        slower = travel;
    }
}

TEST_F(RoadTest, OverscrollingUsesUpTheElasticMargins) {
    MapDragLinear scroll;
    scroll.RecalculateDragValues();
    // Between 0 and 1 the depth runs from -242.95 to 75.45. Beyond either end 4.55 more is left:
    // -0.25 uses half of it, and -2 no more than all.
    const std::pair<float, float> depths[] = {
        {-2, -247.5f}, {-0.25f, -245.23f}, {0, -242.95f}, {1, 75.45f}, {1.5f, 80}};
    for (const auto& [value, depth] : depths) EXPECT_NEAR(scroll.DepthAt(value), depth, 0.01f) << value;
}

TEST_F(RoadTest, APedestalCarriesThreeMarkersAtMost) {
    EnterMap(1);
    FacebookUser friends[3];
    for (FacebookUser& someone : friends) {
        someone.FBUserID = "friend";
        // The node is given pointers to these array elements, so they must stay in place while it
        // uses them.
        Node(1)->users.push_back(&someone);
        PedestalsManager::instance->InstantiateUserIndicator(someone, Node(1));
    }
    // A fourth marker is asked for on a pedestal that already has three, and the count must not
    // grow.
    PedestalsManager::instance->InstantiateUserIndicator(friends[0], Node(1));
    EXPECT_EQ(Pedestal(1)->MarkerHolder()->ChildCount(), 3);
    PedestalsManager::instance->DeleteUserIndicators(false, true);
    ScrollTo(0.5f);
    ScrollTo(0);
    // Removing the friends' markers and scrolling away and back must leave the player's own marker
    // on level 2.
    EXPECT_EQ(MarkerNode(), (LevelIndex{2, 0}));
}

}  // namespace
}  // namespace glint
