#include <set>

#include "engine/host/window.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/time.h"
#include "engine/widgets/scroll_view.h"
#include "map/chests/treasure_chest.h"
#include "map/nodes/pedestals_manager.h"
#include "map/scroll/map_drag_linear.h"
#include "tests/map/map_test.h"

namespace glint {
namespace {

/// How a part that stands on a pedestal, a gate or a chest was drawn, and how the stone, posts or box beneath it were.
struct Seen {
    Ref<SceneObject> root;
    std::string where, part, base;
    float ahead, partOpacity, baseOpacity;
};

class PedestalFadeTest : public MapTest {
protected:
    void Open(int levelsWon, int width, int height, QualityLevel quality) {
        settings.width = width;
        settings.height = height;
        Play(fmt::format("pref LastQualityBenchmark {}", static_cast<int>(quality)));
        EnterMap(levelsWon);
        ASSERT_EQ(AppConfig::Instance()->Quality, quality);
        // Friends on a won pedestal, on a locked one and on a branch's, beside the player on the next.
        const Ref<LevelNode> places[] = {Node(levelsWon), Node(levelsWon + 3), Node(1, 27)};
        for (int i = 0; i < 3; ++i) {
            friends[i].FBUserID = "friend";
            places[i]->users.push_back(&friends[i]);
            if (places[i]->Button()) PedestalsManager::instance->InstantiateUserIndicator(friends[i], places[i]);
        }
        Play("wait 3");
    }

    /// Puts the camera that far before the object.
    void StandBefore(const SceneObject& object, float distance) {
        const MapDragLinear& rig = *MapDragLinear::Instance;
        const float low = rig.DepthAt(0), high = rig.DepthAt(1);
        rig.scrollRect->SetNormalizedPosition((object.Position().z - distance - low) / (high - low));
        Game().Frame();
        Game().Frame();
    }

    static float Ahead(const SceneObject& object) { return object.Position().z - CameraZ(); }

    /// Whether the upper half of its picture lies in view, where every part shows some of its most opaque pixels.
    static bool ShowsItsUpperHalf(const SpriteRenderer& renderer) {
        const Bounds area = renderer.sprite->LocalBounds();
        const float middle = (area.min.y + area.max.y) / 2;
        const Mat4& toWorld = renderer.Object()->LocalToWorld();
        for (const Vec2& corner :
             {Vec2(area.min.x, middle), Vec2(area.max.x, middle), Vec2(area.min.x, area.max.y), Vec2(area.max)}) {
            const Vec3 seen = Camera::Main()->WorldToViewport(Vec3(toWorld * Vec4(corner, 0, 1)));
            if (seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) return false;
        }
        return true;
    }

    /// The most opaque of its pixels, drawn alone over black and over white.
    float DrawnOpacity(const Ref<SpriteRenderer>& alone) {
        std::vector<Ref<Drawable>> hidden;
        for (const Ref<Drawable>& drawable : Scenes::FindAll<Drawable>()) {
            if (drawable->IsLive() && drawable != alone) hidden.push_back(drawable);
        }
        for (const Ref<Drawable>& drawable : hidden) drawable->SetEnabled(false);
        Camera& camera = *Camera::Main();
        const bool clears = camera.clears;
        const Color background = camera.backgroundColor;
        camera.clears = true;
        camera.backgroundColor = {0, 0, 0, 1};
        // Both pictures show the same moment.
        const float pace = Time::Scale();
        Time::SetScale(0);
        const Bitmap overBlack = Game().Look();
        camera.backgroundColor = {1, 1, 1, 1};
        const Bitmap overWhite = Game().Look();
        Time::SetScale(pace);
        camera.clears = clears;
        camera.backgroundColor = background;
        for (const Ref<Drawable>& drawable : hidden) drawable->SetEnabled(true);

        const PixelRect picture = Letterbox(overBlack.width, overBlack.height);
        int most = 0;
        for (int y = picture.y; y < picture.y + picture.height; ++y) {
            for (int x = picture.x; x < picture.x + picture.width; ++x) {
                const Pixel black = overBlack.At(x, y), white = overWhite.At(x, y);
                // What shows of the background is what the picture lets through.
                const int through = (white.r - black.r) + (white.g - black.g) + (white.b - black.b);
                most = std::max(most, 3 * 255 - through);
            }
        }
        return most / (3 * 255.f);
    }

    /// All that the map takes away near the camera: the pedestals and gates, by the node that they stand on (they
    /// change nodes), and the chests.
    static std::vector<std::pair<Ref<SceneObject>, Ref<SceneObject>>> Buttons() {
        std::vector<std::pair<Ref<SceneObject>, Ref<SceneObject>>> buttons;
        for (const Ref<LevelNode>& node : Scenes::FindAll<LevelNode>()) {
            if (node->instantiatedButton && node->instantiatedButton->IsActive())
                buttons.emplace_back(node->Object(), node->instantiatedButton);
        }
        for (const Ref<TreasureChest>& chest : Scenes::FindAll<TreasureChest>()) {
            if (chest->IsLive()) buttons.emplace_back(chest->Object(), chest->Object());
        }
        return buttons;
    }

    /// Every part in view on the buttons that lie between these distances ahead of the camera, with its base.
    void Look(const std::string& where, float nearest, float furthest, std::vector<Seen>& seen) {
        for (const auto& [place, button] : Buttons()) {
            if (Ahead(*button) <= nearest || Ahead(*button) >= furthest) continue;
            std::vector<Ref<SpriteRenderer>> parts = button->GetAllInChildren<SpriteRenderer>();
            std::erase_if(parts, [](const Ref<SpriteRenderer>& part) { return !part->IsLive(); });
            const auto base = std::ranges::find_if(parts, [](const Ref<SpriteRenderer>& part) {
                const std::string& name = part->Object()->Name();
                return name == "Stone" || name == "Posts" || name == "Base";
            });
            ASSERT_NE(base, parts.end()) << button->Path();
            if (!ShowsItsUpperHalf(**base)) continue;
            const float baseOpacity = DrawnOpacity(*base);
            for (const Ref<SpriteRenderer>& part : parts) {
                if (part == *base || !ShowsItsUpperHalf(*part)) continue;
                seen.push_back({place, fmt::format("{}, {:.1f} ahead", where, Ahead(*button)), part->Object()->Path(),
                                (*base)->Object()->Path(), Ahead(*button), DrawnOpacity(part), baseOpacity});
            }
        }
    }

    FacebookUser friends[3];
};

TEST_F(PedestalFadeTest, WhatStandsOnAPedestalOrAChestFadesWithItAsItGoes) {
    struct Case {
        int levelsWon, width, height;
        QualityLevel quality;
    };
    // The player before an ordinary pedestal at 16:9 and 4:3, and before the first gate; at the lowest quality
    // pedestals are never taken away.
    for (const auto& [levelsWon, width, height, quality] :
         {Case{20, 1280, 720, QualityLevel::LOW}, Case{20, 1024, 768, QualityLevel::LOW},
          Case{30, 1024, 768, QualityLevel::HIGH}, Case{20, 1024, 768, QualityLevel::LOWEST}}) {
        Open(levelsWon, width, height, quality);
        const std::string window = fmt::format("{}x{}, {} won, {}", width, height, levelsWon, EnumName(quality));
        std::vector<Seen> seen;
        // Pulled down slowly from where the map opens, the next level ends near the bottom of the view.
        Play("drag 0.5 0.20 0.5 0.35 1.5\nwait 2");
        Look(window + ", after the drag", 30, 40, seen);

        std::vector<Ref<SceneObject>> near;
        for (const Ref<LevelNode>& node : {Node(levelsWon), Node(levelsWon + 1), Node(levelsWon + 3)})
            near.push_back(node->Object());
        if (const Ref<LevelNode> branch = Node(1, 27); levelsWon >= 27) near.push_back(branch->Object());
        // The chest of the branch that the player passed last.
        const auto branchOf = [](const Ref<TreasureChest>& chest) {
            const Treasure* treasure = AppConfig::Instance()->GetTreasure(chest->id);
            return treasure ? treasure->branch : 0;
        };
        std::vector<Ref<TreasureChest>> chests = Scenes::FindAll<TreasureChest>();
        std::erase_if(chests, [&](const Ref<TreasureChest>& chest) { return branchOf(chest) > levelsWon; });
        ASSERT_FALSE(chests.empty());
        near.push_back(std::ranges::max(chests, {}, branchOf)->Object());
        for (const Ref<SceneObject>& object : near) {
            for (const float distance : {30.5f, 31.5f, 33.f, 35.5f}) {
                StandBefore(*object, distance);
                Look(window, distance - 0.5f, distance + 0.5f, seen);
            }
        }
        // Far from the bottom of the view nothing fades: what each part looks like whole.
        std::map<std::string, float> whole;
        std::set<Ref<SceneObject>> looked;
        for (const Seen& part : seen) looked.insert(part.root);
        for (const Ref<SceneObject>& object : looked) {
            StandBefore(*object, 45);
            std::vector<Seen> far;
            Look(window, 44.5f, 45.5f, far);
            for (const Seen& part : far) {
                whole[part.part] = part.partOpacity;
                whole[part.base] = part.baseOpacity;
            }
        }

        int chestParts = 0;
        for (const Seen& part : seen) {
            ASSERT_TRUE(whole.contains(part.part) && whole.contains(part.base)) << part.part;
            EXPECT_GT(whole[part.part], 0.3f) << part.part;
            EXPECT_NEAR(part.partOpacity / whole[part.part], part.baseOpacity / whole[part.base], 0.06f)
                << part.where << ": " << part.part << " is drawn at " << part.partOpacity << " of " << whole[part.part]
                << ", its base at " << part.baseOpacity << " of " << whole[part.base];
            // Whatever is taken away half a unit later has nearly faded out; at the lowest quality none is.
            if (part.ahead < 31) {
                const float shown = part.baseOpacity / whole[part.base];
                const std::string what = fmt::format("{}: {} is drawn at {} of itself", part.where, part.base, shown);
                if (quality == QualityLevel::LOWEST) {
                    EXPECT_GT(shown, 0.94f) << what;
                } else {
                    EXPECT_LT(shown, 0.2f) << what;
                }
            }
            chestParts += part.root->Get<TreasureChest>() ? 1 : 0;
        }
        EXPECT_GE(seen.size(), 20u) << window;
        // At 4:3 the bottom of the view shows a chest that is about to go.
        if (width * 3 == height * 4) {
            EXPECT_GT(chestParts, 0) << window;
        }
    }
}

}  // namespace
}  // namespace glint
