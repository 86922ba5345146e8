/// The sun blast's bomb: the player drags it over the board, and taps it to set it off.
#pragma once

#include "engine/physics/picking.h"
#include "play/boosters/bomb.h"

namespace glint {

class MaskedBackground;

class DraggableBomb final : public Bomb, public PressListener {
public:
    /// The spotlight that follows it.
    Ref<MaskedBackground> maskedBackground;
    bool enableDrag = true;
    bool enableExplode = true;
    /// The player has set it off.
    bool exploding = false;

    /// Keeps its whole area on the board.
    void MoveToPos(const Vec3& point);
    /// Goes exactly there.
    void MoveBombOnDemand(const Vec3& point);
    void EnableDrag(bool enable) { enableDrag = enable; }
    void EnableExplode(bool enable) { enableExplode = enable; }

private:
    void OnStart() override;
    void OnPress() override;
    void OnReleaseOver() override;
    void OnBombMoved(const Vec3& point);
    void OnTap(const Vec3& point);
    void OnFingerUp();

    bool drag = false;
    bool mouseDown = false;
    /// The real time of the press.
    double timeStamp = 0;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

}  // namespace glint
