/// The shapes by which objects collide, are found by casts and set off triggers.
#pragma once

#include <vector>

#include "engine/physics/outline.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

namespace glint {

struct PlacedCollider;

/// Moves with the nearest `Body` on its object or above; without one it is fixed scenery that follows its transform.
/// Sizes are local and follow the object's scale. Casts see every change at once.
class Collider : public Component {
public:
    /// May be none.
    Asset<PhysicsMaterial> material;

    static void Describe(TypeBuilder<Collider>& type);

    /// A trigger reports overlaps and stops nothing.
    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger) { Change(_trigger, trigger); }
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { Change(_offset, offset); }

    /// The material's values, or the defaults without one.
    PhysicsMaterial Surface() const { return material ? *material : PhysicsMaterial(); }
    /// Right at any time, also while switched off.
    Bounds WorldBounds() const;
    /// Overwrites `outline` with the present shape in the world.
    void Trace(Outline& outline) const;
    /// Has the shape, and the body it belongs to, looked at again.
    void Invalidate();

    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override { Invalidate(); }
    void OnTransformChanged() override { Invalidate(); }

protected:
    /// The shape in local units, before the offset.
    virtual void TraceLocal(Outline& outline) const = 0;

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        Invalidate();
    }

private:
    bool _trigger = false;
    Vec2 _offset;
    PlacedCollider* _placed = nullptr;
};

/// Stays round: under an uneven scale it takes the greater of x and y.
class CircleCollider final : public Collider {
public:
    static void Describe(TypeBuilder<CircleCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

private:
    void TraceLocal(Outline& outline) const override;

    float _radius = 0.5f;
};

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { Change(_size, size); }

private:
    void TraceLocal(Outline& outline) const override;

    Vec2 _size{1};
};

/// A filled outline of any winding, which may be concave.
class PolygonCollider final : public Collider {
public:
    static void Describe(TypeBuilder<PolygonCollider>& type);

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { Change(_points, std::move(points)); }

private:
    void TraceLocal(Outline& outline) const override;

    std::vector<Vec2> _points;
};

/// An open line without thickness, solid from both sides.
class EdgeCollider final : public Collider {
public:
    static void Describe(TypeBuilder<EdgeCollider>& type);

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { Change(_points, std::move(points)); }

private:
    void TraceLocal(Outline& outline) const override;

    std::vector<Vec2> _points;
};

}  // namespace glint
