/*
 * Recomputes the object's turn, and for numbers and most stars its place, from its offset to the
 * camera. `OnStart` does this once and then subscribes to `CameraDrag`, so nothing runs while the
 * camera rests.
 */
#include "map/effects/gem_number_billboard.h"

#include "core/bus/messenger.h"
#include "core/config/app_config.h"
#include "engine/render/camera.h"
#include "engine/scene/type_builder.h"
#include "map/events.h"

namespace glint {

namespace {

constexpr float FAR_LEAN = 4, EXTRA_NEAR_LEAN = 12;
constexpr Vec2 NEAR_NUMBER_SHIFT{0.03f, 0.034f};
constexpr float FAR_STARS_HEIGHT = 0.978f, NEAR_STARS_RISE = 0.207f;

}  // namespace

void GemNumberBillboard::Describe(TypeBuilder<GemNumberBillboard>& type) {
    type.Field("cameraTransform", &GemNumberBillboard::cameraTransform)
        .Field("rotationOffset", &GemNumberBillboard::rotationOffset)
        .Field("rotateInX", &GemNumberBillboard::rotateInX)
        .Field("noModifyStars", &GemNumberBillboard::noModifyStars)
        .Field("maxDistanceX", &GemNumberBillboard::maxDistanceX)
        .Field("minDistanceZ", &GemNumberBillboard::minDistanceZ)
        .Field("maxDistanceZ", &GemNumberBillboard::maxDistanceZ);
}
GLINT_COMPONENT(GemNumberBillboard);

void GemNumberBillboard::OnStart() {
    // Leaving before the subscription keeps the authored pose for good.
    if (AppConfig::Instance()->Quality == QualityLevel::LOWEST) return;
    if (!cameraTransform) cameraTransform = Camera::Main()->Object();
    Messenger::AddListener(events::CameraDrag, this, &GemNumberBillboard::UpdateBillboard);
    UpdateBillboard();
}

void GemNumberBillboard::UpdateBillboard() {
    const Vec3 fromCamera = Object()->Position() - cameraTransform->Position();
    // Runs from -1 to 1: with the default 21, an object 10.5 to the left gives -0.5, and beyond 21
    // it stays at the limit.
    const float sideways = std::min(std::abs(fromCamera.x), maxDistanceX) / maxDistanceX * Sign(fromCamera.x);
    // By default 1 at depth 42 and 0 at 91; it is not clamped outside that range.
    const float nearness = 1 - (fromCamera.z - minDistanceZ) / maxDistanceZ;

    Vec3 angles = EulerAngles(LookRotation(-fromCamera));
    angles.y += rotationOffset;
    Vec3 place = Object()->LocalPosition();
    if (!rotateInX) {
        angles.x = 0;
        // At full sideways distance the lean is 16 degrees when near and 4 when far, against the
        // side's sign.
        angles.z = -sideways * (EXTRA_NEAR_LEAN * nearness + FAR_LEAN);
        // Replaces the authored x and y and keeps just the depth.
        place = {NEAR_NUMBER_SHIFT * Vec2(sideways, 1) * nearness, place.z};
    } else if (!noModifyStars) {
        // Goes from 0.978 when far to 1.185 when near.
        place.y = FAR_STARS_HEIGHT + NEAR_STARS_RISE * nearness;
    }
    Object()->SetLocalPosition(place);
    Object()->SetWorldEuler(angles);
}

}  // namespace glint
