#include "tutorials/presentation/presentation_camera_util.h"

#include "core/levels/level.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/type_builder.h"

namespace glint {

namespace {

constexpr float NARROW_ASPECT = 4.f / 3, WIDE_ASPECT = 16.f / 9;
constexpr float NARROW_TOLERANCE = 0.1f;
constexpr float MUSKEL_DELAY = 1;
/// How far the paint intro's framing moves right at 4:3 and narrower, where Muskel and Harrowin stand nearer the
/// board's post and Harrowin still waits out of sight; none at 16:9 and wider.
constexpr float MUSKEL_NARROW_SHIFT = 1.4f;

}  // namespace

void PresentationCameraUtil::Describe(TypeBuilder<PresentationCameraUtil>& type) {
    using Self = PresentationCameraUtil;
    type.Field("posYFix", &Self::posYFix)
        .Field("animationCurve", &Self::animationCurve)
        .Field("animationDuration", &Self::animationDuration)
        .Field("pumboDuration", &Self::pumboDuration)
        .Field("pumboZoomInPos", &Self::pumboZoomInPos)
        .Field("pumboZoomInSize", &Self::pumboZoomInSize)
        .Field("vessaDuration", &Self::vessaDuration)
        .Field("vessaZoomInPos", &Self::vessaZoomInPos)
        .Field("vessaZoomInSize", &Self::vessaZoomInSize)
        .Field("muskelDuration", &Self::muskelDuration)
        .Field("muskelZoomInPos", &Self::muskelZoomInPos)
        .Field("muskelZoomInSize", &Self::muskelZoomInSize);
}
GLINT_COMPONENT(PresentationCameraUtil);

void PresentationCameraUtil::OnCreate() { myCamera = Get<Camera>(); }

void PresentationCameraUtil::MoveCamera(Zoom zoom) { StartRoutine(Move(zoom)); }

void PresentationCameraUtil::RestoreCamera() {
    if (!cameraMoved && !cameraZoomedIn) return;
    StopAllRoutines();
    StartRoutine(Restore());
}

Routine PresentationCameraUtil::Move(Zoom zoom) {
    co_await NextFrame();
    if (zoom == Zoom::None) co_return Shift();
    if (zoom == Zoom::Muskel) co_await Seconds(MUSKEL_DELAY);

    const Framing target = FramingOf(zoom);
    posPreZoom = Object()->LocalPosition();
    sizePreZoom = myCamera->orthographicSize;
    animationDuration = target.duration;
    cameraZoomedIn = true;
    co_await Tween(animationDuration,
                   [this, target](float t) { BlendTowards(target.position, target.size, animationCurve.Evaluate(t)); });
    BlendTowards(target.position, target.size, 1);
}

void PresentationCameraUtil::Shift() {
    const float aspect = Camera::Main()->Aspect();
    if (std::abs(aspect - NARROW_ASPECT) <= NARROW_TOLERANCE) return;
    posYBackup = Object()->LocalPosition().y;
    Object()->SetLocalPosition(Object()->LocalPosition() - Vec3(0, aspect * posYFix / WIDE_ASPECT, 0));
    cameraMoved = true;
}

PresentationCameraUtil::Framing PresentationCameraUtil::FramingOf(Zoom zoom) const {
    // A close-up keeps its size on every screen, and so shows less at the sides of a narrower one: the paint intro's
    // moves towards the side where its characters stand, the further the narrower the screen. The others' characters
    // stand whole in theirs on every screen.
    if (zoom == Zoom::PumboSummer) return {pumboZoomInPos, pumboZoomInSize, pumboDuration};
    if (zoom == Zoom::Flurriks) return {vessaZoomInPos, vessaZoomInSize, vessaDuration};
    const float narrowness = InverseLerp(WIDE_ASPECT, NARROW_ASPECT, myCamera->Aspect());
    return {muskelZoomInPos + Vec3(MUSKEL_NARROW_SHIFT * narrowness, 0, 0), muskelZoomInSize, muskelDuration};
}

Routine PresentationCameraUtil::Restore() {
    if (Level::Instance()->SelectedLevel().type == LevelType::PAINT) animationDuration /= 2;

    const Vec3 from = Object()->LocalPosition();
    const float size = myCamera->orthographicSize;
    if (cameraMoved) {
        const Vec3 to{from.x, posYBackup, from.z};
        co_await Tween(animationDuration, [this, from, to](float t) {
            Object()->SetLocalPosition(Lerp(from, to, animationCurve.Evaluate(t)));
        });
        Object()->SetLocalPosition(to);
    } else {
        co_await Tween(animationDuration,
                       [this, from, size](float t) { BlendTowards(from, size, animationCurve.Evaluate(1 - t)); });
        BlendTowards(from, size, 0);
    }
    cameraMoved = cameraZoomedIn = false;
}

void PresentationCameraUtil::BlendTowards(const Vec3& position, float size, float amount) {
    Object()->SetLocalPosition(Lerp(posPreZoom, position, amount));
    myCamera->orthographicSize = Lerp(sizePreZoom, size, amount);
}

}  // namespace glint
