/// Components that each do one small visual job.
#pragma once

#include "engine/scene/component.h"

namespace glint {

/// Spins about the upright axis as a finger is dragged.
class RotateByDrag final : public Component {
    void OnStart() override;
};

/// Switches its object off a while of real time after each activation.
class SelfDisable final : public Component {
public:
    float timeToDie = 0;

    static void Describe(TypeBuilder<SelfDisable>& type);

private:
    void OnEnable() override;
    void OnFrame() override;

    double startTime = 0;
};

class SimpleRotation final : public Component {
public:
    /// Degrees a second about its own z axis.
    float speed = 1;

    static void Describe(TypeBuilder<SimpleRotation>& type);

private:
    void OnFrame() override;
};

class SortingLayerExposed final : public Component {};

/// Keeps a collider with something animated, until the level is won.
class BoxSimulatedCollider final : public Component {
public:
    Ref<SceneObject> reference;
    /// Rolls as the reference pitches.
    bool applyRotation = false;

    static void Describe(TypeBuilder<BoxSimulatedCollider>& type);

private:
    void OnStart() override;
    void OnPhysicsStep() override;
};

/// Tells every shader where its object's camera is.
class CameraTransformationMatrices final : public Component {
    void OnCreate() override;
};

/// Scales its first child with the height of its own rectangle.
class CanvasMeshResizer final : public Component {
public:
    float heightAtCorrectSize = 1;

    static void Describe(TypeBuilder<CanvasMeshResizer>& type);

private:
    void OnStart() override;
};

class ChangeFootTrail final : public Component {
public:
    Ref<SceneObject> leftFoot, rightFoot;

    static void Describe(TypeBuilder<ChangeFootTrail>& type);

    /// 1 is the left, 0 the right, and anything else neither.
    void ChangeFoot(int foot);
};

}  // namespace glint
