/// The white flash with which an element appears, on a pooled object that `CollisionableObject::Respawn` dresses.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class Renderer;

class RespawnSprite final : public Component {
public:
    int sortingOrder = 1;

    static void Describe(TypeBuilder<RespawnSprite>& type);

    /// Holds, fades, and then goes back under `pool`, blank and inactive; without a pool it is destroyed.
    void Respawn(float waitTime, float fadeTime, Ref<SceneObject> pool);

    /// A flash that its element cuts short must not come back with it.
    void OnDisable() override;

private:
    Routine Flash(float waitTime, float fadeTime);

    Ref<SceneObject> pool;
    Ref<Renderer> respawnRenderer;
};

/// Strips an object that `CollisionableObject::Overlay` has dressed and puts it back under its pool, or destroys it.
void ReturnOverlay(Ref<SceneObject> overlay, Ref<SceneObject> pool);

}  // namespace glint
