// An element's picture, which is a flat sprite or a bent tile.
#include "elements/base/collisionable_object.h"
#include "elements/base/sprite_mesh_renderer.h"
#include "elements/board.h"
#include "elements/covers/cover.h"
#include "elements/effects/respawn_sprite.h"
#include "engine/host/log.h"
#include "engine/physics/joint.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "flight/curves/spline_utils.h"

namespace glint {

// A renderer that is already set is kept, whether it came from the described field or from a moved
// picture. The typed references are worked out anew on each call, and at most one of them is set:
// that is how the other methods tell a flat sprite from a bent tile.
void CollisionableObject::InitializeRenderers() {
    if (!_renderer) _renderer = Get<Renderer>();
    _spriteRenderer = _renderer.As<SpriteRenderer>();
    _spriteMeshRenderer = _renderer.As<MeshRenderer>() ? _renderer->Get<SpriteMeshRenderer>() : nullptr;
}

void CollisionableObject::SetRenderers() {
    if (!joint) joint = Get<Joint>();
    if (!joint) return;
    InitializeRenderers();

    // The holder takes the element's place under the same parent and with the same local pose, so
    // the picture shows where it was. The element itself becomes the holder's child only at the
    // end.
    const Ref<SceneObject> holder = SceneObject::Create("JointedParent", Object()->Parent());
    holder->SetLayer(Object()->Layer());
    holder->SetLocalPosition(Object()->LocalPosition());
    holder->SetLocalRotation(Object()->LocalRotation());
    holder->SetLocalScale(Object()->LocalScale());
    if (!_spriteRenderer && !_spriteMeshRenderer) {
        Log::Error("No renderer found");
    } else if (_renderer->Object() == Object()) {
        MovePictureTo(*holder);
    }
    Object()->SetParent(holder);
}

void CollisionableObject::MovePictureTo(SceneObject& holder) {
    Ref<Renderer> moved;
    if (_spriteRenderer) {
        const Ref<SpriteRenderer> flat = holder.Add<SpriteRenderer>();
        flat->CopyDeclaredFields(*_spriteRenderer);
        moved = flat;
    } else {
        const Ref<MeshRenderer> bent = holder.Add<MeshRenderer>();
        // The mesh is cloned, so the new picture does not depend on the one that is removed below.
        bent->mesh = _renderer.As<MeshRenderer>()->mesh->Clone();
        holder.Add<SpriteMeshRenderer>()->TakeOver(*_spriteMeshRenderer);
        moved = bent;
    }
    moved->materials = _renderer->materials;
    moved->sortingLayer = _renderer->sortingLayer;
    moved->sortingOrder = _renderer->sortingOrder;
    // The old picture may go only now, after its sprite or mesh, materials and sorting have been
    // copied. The typed references must then be found again, or `ShowSprite` would go on
    // addressing the removed renderer.
    RemovePicture(*Object());
    _renderer = moved;
    InitializeRenderers();
}

Ref<SceneObject> CollisionableObject::LookRoot() const { return _renderer ? _renderer->Object() : Object(); }

SpritePtr CollisionableObject::ShownSprite() const {
    if (_spriteRenderer) return _spriteRenderer->sprite;
    return _spriteMeshRenderer ? _spriteMeshRenderer->sprite() : nullptr;
}

void CollisionableObject::ShowSprite(const SpritePtr& sprite) {
    if (sprite && _spriteRenderer) _spriteRenderer->sprite = sprite;
    if (_spriteMeshRenderer) _spriteMeshRenderer->SetSprite(sprite);
}

// Puts the other renderer one step above the element in the same layer: over an element of order 4
// it gets 5. Without a renderer of its own the element leaves the other as it is.
void CollisionableObject::DrawAbove(Renderer& other) {
    const Ref<Renderer> own = _renderer ? _renderer : Get<Renderer>();
    if (!own) return;
    other.sortingLayer = own->sortingLayer;
    other.sortingOrder = own->sortingOrder + 1;
}

void CollisionableObject::Overlay(Ref<SceneObject> blank, const SpritePtr& sprite) {
    blank->SetParent(Object(), Keep::Local);
    blank->SetLocalPosition({});
    blank->SetLocalRotation({});
    blank->SetLocalScale(1);
    blank->GetOrAdd<SpriteRenderer>()->sprite = sprite;

    const Ref<MeshRenderer> bent = _renderer.As<MeshRenderer>();
    // Only a brick with a mesh and a slot on a curve bends its overlay. The sprite has to be set
    // before this, and anything else keeps the flat one.
    if (IsBrick() && bent && PiecePoint()) SplineUtils::Bend(blank, *PiecePoint(), bent->mesh, ShownSprite());
    DrawAbove(*blank->Get<Renderer>());
}

void CollisionableObject::Respawn(float waitTime, float time) {
    if (!respawnSprite || !Object()->IsActive()) return;
    const Ref<SceneObject> flash = Board::Spawn(Board::RespawnTemplate(), Object()->Position());
    if (!flash) return;
    // The parent is read before `Overlay`, which hangs the flash under the element; afterwards the
    // way back to the pool would be lost.
    const Ref<SceneObject> pool = flash->Parent();
    Overlay(flash, respawnSprite);
    flash->Get<RespawnSprite>()->Respawn(waitTime, time, pool);
}

void CollisionableObject::SaveLook(CollisionableObjectMemento& memento) const {
    memento.isCovered = IsCovered();
    if (!_renderer) return;
    memento.defaultSprite = ShownSprite();
    memento.defaultColor = TintOf(*_renderer);
    if (_spriteMeshRenderer) memento.defaultTexture = _renderer->SharedMaterial()->GetTexture("_Diffuse");
}

// Removes a cover that was put on after the snapshot, then puts the picture back. The saved
// texture is used only when no sprite was saved, which is the case of a bent tile that shows a
// bare texture.
void CollisionableObject::RestoreLook(const CollisionableObjectMemento& memento) {
    // A broken cover stays: an older snapshot may yet bring it back.
    if (!memento.isCovered && cover && cover->Object()->IsSelfActive()) DeleteCover();
    if (!_renderer) return;
    ShowSprite(memento.defaultSprite);
    SetTint(*_renderer, memento.defaultColor);
    if (!memento.defaultSprite && memento.defaultTexture) {
        _renderer->OwnMaterial()->SetTexture("_Diffuse", memento.defaultTexture);
    }
}

// After `SetRenderers` the picture sits on the parent holder, which switching the element alone
// would leave visible. Where there is no holder, both calls reach the same object and the second
// changes nothing.
void CollisionableObject::SetStanding(bool standing) {
    Object()->SetActive(standing);
    LookRoot()->SetActive(standing);
}

}  // namespace glint
