#include "tools/levels/board_rules.h"

#include "core/helpers/strings.h"
#include "core/levels/level_data.h"
#include "elements/base/mortal_object.h"
#include "elements/bodies/troll_gem.h"
#include "elements/gadgets/branches_object.h"
#include "elements/gadgets/horn.h"
#include "elements/gadgets/launcher_object.h"
#include "elements/gadgets/portal_object.h"
#include "elements/goals/building_object.h"
#include "elements/goals/torch.h"
#include "elements/goals/troll.h"
#include "elements/goals/troll_crystal.h"
#include "elements/paint/canvas_object.h"
#include "elements/paint/paint_bucket.h"
#include "engine/physics/collider.h"
#include "engine/physics/outline.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "flight/shot/cast_masks.h"
#include "play/controller/game_controller.h"

namespace glint {
namespace {

/// Neighbours may touch, and bricks that meet at an angle cut a little into each other.
constexpr float DEEPEST_OVERLAP = 0.08f;
constexpr float HIGHEST_RESTORABLE_Y = 14;
/// The sine of three degrees.
constexpr float LEAST_LAUNCHER_TILT = 0.052f;
/// A ball, and a little room around it.
constexpr float BALL_ROOM = 0.21f;
/// The sine of fourteen degrees. A branch's top rises some eight degrees from its root to its middle.
constexpr float LEAST_BRANCH_DROP = 0.24f;

struct Solid {
    Ref<SceneObject> object;
    Outline outline;

    std::string Describe() const {
        const Vec2 centre = outline.Extent().Center();
        return fmt::format("{} at ({:.2f}, {:.2f})", object->Name(), centre.x, centre.y);
    }
};

std::vector<Solid> SolidsOf(const SceneObject& board) {
    std::vector<Solid> solids;
    for (const Ref<CollisionableObject>& element : board.GetAllInChildren<CollisionableObject>()) {
        const Ref<Collider> collider = element->Get<Collider>();
        if (!collider || collider->IsTrigger() || element->Object()->Parent()->GetInParents<CollisionableObject>())
            continue;
        Solid solid{element->Object(), {}};
        collider->Trace(solid.outline);
        if (!solid.outline.points.empty()) solids.push_back(std::move(solid));
    }
    return solids;
}

/// A round piece is measured by its rim, and any other by its middle.
bool SinksInto(const Solid& piece, const Solid& other) {
    const float distance = NearestSurfacePoint(other.outline, piece.outline.Extent().Center()).distance;
    return distance < piece.outline.radius - DEEPEST_OVERLAP;
}

std::string PlacementFaults(const SceneObject& board) {
    const Bounds& walls = GameController::instance->GameBounds();
    const std::vector<Solid> solids = SolidsOf(board);
    std::string faults;
    for (auto piece = solids.begin(); piece != solids.end(); ++piece) {
        const Vec2 centre = piece->outline.Extent().Center();
        if (centre.x < walls.min.x || centre.x > walls.max.x || centre.y > HIGHEST_RESTORABLE_Y) {
            faults += piece->Describe() + " is off the board\n";
        }
        for (auto other = solids.begin(); other != piece; ++other) {
            if (SinksInto(*piece, *other) || SinksInto(*other, *piece))
                faults += piece->Describe() + " overlaps " + other->Describe() + "\n";
        }
    }
    return faults;
}

/// A ball that is fired straight up falls back into the launcher, and the turn never ends.
bool HasUprightLauncher(const SceneObject& board) {
    return std::ranges::any_of(board.GetAllInChildren<LauncherObject>(), [](const Ref<LauncherObject>& launcher) {
        const Vec2 direction(launcher->Object()->Up());
        return launcher->directionBoost && direction.y > 0 && std::abs(direction.x) < LEAST_LAUNCHER_TILT;
    });
}

/// A branch that is level, or rises from its root, holds a ball in the corner at its root or on the crest of its
/// bough, where the ball hops for ever and every hop is credited; one that falls away from its root lets it go.
bool HasLevelBranch(const SceneObject& board) {
    return std::ranges::any_of(board.GetAllInChildren<BranchesObject>(), [](const Ref<BranchesObject>& branch) {
        Outline outline;
        branch->Get<Collider>()->Trace(outline);
        const Vec2 root = branch->Object()->Position2D();
        const auto reach = [&](Vec2 point) { return glm::distance(point, root); };
        if (outline.points.empty()) return false;
        const Vec2 tip = *std::ranges::max_element(outline.points, {}, reach);
        return glm::normalize(tip - root).y > -LEAST_BRANCH_DROP;
    });
}

/// Whether a ball at `centre` would lie in anything solid but `own`'s pieces.
bool IsBlocked(const SceneObject& own, Vec2 centre) {
    return std::ranges::any_of(
        Physics::OverlapCircle(centre, BALL_ROOM, CastMasks::Flight()), [&](const Ref<Collider>& collider) {
            for (Ref<SceneObject> object = collider->Object(); object; object = object->Parent()) {
                if (object.Get() == &own) return false;
            }
            return !collider->IsTrigger();
        });
}

/// A horn blows the ball out at its exit, and a portal puts it down on its destination: out of a solid piece, the
/// ball is let out inside it.
std::string BlockedExits(const SceneObject& board) {
    std::string faults;
    for (const Ref<Horn>& horn : board.GetAllInChildren<Horn>()) {
        if (IsBlocked(*horn->Object(), horn->exitPosition->Position2D())) {
            const Vec2 at = horn->Object()->Position2D();
            faults += fmt::format("the horn at ({:.2f}, {:.2f}) blows balls into a piece\n", at.x, at.y);
        }
    }
    for (const Ref<PortalObject>& portal : board.GetAllInChildren<PortalObject>()) {
        if (IsBlocked(*portal->Object(), portal->Object()->Position2D())) {
            const Vec2 at = portal->Object()->Position2D();
            faults += fmt::format("the portal at ({:.2f}, {:.2f}) lets balls out into a piece\n", at.x, at.y);
        }
    }
    return faults;
}

/// What the board has of each thing that a level type can ask for.
struct Stock {
    int tiles = 0, torches = 0, trolls = 0, crystals = 0, blocks = 0, covered = 0, breakables = 0;

    explicit Stock(const SceneObject& board) {
        for (const Ref<CollisionableObject>& element : board.GetAllInChildren<CollisionableObject>()) {
            covered += element->IsCovered();
            breakables += element.As<MortalObject>() != nullptr;
            if (!element->isGoal || element.As<CanvasObject>()) continue;
            ++(element.As<Torch>()            ? torches
               : element.As<Troll>()          ? trolls
               : element.As<TrollCrystal>()   ? crystals
               : element.As<BuildingObject>() ? blocks
                                              : tiles);
        }
    }

    int Goals() const { return tiles + torches + trolls + crystals + blocks; }
    bool Only(int goals) const { return goals > 0 && goals == Goals(); }
};

bool HasItsGoals(const SceneObject& board, const LevelData& level) {
    const Stock stock(board);
    const std::string extra = level.extra.value_or("");
    const int number = Strings::ParseInt(extra).value_or(0);
    switch (level.type) {
        case LevelType::COLORED: return stock.Only(stock.tiles);
        case LevelType::TORCH: return stock.Only(stock.torches);
        case LevelType::COLORED_AND_TORCH:
            return stock.tiles > 0 && stock.torches > 0 && stock.Only(stock.tiles + stock.torches);
        case LevelType::TROLLS: return stock.Only(stock.trolls);
        case LevelType::TROLLS_CRYSTALS: return stock.Only(stock.crystals) && number < stock.crystals;
        case LevelType::BUILD_A_SCULPTURE: return stock.Only(stock.blocks);
        case LevelType::DROP_HEART: return board.GetInChildren<TrollGem>() != nullptr;
        case LevelType::HOLES: return extra.size() <= 5 && extra.find_first_of("23456789") != extra.npos;
        case LevelType::FIGHT_THE_FREEZING: return stock.covered > 0 && number > 0;
        case LevelType::PAINT:
            return board.GetInChildren<CanvasObject>() && board.GetInChildren<PaintBucket>() &&
                   std::ranges::count(extra, '_') == 3;
        case LevelType::FLURRIK: return level.flurriks && stock.breakables > level.flurriks->ValueOr("TOTAL", 0);
        case LevelType::SCORE: return number > 0;
    }
    return false;
}

}  // namespace

std::string BrokenRules(const LevelData& level) {
    const SceneObject& board = *Scenes::FindWithTag("Level");
    std::string faults = PlacementFaults(board);
    faults += BlockedExits(board);
    if (HasUprightLauncher(board)) faults += "a launcher stands upright\n";
    if (HasLevelBranch(board)) faults += "a branch does not fall at least 14 degrees from its root\n";
    if (!HasItsGoals(board, level)) faults += "its goals or \"extra\" do not suit its type\n";
    if (level.scores[0] <= 0 || level.scores[0] >= level.scores[1] || level.scores[1] >= level.scores[2]) {
        faults += "its star thresholds do not rise\n";
    }
    return faults;
}

}  // namespace glint
