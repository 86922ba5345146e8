/// The contract between a flying ball and everything on the board that it can bounce off.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/kinds.h"
#include "elements/score_object.h"
#include "elements/undo/originator.h"
#include "engine/render/assets.h"
#include "engine/scene/template.h"

namespace glint {

class Ball;
class Body;
class Cover;
class Joint;
class Spline;
struct SplinePoint;
class SpriteMeshRenderer;
class SpriteRenderer;

enum class CoverType { SNOW };

struct CollisionableObjectMemento : Memento {
    SpritePtr defaultSprite;
    TexturePtr defaultTexture;
    Color defaultColor;
    bool isCovered = false;
    bool activateEffectCheck = false;
};

class CollisionableObject : public Originator, public IScoreObject {
public:
    /// A ball must be faster than this to slide along a curve.
    static constexpr float SLIDE_SPEED_THRESHOLD = 2;

    std::string category = "default";
    bool isGoal = false;

    Ref<glint::Cover> cover;
    /// Turns the cover of an upside-down element over, so that the snow lies on top.
    bool coverGravity = true;
    bool canBeCovered = true;
    Template snowCoverPrefab;
    SpritePtr respawnSprite;

    /// The curve it is threaded on, if any. During play change it through `SetCurve`.
    Ref<Spline> curve;
    /// What welds it to a pin pivot, if anything.
    Ref<Joint> joint;

    float bigAreaRadius = 3;
    float smallAreaRadius = 0.6f;
    Vec2 smallAreaOffset;
    /// From the areas' centre to the ball that was measured last.
    float distance = 0;

    static void Describe(TypeBuilder<CollisionableObject>& type);

    const std::string& Category() const override { return category; }
    int GetScore(int rebounds) const override;
    virtual bool IsAlive() const { return Object()->IsSelfActive(); }

    /// A real ball's contact: the cover takes it, or else the element steers the ball and is hit.
    virtual void Bounce(Ref<Ball> ball, Vec2 collisionNormal, Vec2 incomingVelocity, Vec2 contactPoint,
                        bool& recalculatePrediction);
    /// The velocity that the element forces on a ball; none leaves it to the ordinary bounce. Predictions ask this and
    /// the next without a ball, and nothing may change then.
    virtual std::optional<Vec2> BounceVelocityModifier(Ref<Ball> ball, Vec2 collisionNormal, Vec2 incomingVelocity,
                                                       Vec2 contactPoint, Ref<CollisionableObject> previousCurvedObject,
                                                       bool& recalculatePrediction);
    /// Where the element moves the ball to, if anywhere.
    virtual std::optional<Vec2> BouncePositionModifier(Ref<Ball> ball, Vec2 collisionNormal, Vec2 incomingVelocity,
                                                       Vec2 contactPoint);
    /// For how long a ball that is moved stays hidden.
    virtual float BounceDelay() const { return -1; }
    /// The ball is none for a bomb, a melt or a fire drop.
    virtual void Hit(Ref<Ball> ball, Vec2 contactPoint, Vec2 incomingVelocity, int hitPower) = 0;
    void HitWithoutBall() { Hit(nullptr, {}, {}, 0); }
    /// A fire drop, perhaps a painted one, has landed on it. Melting is the `Meltable`'s business.
    virtual void OnFlameDrop(std::optional<PaintColor> /*paint*/) {}
    /// Whether a loose body that touches it counts as a hit and is flung away.
    virtual bool BouncesBodies() const { return false; }

    void SetCurve(Ref<Spline> spline);
    /// Its slot on the curve, found on first need; none off a curve.
    std::optional<int> Index();
    /// Claims that slot of its curve. None changes nothing.
    void SetIndex(std::optional<int> slot);
    /// Claims the nearest slot.
    void SetIndex(Ref<Spline> spline);
    /// Null off a curve.
    SplinePoint* PiecePoint();
    /// Its neighbours in an unbroken chain.
    Ref<CollisionableObject> Previous();
    Ref<CollisionableObject> Next();
    /// The velocity of a ball that starts or goes on sliding along the hollow side, whose normal is given.
    std::optional<Vec2> CurvedCollision(Ref<Ball> ball, Vec2 normal, Vec2 incomingVelocity,
                                        Ref<CollisionableObject> previousCurvedObject, bool& recalculatePrediction);

    bool IsCovered() const;
    bool CanBeCovered() const { return canBeCovered && snowCoverPrefab && !IsCovered(); }
    void Cover(CoverType coverType, bool appearParticles, bool bend);
    void BendCover(Ref<glint::Cover> snow);
    void DeleteCover();
    const char* CoverCategory() const { return isGoal ? "pink" : "blue"; }

    /// From now on it announces the balls that come near, beginning with these.
    void ActivateEffectCheck(const std::vector<Ref<Ball>>& balls);

    /// Shows a developer the two areas while it is watching them.
    void DrawAreaGizmos() const;

    Ref<Renderer> renderer() const { return _renderer; }
    virtual void InitializeRenderers();
    /// Makes it a weightless body that is rigidly part of `carrier`, in place of any earlier weld.
    void WeldTo(Ref<Body> carrier);
    /// Moves a jointed element's picture to a parent of its own, where the joint's give does not show.
    void SetRenderers();
    /// These work on a flat sprite and on a bent tile alike. None changes nothing.
    SpritePtr ShownSprite() const;
    void ShowSprite(const SpritePtr& sprite);
    /// Bricks are known by their name.
    bool IsBrick() const { return Object()->Name().starts_with("circle_"); }
    /// Lays a pooled, blank object over the element as its child, and has it show `sprite` in the element's shape.
    void Overlay(Ref<SceneObject> blank, const SpritePtr& sprite);
    /// Flashes its silhouette.
    void Respawn(float waitTime, float time);

    void OnSaveToMemento(Ref<Caretaker> caretaker) override;
    void RestoreFromMemento(const Memento& memento) override;
    /// Whether undo has anything to put back. A kind that changes while it stands must say so here.
    virtual bool HasChangedSince(const Memento& /*memento*/) const { return !IsAlive(); }

    void OnStart() override;
    /// Watches the areas. An override must call this.
    void OnFrame() override;

protected:
    Ref<SceneObject> LookRoot() const override;
    /// An override must call this.
    virtual void OnBallConverted(Ref<Ball> oldBall, Ref<Ball> newBall);
    /// Announces that every ball has left the areas.
    void EmptyAreas();
    /// The balls in play, as far as it has been told since `ActivateEffectCheck`.
    const std::vector<Ref<Ball>>& BallsAlive() const { return ballsAlive; }

    void SaveLook(CollisionableObjectMemento& memento) const;
    void RestoreLook(const CollisionableObjectMemento& memento);
    /// Switches the element on or off, together with its picture if that lives on a parent.
    void SetStanding(bool standing);

    Ref<Renderer> _renderer;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<SpriteMeshRenderer> _spriteMeshRenderer;

private:
    std::optional<Vec2> HollowNormalAt(Vec2 contactPoint, Vec2 collisionNormal, Vec2 incomingVelocity);
    void DrawAbove(Renderer& other);
    void MovePictureTo(SceneObject& holder);
    void OnBallInScene(Ref<SceneObject> ballObject);
    void OnBallDied(Ref<Ball> ball, bool normalDeath);
    void Measure(Ref<Ball> ball);

    /// `index` is valid.
    bool curved = false;
    int index = 0;
    bool activateEffectCheck = false;
    bool _listensForBalls = false;
    std::vector<Ref<Ball>> ballsAlive, inBigArea, inSmallArea;
};

}  // namespace glint
