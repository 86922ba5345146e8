/// A carousel of three ball pictures that is turned by swiping. The continue offer itself asks `BuyBallsSelector`.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"

namespace glint {

struct Gesture;

class SelectBallsContainer final : public Component, public PointerListener {
public:
    Ref<SceneObject> ball1, ball3, ball5;
    bool Interactable = true;
    /// A swipe counts only so many milliseconds after a press on the carousel.
    float maxtime = 400;

    static void Describe(TypeBuilder<SelectBallsContainer>& type);

    /// 0 brings the five balls to the middle, 1 the three and 2 the single one.
    void SetPosition(int position);
    void Reset();

private:
    void OnStart() override;
    void OnDisable() override { animating = false; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnSwipe(const Gesture& swipe);

    void LayOutPlaces();
    Routine Turn();
    Routine MoveBall(Ref<SceneObject> ball, int place);

    int currentPosition = 1;
    float beganTime = -INFINITY;
    bool animating = false;
    float _width = 0;
    Vec3 _middle;
    /// From left to right; the outermost are off to the sides.
    std::array<Vec3, 5> _places;
};

}  // namespace glint
