/// A loose body that shatters at a ball's touch, which loses the level.
#pragma once

#include "elements/bodies/physics_object.h"
#include "engine/scene/template.h"

namespace glint {

struct FragileObjectMemento : PhysicsObjectMemento {
    int hits = 0;
};

class FragileObject final : public PhysicsObject {
public:
    int hits = 1;
    std::vector<Template> breakPieces;

    static void Describe(TypeBuilder<FragileObject>& type);

    void Push(Vec2 forceToApply, Vec2 contactPoint) override;
    void Die() override;
    void OnSaveToMemento(Ref<Caretaker> caretaker) override;
    void RestoreFromMemento(const Memento& memento) override;
    void OnContactEnter(const Contact& contact) override;
};

}  // namespace glint
