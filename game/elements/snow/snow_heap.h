/// A heap of snow that shrinks with every hit until the last one scatters it.
#pragma once

#include "elements/base/mortal_object.h"

namespace glint {

struct SnowHeapMemento : MortalObjectMemento {
    Vec3 scale;
};

class SnowHeap final : public MortalObject {
public:
    /// The hits it takes.
    int resistance = 1;
    float scaleReduction = 0.5f;

    static void Describe(TypeBuilder<SnowHeap>& type);

    int GetLives() const override { return resistance; }
    void OnSaveToMemento(Ref<Caretaker> caretaker) override;
    void RestoreFromMemento(const Memento& memento) override;
    bool HasChangedSince(const Memento& memento) const override;

private:
    void GetHit() override;
};

}  // namespace glint
