// The showcase boards in the real level shell, which lends the elements its pools, its pause and its movement.
#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "elements/base/mortal_object.h"
#include "elements/base/sprite_mesh_renderer.h"
#include "elements/bodies/pin_pivot.h"
#include "elements/effects/respawn_sprite.h"
#include "elements/game_element.h"
#include "elements/melting/meltable.h"
#include "elements/movement/movements.h"
#include "engine/render/mesh_renderer.h"
#include "flight/events.h"
#include "tests/support/game_test.h"

namespace glint {
namespace {

class ShowcaseTest : public GameTest {
protected:
    // Writes a level list with one entry that names the board, then plays a script that enters it
    // and returns one wait after the opening animation has ended. The doubled braces are fmt
    // escapes for single ones in the JSON.
    void Open(const std::string& board) {
        WriteAsset("LevelsData.json", fmt::format(R"({{"{}": {{"number": 0, "branch": 0, "type": 0, "balls": 10,
                                                     "scores": [1000, 2000, 3000], "extra": null, "random": 11}}}})",
                                                  board));
        Play("progress 0\nlevel 0 0\nuntil StartAnimationEnded\nwait 1");
    }

    // A kind with a pin pivot counts as shown when the scene holds any PinPivot, without comparing
    // names. Other kinds are found by the prototype's name plus a space, so that a kind whose name
    // merely begins another's does not match it.
    static bool IsOnTheBoard(const Template& kind) {
        if (kind.Prototype()->Get<PinPivot>()) return static_cast<bool>(Scenes::FindFirst<PinPivot>());
        return std::ranges::any_of(Scenes::FindAll<Originator>(), [&](const Ref<Originator>& piece) {
            return piece->Object()->Name().starts_with(kind.Prototype()->Name() + ' ');
        });
    }

    // Picks a tile with a curve and a single life, so one hit is enough to start its death.
    static Ref<MortalObject> BentBrick() {
        for (const auto& tile : Scenes::FindAll<MortalObject>()) {
            if (tile->curve && tile->GetLives() == 1) return tile;
        }
        return nullptr;
    }
};

TEST_F(ShowcaseTest, TheBoardsHoldEveryKindAndCanBePlayed) {
    // Each board strikes off the kinds it shows, and whatever is left after the third is reported
    // by name.
    std::vector<Template> unseen = GameElementsPrefabUtility::Prefabs();
    ASSERT_EQ(unseen.size(), 41);
    for (const char* board : {"showcase_tiles", "showcase_shapes", "showcase_kinds"}) {
        SCOPED_TRACE(board);
        Open(board);
        // Kinds are struck off before the shots, since hits can take pieces off the board.
        std::erase_if(unseen, IsOnTheBoard);
        EXPECT_TRUE(Scenes::FindAll<RespawnSprite>().empty()) << "the entry's flashes are back in their pool";
        Play("aim 60\ntap 0.5 0.5\nuntil ObjectHit 10\nwait 5");
    }
    for (const Template& kind : unseen) ADD_FAILURE() << "no board shows " << kind.Prototype()->Name();
}

TEST_F(ShowcaseTest, RandomGoalsTakeOverBentSnowyBricksOnAPivot) {
    // The ring has as many bricks as the number under "random" in Open, so each of the eleven can
    // be expected to become a goal.
    WriteAsset("levels/wheel.json", R"({"format": "level", "pieces": [
        {"bricks": "blue+maybe+snow", "at": [0, 9], "ring": 1.1, "count": 11, "pivot": {}}]})");
    Open("wheel");
    int goals = 0;
    for (const auto& brick : Scenes::FindAll<MortalObject>()) {
        if (!brick->curve) continue;
        goals += brick->isGoal;
        // The ring is closed, so each brick has a next one. The snow and the joint must survive
        // the change into a goal.
        EXPECT_TRUE(brick->IsCovered() && brick->joint && brick->Next() && brick->Next()->isGoal);
        EXPECT_EQ(TintOf(*brick->renderer().As<MeshRenderer>()).a, 1);
        // The distance to the pivot stays 1.1 however far the ring has turned.
        EXPECT_NEAR(glm::distance(brick->renderer()->Object()->Position2D(), Vec2(0, 9)), 1.1f, 0.01f);
    }
    EXPECT_EQ(goals, 11);
}

TEST_F(ShowcaseTest, APauseHoldsMovementsAndDeaths) {
    Open("showcase_shapes");
    const Ref<SceneObject> wheel = Scenes::FindFirst<RotationMovement>()->Object();
    const Ref<MortalObject> brick = BentBrick();
    const Quat before = wheel->Rotation();
    // The hit comes before the pause, so the death is already under way and has to stop halfway.
    brick->HitWithoutBall();
    Messenger::Broadcast(events::PausePhysics, true);
    Play("wait 1");
    EXPECT_EQ(wheel->Rotation(), before);
    EXPECT_TRUE(brick->IsDying());

    // The same second that changed nothing during the pause now turns the wheel and finishes the
    // death.
    Messenger::Broadcast(events::PausePhysics, false);
    Play("wait 1");
    EXPECT_NE(wheel->Rotation(), before);
    EXPECT_FALSE(brick->IsAlive());
}

TEST_F(ShowcaseTest, AtHighQualityAMeltFadesInOnTheBricksOwnShape) {
    Open("showcase_shapes");
    AppConfig::Instance()->Quality = QualityLevel::HIGH;
    const Ref<MortalObject> brick = BentBrick();
    brick->Get<Meltable>()->Melt(0, false);
    Play("wait 0.55");
    // The melt is drawn by an extra child, expected to be the brick's last one, with the brick's
    // own vertices.
    const Ref<MeshRenderer> overlay = brick->Object()->Children().back()->Get<MeshRenderer>();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->mesh->vertices, brick->Get<MeshRenderer>()->mesh->vertices);
    EXPECT_NEAR(TintOf(*overlay).a, 0.6f, 0.05f);

    // Keeps the object rather than the renderer, because the renderer is taken off it when the
    // melt ends.
    const Ref<SceneObject> pooled = overlay->Object();
    Play("wait 0.5");
    EXPECT_FALSE(brick->IsAlive());
    // Back in the pool the object must be inactive, without a renderer and no longer under the
    // brick.
    EXPECT_FALSE(pooled->IsSelfActive() || pooled->Get<Renderer>() || pooled->IsWithin(*brick->Object()));
}

}  // namespace
}  // namespace glint
