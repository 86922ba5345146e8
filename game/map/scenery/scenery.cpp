/*
 * Builds one stretch of the map once, in OnCreate: flat patches and meadows first, then the
 * landmarks, then the scattered cards. For each scatter rule, Sow gets points from Candidates,
 * draws a card for each, and stands it only if Suits accepts the point and HasRoomFor the card.
 * Stand notes its cards in _standing, which HasRoomFor reads, so what stands earlier takes room
 * from what comes later. One random stream feeds the rules in turn, so changing one rule can shift
 * the cards of those after it.
 */
#include "map/scenery/scenery.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_builder.h"

namespace glint {
namespace {

/// Map pictures are drawn at a quarter of their size in the world.
constexpr float CARD_SCALE = 4;
/// A card hides this many times its height of the ground behind it, seen from the middle distance.
constexpr float HIDDEN_PER_HEIGHT = 1.7f;
constexpr float WAY_HALF_WIDTH = 3;
constexpr float VERGE_OFFSET = 5;
constexpr float CLUMP_RADIUS = 7;
/// Two cards stand at least this share of their mean width apart.
constexpr float ELBOW_ROOM = 0.5f;
/// Patches are cut into cells of about this size, so that they can bend with the ground.
constexpr float PATCH_CELL = 5;
constexpr int PATCH_ORDER = -8;

// Grows the area by the disc's radii and asks whether the disc's centre lies inside. Circles of
// radii 3 and 2 with centres 4 apart give 4 / 5 = 0.8 and touch; at 5 apart they do not.
bool Touches(const Oval& disc, const Oval& area) {
    return Oval{area.centre, area.radii + disc.radii}.Reach(disc.centre) < 1;
}

}  // namespace

void Scenery::Card::Describe(TypeBuilder<Card>& type) {
    type.Required("sprite", &Card::sprite)
        .Field("at", &Card::at)
        .Field("scale", &Card::scale)
        .Field("flip", &Card::flip);
}

// Has to use the same factors as the scale set in Stand, or the room checks would not match what
// is drawn.
Vec2 Scenery::Card::Size() const { return sprite->WorldSize() * CARD_SCALE * scale; }

std::array<Oval, 3> Scenery::Card::HiddenGround() const {
    const Vec2 size = Size();
    const float depth = size.y * (1 - sprite->pivot.y) * HIDDEN_PER_HEIGHT;
    const auto disc = [&](float back, float width) {
        return Oval{at + Vec2(0, depth * back), Vec2(size.x * width / 2)};
    };
    return {disc(0, 0.65f), disc(0.4f, 0.55f), disc(0.8f, 0.25f)};
}

void Scenery::Patch::Describe(TypeBuilder<Patch>& type) {
    type.Required("sprite", &Patch::sprite)
        .Field("area", &Patch::area)
        .Field("material", &Patch::material)
        .Field("bare", &Patch::bare);
}

void Scenery::Scatter::Describe(TypeBuilder<Scatter>& type) {
    type.Required("sprites", &Scatter::sprites)
        .Field("habitat", &Scatter::habitat)
        .Field("count", &Scatter::count)
        .Field("clump", &Scatter::clump)
        .Field("aside", &Scatter::aside)
        .Field("scale", &Scatter::scale);
}

void Scenery::Describe(TypeBuilder<Scenery>& type) {
    type.Required("plan", &Scenery::plan)
        .Required("cardMaterial", &Scenery::cardMaterial)
        .Required("patchMaterial", &Scenery::patchMaterial)
        .Required("meadowSprite", &Scenery::meadowSprite)
        .Field("lean", &Scenery::lean)
        .Field("from", &Scenery::from)
        .Field("to", &Scenery::to)
        .Field("seed", &Scenery::seed)
        .Field("landmarks", &Scenery::landmarks)
        .Field("patches", &Scenery::patches)
        .Field("clearings", &Scenery::clearings)
        .Field("scatter", &Scenery::scatter)
        .Field("commonScatter", &Scenery::commonScatter);
}
GLINT_COMPONENT(Scenery);

void Scenery::OnCreate() {
    for (const Patch& patch : patches) Lay(patch);
    for (const RoadPlan::SideBranch& side : plan->branches)
        if (Covers(side.meadow.centre.y)) Lay({meadowSprite, side.meadow, nullptr});
    for (const Card& landmark : landmarks) Stand(landmark);

    RandomStream random(seed);
    for (const Scatter& rule : scatter) Sow(rule, random);
    for (const Scatter& rule : commonScatter) Sow(rule, random);
}

void Scenery::Sow(const Scatter& rule, RandomStream& random) {
    for (const Vec2& point : Candidates(rule, random)) {
        // Drawn before it is tested, so a rejected card uses the same draws as an accepted one and
        // does not shift those that follow.
        const Card card{random.Pick(rule.sprites), point, random.Range(rule.scale.x, rule.scale.y)};
        if (Suits(rule.habitat, point) && HasRoomFor(card)) Stand(card);
    }
}

std::vector<Vec2> Scenery::Candidates(const Scatter& rule, RandomStream& random) const {
    std::vector<Vec2> points;
    const auto eitherSide = [&] { return random.Value() < 0.5f ? -1.f : 1.f; };
    switch (rule.habitat) {
        case Habitat::Snow:
            // Adds whole clumps: a count of 10 with clumps of 4 gives three hearts and 12 points.
            while (std::ssize(points) < rule.count) {
                // Drawn in a statement of its own, because C++ leaves the order of two draws
                // within one product open, and the seed would no longer fix the result.
                const float side = eitherSide();
                const Vec2 heart{side * random.Range(rule.aside.x, rule.aside.y), random.Range(from, to)};
                points.push_back(heart);
                for (int i = 1; i < rule.clump; ++i) points.push_back(heart + random.InsideUnitCircle() * CLUMP_RADIUS);
            }
            break;
        case Habitat::Meadow:
            for (const RoadPlan::SideBranch& side : plan->branches) {
                // The half-open range in Covers gives a meadow centred on the border of two
                // stretches to the later one only.
                for (int i = 0; i < rule.count && Covers(side.meadow.centre.y); ++i)
                    points.push_back(side.meadow.centre + random.InsideUnitCircle() * side.meadow.radii);
            }
            break;
        // Takes one point for each gap between neighbouring levels, then drops random ones until
        // `count` remain. Levels at 40 and 60 give a point beside 50, moved 5 to the left or right
        // of the road.
        case Habitat::Verge: {
            const std::vector<float>& nodes = plan->main.nodeDistances;
            for (std::size_t i = 1; i < nodes.size(); ++i) {
                const float between = (nodes[i - 1] + nodes[i]) / 2;
                const Vec2 onRoad = plan->main.route.PointAt(between);
                if (Covers(onRoad.y))
                    points.push_back(onRoad + plan->main.route.RightAt(between) * eitherSide() * VERGE_OFFSET);
            }
            while (std::ssize(points) > rule.count) points.erase(points.begin() + random.Range(0, int(points.size())));
        }
    }
    return points;
}

// Judges by the meadow with the smallest reach. Verge follows the same rule as Snow; without
// branches the reach stays infinite, which suits both and rules out Meadow.
bool Scenery::Suits(Habitat habitat, Vec2 point) const {
    float reach = INFINITY;
    for (const RoadPlan::SideBranch& side : plan->branches) reach = std::min(reach, side.meadow.Reach(point));
    // The rim of a meadow is half thawed, and belongs to neither season.
    if (habitat == Habitat::Meadow ? reach > 0.85f : reach < 1.05f) return false;
    return std::ranges::none_of(patches, [&](const Patch& patch) { return patch.bare && patch.area.Reach(point) < 1; });
}

bool Scenery::HasRoomFor(const Card& card) const {
    const auto isCrowdedBy = [&, width = card.Size().x](const std::pair<Vec2, float>& other) {
        // Widths of 8 and 12 ask for 0.5 * 20 / 2 = 5 between the two places.
        return glm::distance(card.at, other.first) < ELBOW_ROOM * (width + other.second) / 2;
    };
    // The road plan is the dearest to ask, so it is asked last.
    const auto hidesSomething = [&](const Oval& disc) {
        const auto isLandmark = [&](const Card& landmark) {
            // A landmark 20 wide counts as an oval with radii 6 and 2 around its foot, much
            // narrower than its picture.
            return Touches(disc, {landmark.at, landmark.Size().x * Vec2(0.3f, 0.1f)});
        };
        return std::ranges::any_of(landmarks, isLandmark) ||
               std::ranges::any_of(clearings, [&](const Oval& clearing) { return Touches(disc, clearing); });
    };
    return std::ranges::none_of(_standing, isCrowdedBy) && std::ranges::none_of(card.HiddenGround(), hidesSomething) &&
           !HidesAWay(card);
}

bool Scenery::HidesAWay(const Card& card) const {
    return std::ranges::any_of(card.HiddenGround(), [&](const Oval& disc) {
        // The disc is round, so either radius would do. The half width is added because a route is
        // a line without any width.
        return plan->IsTaken(disc.centre, disc.radii.x + WAY_HALF_WIDTH);
    });
}

void Scenery::Stand(const Card& card) {
    const Ref<SceneObject> object = SceneObject::Create(card.sprite->name, Object());
    // A world place set as a local one: this holds only while the parent has no offset, turn or
    // scale of its own.
    object->SetLocalPosition(OnGround(card.at));
    object->SetLocalEuler({lean, 0, 0});
    object->SetLocalScale(CARD_SCALE * card.scale);
    const Ref<SpriteRenderer> renderer = object->Add<SpriteRenderer>();
    renderer->sprite = card.sprite;
    renderer->flipX = card.flip;
    renderer->SetSharedMaterial(cardMaterial);
    _standing.emplace_back(card.at, card.Size().x);
}

void Scenery::Lay(const Patch& patch) {
    const Ref<SceneObject> object = SceneObject::Create(patch.sprite->name, Object());
    object->SetLocalPosition(OnGround(patch.area.centre));
    object->SetLocalEuler({90, 0, 0});
    const Ref<MeshRenderer> renderer = object->Add<MeshRenderer>();
    const Vec2 size = patch.area.radii * 2.f;
    // Rounding up keeps the cells within PATCH_CELL: a patch 12 wide gets 3 cells of 4.
    renderer->mesh = Mesh::Grid(size, CeilToInt(size.x / PATCH_CELL), CeilToInt(size.y / PATCH_CELL));
    for (Vec2& uv : renderer->mesh->uv) uv = patch.sprite->UvAt(uv);
    renderer->block.SetTexture("_MainTex", patch.sprite->texture);
    renderer->SetSharedMaterial(patch.material ? patch.material : patchMaterial);
    renderer->sortingLayer = SortingLayer::Background;
    renderer->sortingOrder = PATCH_ORDER;
}

}  // namespace glint
