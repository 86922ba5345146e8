/*
 * Shows a character's close-up in an inset. ZoomIn and ZoomOut look up the character's config,
 * stop the running move and start a new one. Move scales the inset and slides the close-up camera,
 * in real time so that slow motion does not stretch it. Framing supplies the camera's target and
 * also sets its size. Once a zoom-out ends, the object and its camera are switched off.
 */
#include "play/finale/zoom_in_popover.h"

#include <algorithm>

#include "core/sound/game_sounds.h"
#include "elements/board.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_builder.h"
#include "tutorials/characters/character_animation_controller.h"
#include "tutorials/characters/character_staging.h"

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
    // Framing scales from this stored size; scaling the current one would compound with each zoom.
    _closeUpSize = closeUpCamera->orthographicSize;
    Object()->SetLocalScale(zoomOutScale);
    Hide();
}

// The pointer leads into configs and holds only while that vector is unchanged. When it is null,
// ZoomIn and ZoomOut do nothing.
const ZoomInConfig* ZoomInPopover::GetConfig(Character character) const {
    const auto config = std::ranges::find(configs, character, &ZoomInConfig::character);
    return config != configs.end() ? &*config : nullptr;
}

void ZoomInPopover::ZoomIn(Character character, float time, float delay) {
    const ZoomInConfig* config = GetConfig(character);
    if (!config) return;
    Object()->SetActive(true);
    // A zoom-out still running would otherwise end in Hide and switch off the inset just opened.
    StopAllRoutines();
    closeUpCamera->Object()->SetWorldEuler(config->rotation);
    StartRoutine(Move(Way::In, config->zoomOutCameraPosition, Framing(*config), time, delay));
}

Vec3 ZoomInPopover::Framing(const ZoomInConfig& config) {
    const float aspect = closeUpCamera->Aspect();
    const auto figures = Scenes::FindAll<CharacterAnimationController>();
    const auto figure = std::ranges::find(figures, config.character, &CharacterAnimationController::character);
    const Ref<CharactersResizer> stage = Scenes::FindFirst<CharactersResizer>();
    if (figure == figures.end() || !stage) {
        closeUpCamera->orthographicSize = _closeUpSize;
        // The factor is 0 at maxAspect and 1 at minAspect: with limits of 0.75 and 0.45, an aspect
        // of 0.6 lies midway.
        return Lerp(config.zoomInCameraPosition, config.zoomInMinAspectCameraPosition,
                    InverseLerp(maxAspect, minAspect, aspect));
    }
    // Framed as on the widest screens, wherever the figure now stands and however large: the camera follows it, and
    // sees as much more around it as it is drawn larger. The ring stands in the picture's corner, which on a narrower
    // screen lies that much nearer the middle, and so does the figure within the picture.
    const CharactersResizer::Staging staging = stage->StagingOf(*(*figure)->Object());
    closeUpCamera->orthographicSize = _closeUpSize * staging.scale;
    Vec3 target(staging.To(Vec2(config.zoomInCameraPosition)), config.zoomInCameraPosition.z);
    // This is the half width lost against the widest screen: a size of 2 at 0.5 instead of 0.75
    // loses 0.5. The camera moves that far outwards, from 3 to 3.5 or from -3 to -3.5. Wider
    // screens add nothing.
    const float nearer = closeUpCamera->orthographicSize * std::max(0.f, maxAspect - aspect);
    target.x += target.x > 0 ? nearer : -nearer;
    return target;
}

void ZoomInPopover::ZoomOut(Character character, float time, float delay) {
    const ZoomInConfig* config = GetConfig(character);
    if (!config) return;
    StopAllRoutines();
    closeUpCamera->Object()->SetWorldEuler(config->rotation);
    // Starts wherever the camera now is, so that a zoom-in cut short turns back without a jump.
    StartRoutine(Move(Way::Out, closeUpCamera->Object()->Position(), config->zoomOutCameraPosition, time, delay));
}

Routine ZoomInPopover::Move(Way way, Vec3 from, Vec3 to, float time, float delay) {
    if (delay > 0) co_await RealSeconds(delay);
    if (way == Way::In) closeUpCamera->SetEnabled(true);
    Board::PlaySound(way == Way::In ? &GameSounds::zoomIn : &GameSounds::zoomOut);

    // Mirroring leaves x negative, and only its size counts for the tween.
    const float fromScale = std::abs(Object()->LocalScale().x);
    const float toScale = way == Way::In ? zoomInScale : zoomOutScale;
    // The inset is drawn for the left of the screen, and mirrored for those who stand on the right.
    const Vec3 mirror{to.x > 0 ? -1 : 1, 1, 1};
    // The mirroring goes by the target alone, so a character's in and out positions need to lie on
    // the same side of x = 0, or the inset would flip between the two moves.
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
