/// Turns the map's scroll value into the depth of the camera's rig.
#pragma once

#include "engine/scene/component.h"

namespace glint {

class ScrollView;

class MapDragLinear : public Component {
public:
    static inline Ref<MapDragLinear> Instance;

    /// Invisible; only its normalised position is used.
    Ref<ScrollView> scrollRect;
    float minPos = -247.5f;
    float maxPos = 80;
    /// Canvas units of scrolling to a unit of depth.
    float scrollSpeedFactor = 8.8f;
    /// The margin at each end that only overscrolling enters: in canvas units, and as a share of the whole range.
    float elasticQuantity = 40;
    float elasticPortion = 0;
    /// The overscroll that uses up a margin.
    float elasticPower = 0.5f;
    /// How far behind the player's level the camera starts.
    float levelPositionOffset = 55;
    /// Scroll value to a notch.
    float mouseScrollWheelFactor = -1.f / 35;
    /// The camera moved noticeably in this frame.
    bool drag = false;

    static void Describe(TypeBuilder<MapDragLinear>& type);

    /// Fits the scroll view's content to the range of depths.
    void RecalculateDragValues();
    /// The share of the range of depths at which that scroll value puts the camera.
    float GetActualPosition(float scrollValue) const;
    float DepthAt(float scrollValue) const { return Lerp(minPos, maxPos, GetActualPosition(scrollValue)); }
    /// Holds until the next frame.
    void SetDepth(float z);
    void BroadcastCameraDrag();

protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnFrame() override;

private:
    void ScrollToPlayer();
    void OnUserInfoLoaded();
    bool IsScrollFree() const;
    void FollowWheel();

    /// The part of the wheel's turning that has yet to be scrolled.
    float _wheelAhead = 0;
};

}  // namespace glint
