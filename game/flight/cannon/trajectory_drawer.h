/// The aim line: dashes along the predicted path of the next shot, and a ring where it will hit.
#pragma once

#include <string_view>
#include <vector>

#include "core/kinds.h"
#include "engine/render/assets.h"
#include "engine/scene/component.h"
#include "flight/shot/trajectory_data.h"

namespace glint {

class Ball;
class Cannon;
class LineRenderer;
class MaterialOffsetAnimator;
class ParticleSystem;
class SpriteRenderer;

/// The line's look for one kind of ball.
struct DrawerConfig {
    BallType ballType = BallType::NORMAL;
    Color lineColor, tintColor;
    Ref<SceneObject> indicator;

    static void Describe(TypeBuilder<DrawerConfig>& type);
};

class TrajectoryDrawer final : public Component {
public:
    Ref<Cannon> cannon;
    Ref<SceneObject> origin;
    /// Stands in while the queue is empty.
    float ballRadius = 0.192f;
    /// Nothing is drawn while this is off.
    bool draw = true;

    bool superAim = false;
    int superAimSteps = 3;
    int drawingSteps = 3;
    /// A ball fired with super aim flies all those bounces computed.
    bool simulateMoveIfSuperAim = true;

    std::vector<DrawerConfig> drawerConfigs;
    MaterialPtr defaultMaterial, superAimMaterial;
    Ref<SceneObject> superAimParticles;
    Ref<ParticleSystem> boosterParticles;
    float width = 0.2f;
    float offsetSpeed = -1;
    float dashesPerUnit = 3;
    /// Seconds from a shot until the line comes back.
    float timeAfterDisappear = 2;

    /// The present look's.
    Ref<SceneObject> hitIndicator;
    Color lineColor;
    /// The look to take when the running hide ends.
    BallType nextType = BallType::NORMAL;
    /// Notes that others leave here; the line does not depend on them.
    float minVelocity = 0, maxVelocity = 0;
    bool attenuate = false, inIntroSecuence = false;

    /// The last prediction, and its line with crowded points taken out.
    TrajectoryData trajectoryData;
    std::vector<std::vector<Vec3>> linePoints;
    Ref<Ball> firstBall;

    static void Describe(TypeBuilder<TrajectoryDrawer>& type);
    static Vec3 zeroZ(const Vec3& vector) { return {vector.x, vector.y, 0}; }

    /// Predicts and draws, unless it is hiding.
    void DrawLong(const Vec3& initialVelocity);
    /// The points of the last drawing, with their step numbers in z.
    std::vector<Vec3> CurrentDrawerPoints() const;

    /// Takes that kind's look as soon as no hide is running.
    void ChangeConfig(BallType type);
    void SetLineConfig(BallType type);

    bool IsHiding() const { return _hiding; }
    /// Retracts the line from the cannon, as fast as the ball flies.
    void Hide(bool showAgainAfterAWhile);
    /// Until `ShowTrajectory`.
    void HideNoAnim();
    void ShowTrajectory();
    /// A retraction that the caller drives.
    void StartOnDemandHide(bool showAgainWhenFinished);
    void OnDemandHideStep(int stepsToHide);

    void SetDrawerSortingOrder(int sortingOrder);
    void SetDrawerSortingLayerName(std::string_view sortingLayer);
    void DisableDrawerRenderer() { SetRenderersEnabled(false); }
    void EnableDrawerRenderer() { SetRenderersEnabled(true); }

    Routine FadeSprite(Ref<SpriteRenderer> sprite, float target, float time, bool showAgainAfterAWhile);
    void DrawGizmos() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void BeginHide();
    Routine HideLine();
    void ReverseLine();
    void FinishHide();
    Routine ShowAgainTrajectory();
    void TintBoosterParticles(Color tint) const;
    void SetRenderersEnabled(bool enabled);
    float NextBallRadius() const;

    Ref<LineRenderer> _vectorLine;
    Ref<MaterialOffsetAnimator> _materialOffsetAnimator;
    Ref<SpriteRenderer> hitIndicatorRederer;
    bool _hiding = false;
};

}  // namespace glint
