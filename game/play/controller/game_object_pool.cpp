/*
 * Lends out copies of one prefab and knows a returned one by its being inactive, so no call hands
 * a copy back. `Init` must come first: it makes the parent under which `Grow` puts each copy.
 * `Take` prefers a free copy to a new one, and `Cull` gives up at most one a call.
 */
#include "play/controller/game_object_pool.h"

#include <algorithm>

#include "engine/scene/type_builder.h"

namespace glint {

namespace {

bool IsFree(Ref<SceneObject> copy) { return copy && !copy->IsSelfActive(); }

}  // namespace

void GameObjectPool::Describe(TypeBuilder<GameObjectPool>& type) {
    type.Required("prefab", &GameObjectPool::prefab)
        .Field("startNumber", &GameObjectPool::startNumber)
        .Field("enableCull", &GameObjectPool::enableCull);
}

void GameObjectPool::Init() {
    parent = SceneObject::Create(prefab.Prototype()->Name() + "_Pool");
    for (int i = 0; i < startNumber; ++i) Grow()->SetActive(false);
}

Ref<SceneObject> GameObjectPool::Take() {
    const auto free = std::ranges::find_if(pool, IsFree);
    const Ref<SceneObject> copy = free != pool.end() ? *free : Grow();
    copy->SetActive(true);
    return copy;
}

void GameObjectPool::Cull() {
    if (!enableCull) return;
    // A copy that was lent to an element dies with it.
    std::erase(pool, nullptr);
    // With a `startNumber` of 25 and 27 copies, two calls that each find a free copy bring the
    // pool back to 25.
    if (std::ssize(pool) <= startNumber) return;
    if (const auto free = std::ranges::find_if(pool, IsFree); free != pool.end()) {
        Destroy(*free);
        pool.erase(free);
    }
}

Ref<SceneObject> GameObjectPool::Grow() { return pool.emplace_back(Instantiate(prefab, parent)); }

}  // namespace glint
