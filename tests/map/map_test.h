/// Boots the real game onto the map, with a plain catalogue for every node and a save that the test prepares.
#pragma once

#include "core/config/app_config.h"
#include "core/levels/level.h"
#include "core/player/save_manager.h"
#include "engine/host/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "map/map_controller.h"
#include "map/nodes/level_node.h"
#include "map/scenery/road_plan.h"
#include "tests/support/game_test.h"

namespace glint {

class MapTest : public GameTest {
protected:
    static VelmoraUser& Player() { return SaveManager::User(); }
    static float CameraZ() { return Camera::Main()->Object()->Position().z; }
    static Ref<LevelNode> Node(int number, int branch = 0) {
        return MapController::instance->GetNode({number, branch});
    }

    /// The node on which the player's marker stands.
    static LevelIndex MarkerNode() {
        const auto markers = Scenes::FindAllWithTag("UserIndicator");
        const Ref<LevelNode> node = markers.size() == 1 ? markers[0]->GetInParents<LevelNode>() : nullptr;
        return node ? LevelIndex{node->number, node->branch} : MapController::NO_LEVEL;
    }

    /// Wins the level of that node, for the map to celebrate.
    static void Win(int number, int branch = 0) {
        const int level = LevelIndex{number - 1, branch}.CodifiedIndex();
        Player().SetScore(level, 1000);
        Player().SetStar(level, 1);
        Preferences::SetInt("LastLevelWon", level);
    }

    /// Stops on the cover, with that many main levels won and whatever `prepare` adds.
    void Boot(
        int levelsWon, const std::function<void()>& prepare = [] {}) {
        WriteCatalogue();
        Play(fmt::format("progress {}", levelsWon));
        AppConfig::Instance()->LoadConfig();
        SaveManager::Instance()->Init();
        prepare();
        SaveManager::Instance()->SaveUser();
        Play("restart\nawait buttons Play");
    }

    void EnterMap(
        int levelsWon, const std::function<void()>& prepare = [] {}) {
        Boot(levelsWon, prepare);
        LeaveCover();
    }

    void LeaveCover() { Play("click Play\nuntil CoverAnimationEnded"); }

    /// By main level.
    std::map<int, Tutorials> tutorials;

private:
    void WriteCatalogue() {
        std::string levels;
        const auto add = [&](const RoadPlan::Way& way) {
            for (int number = 0; number < std::ssize(way.nodeDistances); ++number) {
                const bool teaches = way.branch == 0 && tutorials.contains(number + 1);
                levels += fmt::format(R"({2}"{0}-{1}": {{"branch": {0}, "number": {1}, "tutorial": {3},
                                         "type": 0, "balls": 9, "scores": [1000, 2000, 3000], "extra": null}})",
                                      way.branch, number, levels.empty() ? "" : ",",
                                      static_cast<int>(teaches ? tutorials[number + 1] : Tutorials::NONE));
            }
        };
        const auto plan = Resources::Load<RoadPlan>("Road");
        add(plan->main);
        std::ranges::for_each(plan->branches, add);
        WriteAsset("LevelsData.json", "{" + levels + "}");
    }
};

}  // namespace glint
