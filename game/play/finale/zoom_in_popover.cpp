#include "play/finale/zoom_in_popover.h"

#include <algorithm>

#include "core/sound/game_sounds.h"
#include "elements/board.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/type_builder.h"

namespace glint {

void ZoomInConfig::Describe(TypeBuilder<ZoomInConfig>& type) {
    type.Field("character", &ZoomInConfig::character)
        .Field("zoomInCameraPosition", &ZoomInConfig::zoomInCameraPosition)
        .Field("zoomInMinAspectCameraPosition", &ZoomInConfig::zoomInMinAspectCameraPosition)
        .Field("zoomOutCameraPosition", &ZoomInConfig::zoomOutCameraPosition)
        .Field("rotation", &ZoomInConfig::rotation);
}

void ZoomInPopover::Describe(TypeBuilder<ZoomInPopover>& type) {
    type.Field("maxAspect", &ZoomInPopover::maxAspect)
        .Field("minAspect", &ZoomInPopover::minAspect)
        .Required("closeUpCamera", &ZoomInPopover::closeUpCamera)
        .Field("zoomInScale", &ZoomInPopover::zoomInScale)
        .Field("zoomOutScale", &ZoomInPopover::zoomOutScale)
        .Field("configs", &ZoomInPopover::configs);
}
GLINT_COMPONENT(ZoomInPopover);

void ZoomInPopover::OnStart() {
    Object()->SetLocalScale(zoomOutScale);
    Hide();
}

const ZoomInConfig* ZoomInPopover::GetConfig(Character character) const {
    const auto config = std::ranges::find(configs, character, &ZoomInConfig::character);
    return config != configs.end() ? &*config : nullptr;
}

void ZoomInPopover::ZoomIn(Character character, float time, float delay) {
    const ZoomInConfig* config = GetConfig(character);
    if (!config) return;
    Object()->SetActive(true);
    StopAllRoutines();
    closeUpCamera->Object()->SetWorldEuler(config->rotation);
    const float narrowness = InverseLerp(maxAspect, minAspect, closeUpCamera->Aspect());
    const Vec3 target = Lerp(config->zoomInCameraPosition, config->zoomInMinAspectCameraPosition, narrowness);
    StartRoutine(Move(Way::In, config->zoomOutCameraPosition, target, time, delay));
}

void ZoomInPopover::ZoomOut(Character character, float time, float delay) {
    const ZoomInConfig* config = GetConfig(character);
    if (!config) return;
    StopAllRoutines();
    closeUpCamera->Object()->SetWorldEuler(config->rotation);
    StartRoutine(Move(Way::Out, closeUpCamera->Object()->Position(), config->zoomOutCameraPosition, time, delay));
}

Routine ZoomInPopover::Move(Way way, Vec3 from, Vec3 to, float time, float delay) {
    if (delay > 0) co_await RealSeconds(delay);
    if (way == Way::In) closeUpCamera->SetEnabled(true);
    Board::PlaySound(way == Way::In ? &GameSounds::zoomIn : &GameSounds::zoomOut);

    const float fromScale = std::abs(Object()->LocalScale().x);
    const float toScale = way == Way::In ? zoomInScale : zoomOutScale;
    // The inset is drawn for the left of the screen, and mirrored for those who stand on the right.
    const Vec3 mirror{to.x > 0 ? -1 : 1, 1, 1};
    co_await TweenRealTime(time, [=, this](float t) {
        Object()->SetLocalScale(mirror * Lerp(fromScale, toScale, t));
        closeUpCamera->Object()->SetPosition(Lerp(from, to, t));
    });
    if (way == Way::Out) Hide();
}

void ZoomInPopover::Hide() {
    closeUpCamera->SetEnabled(false);
    Object()->SetActive(false);
}

}  // namespace glint
