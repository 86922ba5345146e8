/// The continue offer's carousel of 1, 3 and 5 balls. It sits on a scroll view whose content is only a handle.
#pragma once

#include <array>
#include <string>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"

namespace glint {

class CanvasGroup;
class ParticleSystem;

class BuyBallsSelector final : public Component, public DragListener {
public:
    /// Prices rise with each purchase in a level, up to this one.
    static constexpr int LAST_ATTEMPT = 6;

    Ref<CanvasGroup> snowballGroup1, snowballGroup3, snowballGroup5;
    Ref<SceneObject> fireball1, fireball3, fireball5;
    /// Over the scroll position: the middle pack's size, and its place in pack widths.
    Curve curve, positionCurve;
    /// Plays about the chosen pack.
    Ref<ParticleSystem> particles;

    static void Describe(TypeBuilder<BuyBallsSelector>& type);
    static std::string ItemId(int balls, int attempt);

    /// Of the chosen pack.
    int Balls() const { return Packs()[currentPosition].balls; }
    void SetInteractable(bool interactable);
    /// Back to the middle pack.
    void Reset();
    /// Marks the chosen pack if that store item brings a fireball.
    void SetFireballSprite(const std::string& itemId);
    /// Chooses the pack at that scroll position: 0, 0.5 or 1, from the smallest up.
    void SetPosition(float position);

private:
    struct Pack {
        int balls;
        float scrollPosition;
        Ref<CanvasGroup> group;
        Ref<SceneObject> fireball;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScrollChanged(Vec2 value);

    /// By `currentPosition`.
    std::array<Pack, 3> Packs() const;
    void EnableScrollRect() { SetInteractable(true); }
    Routine Snap(float target);
    void LightUpChosen();

    int currentPosition = 1;
    /// Which offer of this level it is.
    int attemp = 0;
    Vec3 snowball3Position;
    RoutineHandle _snap;
};

}  // namespace glint
