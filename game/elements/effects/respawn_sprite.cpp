/*
 * Runs a flash from start to return. Respawn notes the pool and the renderer and starts Flash,
 * which holds, fades, and hands the object to ReturnOverlay. If the object is disabled after
 * Respawn has found its renderer, OnDisable destroys it instead of leaving it for reuse.
 */
#include "elements/effects/respawn_sprite.h"

#include "elements/base/sprite_mesh_renderer.h"
#include "engine/animation/tween.h"
#include "engine/render/renderer.h"
#include "engine/scene/type_builder.h"

namespace glint {

// An overlay that is already gone is ignored, so callers need not check.
void ReturnOverlay(Ref<SceneObject> overlay, Ref<SceneObject> pool) {
    if (!overlay) return;
    RemovePicture(*overlay);
    overlay->SetActive(false);
    if (!pool) return Destroy(overlay);
    overlay->SetParent(pool, Keep::Local);
}

void RespawnSprite::Describe(TypeBuilder<RespawnSprite>& type) {
    type.Field("sortingOrder", &RespawnSprite::sortingOrder);
}
GLINT_COMPONENT(RespawnSprite);

void RespawnSprite::Respawn(float waitTime, float fadeTime, Ref<SceneObject> homePool) {
    // Stored before the routine starts, because Flash reads it when the fade is over.
    pool = homePool;
    respawnRenderer = Get<Renderer>();
    respawnRenderer->sortingOrder = sortingOrder;
    StartRoutine(Flash(waitTime, fadeTime));
}

Routine RespawnSprite::Flash(float waitTime, float fadeTime) {
    SetTint(*respawnRenderer, Color::White());
    co_await Seconds(waitTime);
    // The seconds that are left serve as the alpha, so a short fade starts half transparent.
    co_await Tween(fadeTime, [this, fadeTime](float t) { SetOpacity(*respawnRenderer, fadeTime * (1 - t)); });
    ReturnOverlay(Object(), pool);
}

void RespawnSprite::OnDisable() {
    // Until Respawn has run there is no renderer and nothing to cut short, so an object that is
    // merely switched off survives.
    if (!respawnRenderer) return;
    respawnRenderer->SetEnabled(false);
    Destroy(Object());
}

}  // namespace glint
