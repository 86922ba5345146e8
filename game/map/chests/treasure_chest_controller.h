/// The panel on which an opened chest's rewards are shown and collected.
#pragma once

#include "core/config/config_records.h"
#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace glint {

class Animator;
class Graphic;
class Label;
class TreasureChest;

/// It shows up to three elements; any further ones, and those it has no template for, are granted unseen.
class TreasureChestController final : public Component {
public:
    static inline Ref<TreasureChestController> instance;

    /// The message and the collect button.
    Ref<SceneObject> Treasure;
    Ref<Graphic> Shine;
    Ref<Animator> ElementsAnimator;
    Ref<Label> Message;
    Template CoinsElement, FlurriksElement, SuperAimElement, UndoElement, AirDropElement, SunBlastElement,
        FireballElement, GrowingBallElement, DoubleBallElement, InfiniteLivesElement;
    Ref<SceneObject> Anim1Center, Anim2Left, Anim2Right, Anim3Left, Anim3Center, Anim3Right;
    Template ElemParticlesOff;

    /// From the tap on a chest until the panel hides.
    Ref<TreasureChest> TreasureChestOpened;

    static void Describe(TypeBuilder<TreasureChestController>& type);

    /// The elements leap out of the chest.
    void AnimElements(const std::vector<TreasureElement>& elements);
    void Show();
    /// Grants the rewards and saves; once for each `Show`.
    void Collect();
    void HideElements();
    void Hide();

    void ShowOverlay();
    void HideOverlay();
    void ShowShine();
    void HideShine();

private:
    void OnCreate() override { instance = this; }
    Template TemplateFor(const std::string& element) const;
    std::vector<Ref<SceneObject>> UsedSlots() const;
    Routine FadeShine(float from, float to);

    int numElems = 0;
    bool hasBeenCollected = false;
};

/// On the panel: lets the back key collect.
class TreasureChestUI final : public Component {
public:
    Ref<TreasureChestController> treasureChestController;

    static void Describe(TypeBuilder<TreasureChestUI>& type);

private:
    void OnFrame() override;
};

/// Bobs a reward up and down.
class TreasureChestElement final : public Component {
public:
    /// Over one bob; it multiplies the height at which the bobbing began.
    Curve PosY = Curve::Constant(1);

    static void Describe(TypeBuilder<TreasureChestElement>& type);

    Routine Animate();
};

}  // namespace glint
