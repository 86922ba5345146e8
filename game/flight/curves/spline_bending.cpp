// Bending the flat pictures and colliders of bricks, so that a row of them becomes one smooth band.
#include "elements/base/collisionable_object.h"
#include "elements/base/sprite_mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "flight/curves/spline_utils.h"
#include "flight/shot/element_kinds.h"

namespace glint::SplineUtils {
namespace {

/// The length of curve over which its sharpness is judged.
constexpr float BEND_SPAN = 0.1f;
constexpr float PARTICLE_NARROWING = 0.65f;

/// The middle line of a bent element and its half thickness, in the element's own space.
struct Strip {
    // Paired by index. The normals are not of unit length: each reaches from the middle line to
    // the edge.
    std::vector<Vec2> points, normals;
};

/// The fast lookup, mended where section and parameter lie on opposite sides of a border.
CurvePlace PlaceAt(const SplineBase& spline, float distance) {
    CurvePlace place = spline.GetParamAtDistance(distance);
    const std::vector<BezierCurve>& sections = spline.bezierCurves;
    double intoSection = distance;
    for (const BezierCurve* before = sections.data(); before != place.section; ++before) intoSection -= before->length;

    // How far the covered fraction of the section runs ahead of the parameter. At 1.99 into a
    // section of length 2 with a parameter of 0.01 it is 0.985, so the parameter belongs to the
    // next section. The wide limit of 0.75 leaves room for parameters that do not grow evenly with
    // distance.
    const double lead = intoSection / place.section->length - place.parameter;
    if (lead > 0.75 && place.section != &sections.back()) ++place.section;
    if (lead < -0.75 && place.section != &sections.front()) --place.section;
    return place;
}

Vec2 NormalAt(const CurvePlace& place) { return place.section->GetNormalVectorAt(place.parameter); }

// One reading, from the slot's centre to a little further on, stands for the whole element. A
// straight slot gets `MIN_SEGMENTS`.
int SegmentsFor(const SplinePoint& slot) {
    const SplineBase& spline = *slot.bezier->spline;
    const float bend =
        AngleBetween(NormalAt(PlaceAt(spline, slot.distance)), NormalAt(PlaceAt(spline, slot.distance + BEND_SPAN)));
    return std::clamp(static_cast<int>(bend * SEGMENTS_PER_DEGREE), MIN_SEGMENTS, MAX_SEGMENTS);
}

Strip StripAlong(const SceneObject& element, const SplinePoint& slot, Vec2 size, int segments) {
    const SplineBase& spline = *slot.bezier->spline;
    Strip strip;
    for (int i = 0; i <= segments; ++i) {
        const float distance = slot.distance - size.x / 2 + size.x / segments * i;
        const CurvePlace place = PlaceAt(spline, distance);
        // `PlaceAt` stops at the spline's end, so columns past it are carried on along the last
        // tangent: on a length of 2, a slot at 1.9 with a width of 0.4 ends 0.1 beyond the curve.
        const float overhang = std::max(distance - spline.length, 0.f);
        const Vec2 point = place.Point() + Normalized(place.section->GetTangentVectorAt(place.parameter)) * overhang;
        const Vec2 centre = element.ToLocal({point, 0});
        strip.points.push_back(centre);
        // The difference of two converted points, so that the element's rotation and scale act on
        // the normal as they do on the middle line.
        strip.normals.push_back(Vec2(element.ToLocal({point + NormalAt(place) * size.y / 2.f, 0})) - centre);
    }
    return strip;
}

// Needs at least one collider on the element; the first one's material must be read before they
// are all destroyed.
void ReplaceColliders(SceneObject& element, const Strip& strip) {
    const std::vector<Ref<Collider>> old = element.GetAll<Collider>();
    const Asset<PhysicsMaterial> material = old.front()->material;
    for (const Ref<Collider>& collider : old) DestroyNow(collider);

    const Ref<PolygonCollider> outline = element.Add<PolygonCollider>();
    outline->SetPoints(GenerateCurvedPolygon(strip.points, strip.normals));
    outline->material = material;
}

/// Bends the element's colliders, and returns the mesh that goes with them.
MeshPtr FitToSlot(SceneObject& element, const SplinePoint& slot, const Sprite& picture) {
    const Vec2 size = picture.WorldSize() * Vec2(element.WorldScale());
    if (element.Get<CollisionableObject>()) slot.bezier->spline.As<Spline>()->distanceToSurface = size.y / 2;

    const int segments = SegmentsFor(slot);
    if (element.Get<Collider>()) {
        ReplaceColliders(element, StripAlong(element, slot, size, CeilToInt(segments * COLLIDER_SEGMENT_FACTOR)));
    }
    const Strip strip = StripAlong(element, slot, size, segments);
    // A middle normal that points down in the element's space means the strip's upper edge is the
    // element's lower one, so v is turned over to keep the picture upright.
    return GenerateCurvedMesh(strip.points, strip.normals, strip.normals[(segments + 1) / 2].y < 0);
}

}  // namespace

void Bend(Ref<SceneObject> go, const SplinePoint& curvePoint, const MeshPtr& duplicateMesh,
          const SpritePtr& duplicateSprite) {
    const Ref<SpriteRenderer> flatRef = go->Get<SpriteRenderer>();
    // Its memory lasts the frame, so the flat picture's settings can be read after it has made way.
    const SpriteRenderer& flat = *flatRef;
    DestroyNow(flatRef);

    const Ref<MeshRenderer> bent = go->Add<MeshRenderer>();
    // A given mesh is copied because its texture coordinates are rewritten; on that path the
    // colliders stay as they are.
    bent->mesh = duplicateMesh ? NormalizeTileUVs(duplicateMesh->Clone()) : FitToSlot(*go, curvePoint, *flat.sprite);
    bent->SetSharedMaterial(flat.SharedMaterial());

    const Ref<SpriteMeshRenderer> picture = go->Add<SpriteMeshRenderer>();
    picture->SetSprite(duplicateSprite);
    picture->SetSprite(flat.sprite);
    picture->SetColor(flat.color);
    picture->SetLayerId(flat.sortingLayer);
    picture->SetOrderInLayer(flat.sortingOrder);

    if (ElementKinds::IsPaintable(go->Get<CollisionableObject>())) {
        // The child reuses the mesh just made, whose points are already in the parent's units, so
        // it needs a scale of 1 to match the parent's size.
        Bend(go->Child(0), curvePoint, bent->mesh);
        go->Child(0)->SetLocalScale(1);
    }
}

// Needs at least two points. Column i gives vertex 2i on the lower edge and 2i + 1 on the upper,
// an order that `NormalizeTileUVs` and `BendParticles` count on.
MeshPtr GenerateCurvedMesh(std::span<const Vec2> centralPoints, std::span<const Vec2> centralPointsNormals,
                           bool flipUvs) {
    const MeshPtr mesh = std::make_shared<Mesh>();
    const int segments = static_cast<int>(centralPoints.size()) - 1;
    for (int i = 0; i <= segments; ++i) {
        for (const bool upper : {false, true}) {
            mesh->vertices.emplace_back(centralPoints[i] + centralPointsNormals[i] * (upper ? 1.f : -1.f), 0);
            mesh->uv.emplace_back(static_cast<float>(i) / segments, upper != flipUvs ? 1 : 0);
        }
    }
    // Two segments have six vertices and four triangles, from 0, 1, 2 to 3, 4, 5.
    for (int k = 0; k < 2 * segments; ++k) mesh->triangles.insert(mesh->triangles.end(), {k, k + 1, k + 2});
    return mesh;
}

std::vector<Vec2> GenerateCurvedPolygon(std::span<const Vec2> centralPoints,
                                        std::span<const Vec2> centralPointsNormals) {
    std::vector<Vec2> outline(2 * centralPoints.size());
    for (std::size_t i = 0; i < centralPoints.size(); ++i) {
        outline[i] = centralPoints[i] - centralPointsNormals[i];
        // The second edge is filled from the back, so the outline runs out along one side and
        // returns along the other: three points fill 0, 1, 2 and 5, 4, 3.
        outline[outline.size() - 1 - i] = centralPoints[i] + centralPointsNormals[i];
    }
    return outline;
}

MeshPtr NormalizeTileUVs(MeshPtr mesh) {
    std::vector<Vec2>& uvs = mesh->uv;
    // The last column's lower vertex gives the width, and the first column's upper vertex the
    // height. A tile from (0.25, 0.5) to (0.5, 1) comes to fill 0 to 1, and a v that ran from 1 to
    // 0 is turned over.
    const Vec2 first = uvs.at(0), span = Vec2(uvs.at(uvs.size() - 2).x, uvs[1].y) - first;
    for (Vec2& uv : uvs) uv = (uv - first) / span;
    return mesh;
}

void BendParticles(Ref<SceneObject> particle, Ref<MeshRenderer> filter, float scaleFactor, const Quat& rotation) {
    // With a filter, a copy is reshaped and the filter's own mesh stays unchanged. Without one,
    // the first child's mesh is used as it is, and `scaleFactor` has no effect.
    MeshPtr shape = filter ? filter->mesh->Clone() : particle->Child(0)->Get<ParticleSystem>()->mesh;
    if (filter) {
        const int lastColumn = std::max(static_cast<int>(shape->vertices.size()) / 2 - 1, 1);
        shape->uv.clear();
        for (int i = 0; Vec3 & vertex : shape->vertices) {
            vertex *= Vec3(PARTICLE_NARROWING, 1, 0) * scaleFactor;
            // Ten vertices make five columns, so vertex 7 gets (0.75, 1).
            shape->uv.emplace_back(static_cast<float>(i / 2) / lastColumn, i % 2);
            ++i;
        }
    }
    // Both children share the one mesh, so a later change to it would show in each.
    for (const int child : {1, 2}) {
        particle->Child(child)->Get<ParticleSystem>()->mesh = shape;
        particle->Child(child)->SetRotation(rotation);
    }
}

}  // namespace glint::SplineUtils
