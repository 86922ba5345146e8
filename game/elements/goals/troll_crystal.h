/// A crystal that lights up at its first hit and flickers a warning from its second.
#pragma once

#include "elements/base/illuminable_object.h"

namespace glint {

struct TrollCrystalMemento : CollisionableObjectMemento {
    int hits = 0;
};

class TrollCrystal final : public ImmortalObject {
public:
    static constexpr float floorHeight = 4.9f;

    std::vector<SpritePtr> stateSprites;
    /// The least time between two hits that count.
    float minimunHitTime = 1;

    static void Describe(TypeBuilder<TrollCrystal>& type);

    /// 0 is dark, 1 lit and 2 in danger. Those who hear "ObjectHit" still see the count from before that hit.
    int GetActualHits() const { return _hits; }

    void Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) override;
    void OnSaveToMemento(Ref<Caretaker> caretaker) override;
    void RestoreFromMemento(const Memento& memento) override;
    bool HasChangedSince(const Memento& memento) const override;

private:
    void GetHit() override;
    void ShowState(float normalizedTime) const;

    float lastHitTime = -INFINITY;
    int _hits = 0;
};

}  // namespace glint
