/// Invisible solids by which objects of a 3D scene are found under the pointer. They take no part in the simulation.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace glint {

/// Sizes are local and follow the transform; a volume scaled to nothing is never hit.
class PickVolume : public Component {
public:
    Vec3 center;

    static void Describe(TypeBuilder<PickVolume>& type);
    /// The live ones, oldest first.
    static std::vector<Ref<PickVolume>> All();

    /// How far along the ray it is entered: 0 from inside, none for a miss.
    std::optional<float> Intersect(const Ray& ray) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The same for a ray in local units from the centre, whose direction is not of unit length.
    virtual std::optional<float> IntersectLocal(const Ray& ray) const = 0;
};

class PickBox final : public PickVolume {
public:
    Vec3 size{1};

    static void Describe(TypeBuilder<PickBox>& type);

private:
    std::optional<float> IntersectLocal(const Ray& ray) const override;
};

class PickSphere final : public PickVolume {
public:
    float radius = 0.5f;

    static void Describe(TypeBuilder<PickSphere>& type);

private:
    std::optional<float> IntersectLocal(const Ray& ray) const override;
};

}  // namespace glint
