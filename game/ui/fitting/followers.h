/// Components that keep their object with something else, frame after frame.
#pragma once

#include <string>

#include "engine/widgets/widget.h"

namespace glint {

class Camera;
class Slider;

class CopyMainCameraSize final : public Component {
    void OnCreate() override;
    void OnFrame() override;

    Ref<Camera> myCamera;
};

/// Stays at the main camera, from scene to scene.
class FollowMainCamera final : public Component {
    void OnStart() override;
    void OnFrame() override;

    Ref<Camera> mainCamera;
};

/// Stands at the point of the board that is seen behind its parent.
class ParentUIToMainCamera final : public Component {
    void OnStart() override;
    void OnFrame() override;

    Ref<SceneObject> parent;
};

/// Keeps a widget that is anchored at the canvas's bottom left over an object of the world.
class AnchorImagePosToObject final : public Component {
public:
    Ref<SceneObject> anchor;
    /// Takes the canvas to be 16:9 whatever it is.
    bool undoTutorial = false;

    static void Describe(TypeBuilder<AnchorImagePosToObject>& type);

private:
    void OnFrame() override;
};

/// Lays a widget that is anchored at the canvas's bottom left over another.
class SetPosAndScaleUIByReferenceRect final : public Component {
public:
    Ref<Widget> referenceRect;

    static void Describe(TypeBuilder<SetPosAndScaleUIByReferenceRect>& type);

private:
    void OnFrame() override;
};

/// The same for a widget found by its tag, whose scale it also takes.
class SetPosAndScaleUIByTagRect final : public Component {
public:
    std::string tagName;

    static void Describe(TypeBuilder<SetPosAndScaleUIByTagRect>& type);

    Ref<Widget> ReferenceRect() const { return referenceRect; }

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Widget> referenceRect;
};

/// Slides from its own anchors to those of `maxPos` as the slider fills.
class MoveWithSlider final : public Component {
public:
    Ref<Slider> slider;
    Ref<Widget> maxPos;

    static void Describe(TypeBuilder<MoveWithSlider>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Vec2 minAnchorMin, minAnchorMax, maxAnchorMin, maxAnchorMax;
};

}  // namespace glint
