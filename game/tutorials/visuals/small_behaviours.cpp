/*
 * Independent components that share no state with one another. Some act once as they start, some
 * each frame or physics step, and others on a message or a call from outside.
 */
#include "tutorials/visuals/small_behaviours.h"

#include "core/bus/messenger.h"
#include "engine/render/camera.h"
#include "engine/render/properties.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/widget.h"
#include "flight/events.h"
#include "play/events.h"

namespace glint {

GLINT_COMPONENT(RotateByDrag);

void RotateByDrag::OnStart() {
    Messenger::AddListener(events::FingerMoved, this, [this](const Vec3& drag) {
        // Only the drag's x counts, and it is subtracted: an x of 10 lowers the y angle by 10
        // degrees.
        Object()->SetWorldEuler(Object()->LocalEuler() - Vec3(0, drag.x, 0));
    });
}

void SelfDisable::Describe(TypeBuilder<SelfDisable>& type) { type.Field("timeToDie", &SelfDisable::timeToDie); }
GLINT_COMPONENT(SelfDisable);

// Taken anew at each activation, so an object switched on again gets its full time.
void SelfDisable::OnEnable() { startTime = Time::PreciseReal(); }

void SelfDisable::OnFrame() {
    if (Time::PreciseReal() - startTime > timeToDie) Object()->SetActive(false);
}

void SimpleRotation::Describe(TypeBuilder<SimpleRotation>& type) { type.Field("speed", &SimpleRotation::speed); }
GLINT_COMPONENT(SimpleRotation);

void SimpleRotation::OnFrame() {
    // Multiplying on the right turns about the object's own axis. Normalizing keeps rounding
    // errors from building up over many frames.
    Object()->SetLocalRotation(glm::normalize(Object()->LocalRotation() * Euler(0, 0, speed * Time::Delta())));
}

GLINT_COMPONENT(SortingLayerExposed);

void BoxSimulatedCollider::Describe(TypeBuilder<BoxSimulatedCollider>& type) {
    type.Required("reference", &BoxSimulatedCollider::reference)
        .Field("applyRotation", &BoxSimulatedCollider::applyRotation);
}
GLINT_COMPONENT(BoxSimulatedCollider);

void BoxSimulatedCollider::OnStart() {
    Messenger::AddListener(events::GameWon, this, [this] { Object()->SetActive(false); });
}

void BoxSimulatedCollider::OnPhysicsStep() {
    Object()->SetPosition(reference->Position());
    // A reference pitched to 30 degrees gives a roll of -30; the other two angles are held at 0.
    if (applyRotation) Object()->SetWorldEuler({0, 0, -reference->WorldEuler().x});
}

GLINT_COMPONENT(CameraTransformationMatrices);

void CameraTransformationMatrices::OnCreate() {
    const Ref<Camera> camera = Get<Camera>();
    // The properties are global, so with several such cameras each has to write its own matrices
    // just before it culls.
    camera->AddBeforeCulling(this, [camera] {
        PropertyBlock::Globals().SetMatrix("_Camera2World", camera->CameraToWorld());
        PropertyBlock::Globals().SetMatrix("_World2Camera", camera->WorldToCamera());
    });
}

void CanvasMeshResizer::Describe(TypeBuilder<CanvasMeshResizer>& type) {
    type.Field("heightAtCorrectSize", &CanvasMeshResizer::heightAtCorrectSize);
}
GLINT_COMPONENT(CanvasMeshResizer);

void CanvasMeshResizer::OnStart() {
    const Ref<SceneObject> figure = Object()->Child(0);
    // The x scale stands for all axes, so the figure ends up scaled uniformly. With a rectangle
    // 300 high, a heightAtCorrectSize of 200 and a scale of 2, the result is 3. It is worked out
    // once, so later changes of size have no effect, and heightAtCorrectSize must not be 0.
    figure->SetLocalScale(Get<Widget>()->Size().y / heightAtCorrectSize * figure->LocalScale().x);
}

void ChangeFootTrail::Describe(TypeBuilder<ChangeFootTrail>& type) {
    type.Required("leftFoot", &ChangeFootTrail::leftFoot)
        .Required("rightFoot", &ChangeFootTrail::rightFoot)
        .Method("ChangeFoot", &ChangeFootTrail::ChangeFoot);
}
GLINT_COMPONENT(ChangeFootTrail);

void ChangeFootTrail::ChangeFoot(int foot) {
    leftFoot->SetActive(foot == 1);
    rightFoot->SetActive(foot == 0);
}

}  // namespace glint
