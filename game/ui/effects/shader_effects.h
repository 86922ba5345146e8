/// Components that feed the values of an interface shader.
#pragma once

#include "engine/render/assets.h"
#include "engine/scene/component.h"

namespace glint {

class Camera;
class Canvas;

/// Shows, on its raw image, a spinning canvas smeared by its speed. The canvas is filmed by `cam`.
class RadialBlur final : public Component {
public:
    Ref<SceneObject> rotator;
    MaterialPtr material;
    /// The most blur, and the blur per degree turned in a frame.
    float maxSpeed = 0, amount = 0;
    /// By default the one on this object.
    Ref<Camera> cam;
    Ref<Canvas> uiCanvas;

    static void Describe(TypeBuilder<RadialBlur>& type);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    Routine ShowOnceFilmed();

    Quat lastRotation;
    TexturePtr renderTex;
};

/// Lets an animator drive a material's "_ClippingScale".
class CircularClipHelper final : public Component {
public:
    float clipScale = 0;
    MaterialPtr material;

    static void Describe(TypeBuilder<CircularClipHelper>& type);

private:
    void OnFrame() override;
};

/// Lets an animator drive the offset of a material's "_Clipping" texture.
class ClippingAndSaturationHelper final : public Component {
public:
    Vec2 clippingOffset;
    MaterialPtr material;

    static void Describe(TypeBuilder<ClippingAndSaturationHelper>& type);

private:
    void OnFrame() override;
};

}  // namespace glint
