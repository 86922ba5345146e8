/// Dresses one stretch of the map with upright cards and flat patches: landmarks by hand, woods and rocks by rule.
#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/render/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/resources.h"
#include "map/scenery/road_plan.h"

namespace glint {

/// Plants everything as its children when it is created, the same each time. All places are the world's (x, z).
class Scenery final : public Component {
public:
    struct Card {
        SpritePtr sprite;
        Vec2 at;
        float scale = 1;
        bool flip = false;

        static void Describe(TypeBuilder<Card>& type);
        Vec2 Size() const;
        /// Discs that together cover the ground on which it stands and which it hides from the camera.
        std::array<Oval, 3> HiddenGround() const;
    };

    /// A picture laid on the ground.
    struct Patch {
        SpritePtr sprite;
        Oval area;
        MaterialPtr material;  ///< None: `patchMaterial`.
        bool bare = false;     ///< Nothing is scattered on it.

        static void Describe(TypeBuilder<Patch>& type);
    };

    enum class Habitat {
        Snow,    ///< Anywhere outside the meadows.
        Meadow,  ///< `count` in each meadow.
        Verge,   ///< Beside the main road, between two levels.
    };

    /// Whatever would hide a way, a landmark or a clearing is left out, so `count` is only the most there can be.
    struct Scatter {
        std::vector<SpritePtr> sprites;
        Habitat habitat = Habitat::Snow;
        int count = 0;
        int clump = 1;      ///< How many stand together, in the snow.
        Vec2 aside{0, 66};  ///< The least and greatest distance from the map's middle line, in the snow.
        Vec2 scale{0.85f, 1.15f};

        static void Describe(TypeBuilder<Scatter>& type);
    };

    Asset<RoadPlan> plan;
    MaterialPtr cardMaterial, patchMaterial;
    SpritePtr meadowSprite;
    float lean = 22;  ///< The camera's pitch: cards lean back by it, and so are seen undistorted.
    float from = 0, to = 0;
    int seed = 0;
    std::vector<Card> landmarks;
    std::vector<Patch> patches;
    std::vector<Oval> clearings;
    std::vector<Scatter> scatter;
    std::vector<Scatter> commonScatter;  ///< What all stretches share; follows `scatter`.

    static void Describe(TypeBuilder<Scenery>& type);

    /// Whether the card stands between the camera and some stretch of a road, a branch or a chest.
    bool HidesAWay(const Card& card) const;

private:
    void OnCreate() override;

    bool Covers(float z) const { return z >= from && z < to; }
    std::vector<Vec2> Candidates(const Scatter& rule, RandomStream& random) const;
    bool Suits(Habitat habitat, Vec2 point) const;
    bool HasRoomFor(const Card& card) const;
    void Sow(const Scatter& rule, RandomStream& random);
    void Stand(const Card& card);
    void Lay(const Patch& patch);

    /// Where the cards stand, and how wide they are.
    std::vector<std::pair<Vec2, float>> _standing;
};

}  // namespace glint
