/// Small components that keep an interface picture fading, glowing, turning or twinkling.
#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/render/assets.h"
#include "engine/scene/component.h"

namespace glint {

class Image;

/// Fades its image in whenever it is enabled.
class AnimatedAlpha final : public Component {
public:
    float animationTime = 0;

    static void Describe(TypeBuilder<AnimatedAlpha>& type);

private:
    void OnEnable() override;
};

/// Runs the alpha of white images through a curve, over and over.
class GlowAlpha final : public Component {
public:
    Curve curve;
    float duration = 1;
    std::vector<Ref<Image>> images;

    static void Describe(TypeBuilder<GlowAlpha>& type);

private:
    void OnFrame() override;

    float _elapsed = 0;
};

class RotateUIImage final : public Component {
public:
    /// Degrees a second.
    float angle = -1;

    static void Describe(TypeBuilder<RotateUIImage>& type);

private:
    void OnFrame() override;
};

/// At quality `HIGH`, makes one of its elements glint now and then.
class RandomShine final : public Component {
public:
    std::vector<Ref<SceneObject>> shiningElements;
    SpritePtr shineSprite;
    /// A glint's scale over its life.
    Curve sizeCurve;
    /// Turns a second.
    float rotationSpeed = 0;
    /// The chance of a glint in each frame.
    float frequency = 0.01f;
    bool shineFromStart = false;

    static void Describe(TypeBuilder<RandomShine>& type);

    /// Lets each element glint in turn, and then goes on at random.
    void StartShine();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    Routine ShineInTurn();
    Routine Shine(Ref<SceneObject> shine);

    std::vector<Ref<SceneObject>> _shines;
    bool _shining = false;
    /// When the last glint ended.
    float _timestamp = 0;
};

}  // namespace glint
