/// A round area that gathers the elements inside it and, when it goes off, hits them all at once.
#pragma once

#include <vector>

#include "core/sound/clips.h"
#include "elements/base/illuminable_object.h"

namespace glint {

class CircleCollider;

/// Its object carries a circle trigger of the same radius, and a particle effect as a child.
class Bomb : public Component, public BombArea {
public:
    /// The radius for which the effects are drawn.
    static constexpr float REFERENCE_RADIUS = 1.8f;

    float radius = REFERENCE_RADIUS;
    Template explosionParticles;
    /// The ball that set it off; may be none.
    Ref<Ball> ball;
    bool exploded = false;

    static void Describe(TypeBuilder<Bomb>& type);

    /// The countdown stands still while the physics is paused.
    void ExplodeDelayed(float delay);
    void Explode();
    /// Removes it, unless it has been set off.
    void Deactivate();

    void AddObject(Ref<IlluminableObject> element) override;
    void RemoveObject(Ref<IlluminableObject> element) override;
    bool IsExploding() const override { return _isExploding; }

    /// Shows a developer its area around that point.
    void DrawReach(const Vec3& centre) const;

protected:
    void OnStart() override;

    ClipPtr explosionSound;

private:
    Routine CountDown(float delay);

    std::vector<Ref<IlluminableObject>> objectsToDestroy;
    Ref<CircleCollider> _collider;
    bool _isExploding = false;
};

}  // namespace glint
