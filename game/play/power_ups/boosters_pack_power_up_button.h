/// The buttons that burst into booster tiles, which fly to the cannon and turn waiting balls into booster balls.
#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/template.h"
#include "play/power_ups/power_up_button.h"

namespace glint {

class TileToBooster;

class BoostersPackPowerUpButton : public PowerUpButton {
public:
    Ref<TileToBooster> tileToBooster;
    /// By the time since the burst: a tile's outward step, in hundredths of a unit a frame.
    Curve explosionCurve;
    /// By the time since `attractionDelay`: 1 holds a tile back from its ball, 0 lets it go.
    Curve dampingCurve;
    float attractionDelay = 1;
    /// Glows when the pack opens.
    Ref<SceneObject> board;
    Template particles;
    bool blockedByTutorial = false;

    static void Describe(TypeBuilder<BoostersPackPowerUpButton>& type);

    /// A normal ball waits in the cannon.
    static bool CanBeUsed();
    /// Flies a tile of each kind from that point, for as long as there are normal balls. It costs nothing.
    void AnimateTiles(const std::vector<Booster>& boosters, const Vec3& origin);

    void Refresh() override;
    void PowerUpSelected() override;
    void Deactivate() override;

protected:
    virtual std::vector<Booster> LoadBoosterTypes() const;

private:
    void OnStart() override;
    void OnTap(const Vec3& point);
    Routine FlyTile(Booster booster, Vec3 origin, Vec2 direction, Vec3 target);
    Routine FlashBoard();

    int animationsPending = 0;
    /// It has been used, so its tutorial level no longer keeps it selected.
    bool overrideTutorial = false;
};

class FireballPowerupButton final : public BoostersPackPowerUpButton {
    std::vector<Booster> LoadBoosterTypes() const override { return {Booster::fireBall}; }
};

}  // namespace glint
