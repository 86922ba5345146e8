/// Whatever the player can tap on the map, and how a tap chooses among them.
#pragma once

#include "engine/physics/picking.h"
#include "engine/scene/component.h"

namespace glint {

class SplineBase;
class SplineTrail;

/// Its object needs a pick volume.
class MapButton : public Component, public PressListener {
public:
    /// What is sized by its distance from the camera grows from nothing to `FOCUS_SCALE` between these two.
    static constexpr float MAX_DISTANCE = 110, MIN_DISTANCE = 100;
    static constexpr float MAX_FOCUS_SCALE = 1.2f, MIN_FOCUS_SCALE = 0.7f;
    static constexpr float FOCUS_SCALE = (MAX_FOCUS_SCALE + MIN_FOCUS_SCALE) / 2;
    /// Over this much before the place near the camera where it is taken away, a button fades out with all on it:
    /// what stands tall on it is still in view there, and at 4:3 the button itself is.
    static constexpr float FADE_DEPTH = 4;

    bool interactable = false;

    static void Describe(TypeBuilder<MapButton>& type);

    /// Whether a tap at that pixel gets through to the map at all.
    static bool TakesTapAt(Vec2 pixel);
    /// Of the interactable buttons under the pixel, the one whose anchor is nearest to it; or none.
    static Ref<MapButton> NearestTo(Vec2 pixel);
    /// In pixels.
    Vec2 Anchor() const;
    /// How opaque a button that is taken away `near` ahead of the camera is drawn at `ahead`: 0 there, 1 from
    /// `FADE_DEPTH` further on.
    static float OpacityNear(float near, float ahead);

    /// Whether the click was taken. Overrides ask this one first.
    virtual bool OnClick(bool ignoreBlock);

protected:
    void OnStart() override;
    /// Never at `LOWEST` quality.
    virtual void OnMapDragged() {}

    static bool IsLowestQuality();
    float ScaleByCameraDistance() const;

private:
    void OnPress() override;
    void OnReleaseOver() override;

    double timeStamp = 0;
};

/// A button on a node, which grows as the road's ribbon passes it and carries the markers.
class ResizableMapButton : public MapButton {
public:
    Ref<SplineBase> path;
    float distance = 0;
    /// Faces the way the camera's rig does. Its first child holds the markers.
    Ref<SceneObject> pivot;

    static void Describe(TypeBuilder<ResizableMapButton>& type);

    Ref<SceneObject> MarkerHolder() const { return pivot->Child(0); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnMapDragged() override { UpdateTransform(); }
    virtual void UpdateTransform();
    void Resize(float factor);
    void FaceCamera();

private:
    void FindTrail();

    Ref<SplineTrail> trail;
    Vec3 _defaultScale{1};
};

}  // namespace glint
