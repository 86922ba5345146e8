/*
 * Computes steps of a ball's flight from closed forms, using casts to find what stands in the way.
 * After a hit, `SimulateBounce` spends the rest of the step on the new course, and
 * `CalculateFinalPositionRecursively` carries that rest through further hits as a `StepRemainder`.
 * A bounce with a fixed velocity may start a `Slide`, which `SimulateCurvedBounce` then moves
 * along the curve. No progress is stored here between calls: it travels in the values passed in
 * and returned, so callers must hand the slide on.
 */
#include "flight/shot/physics_simulation.h"

#include "engine/scene/time.h"
#include "flight/balls/ball.h"
#include "flight/curves/spline_utils.h"
#include "flight/shot/obstacle.h"

namespace glint {

StepRemainder StepRemainder::After(const CastHit& hit, const StepResult& bounce, float radius) const {
    // Fractions stay shares of the whole step: with 0.5 used and a hit halfway through the rest,
    // 0.75 is used.
    return {PhysicsSimulation::RestartPoint(hit, radius), bounce.velocity, FractionAt(hit), bounce.slide,
            recursionLevel + 1};
}

// Keeps the slide of this remainder, where `After` takes the bounce's. It raises the recursion
// level too, so triggers flown through count towards the limit.
StepRemainder StepRemainder::Through(const CastHit& hit, Vec2 velocity, float radius) const {
    return {PhysicsSimulation::RestartPoint(hit, radius), velocity, FractionAt(hit), slide, recursionLevel + 1};
}

namespace PhysicsSimulation {
namespace {

/// A bounce that leaves the ball slower than this ends its computed flight.
constexpr float LEAST_SPEED = 2;
// Bounds the recursion, which could otherwise go on for long between two close walls.
constexpr int MOST_BOUNCES_IN_A_REMAINDER = 3;

float OrDefault(float timeStep) { return timeStep > 0 ? timeStep : DEFAULT_FIXED_DELTA_TIME; }

Vec2 GravityOn(float gravityScale) { return Physics::Gravity() * Ball::globalGravityScale() * gravityScale; }

/// Reads a closed form that counts in default steps after that many real ones.
template <class Form>
Vec2 OnDefaultGrid(float step, Form form) {
    const float physicsStep = Time::PhysicsStep();
    // On the default step the form takes `step` as it is, fractions included, without
    // interpolation.
    if (physicsStep == DEFAULT_FIXED_DELTA_TIME) return form(step);
    const float exact = physicsStep * step / DEFAULT_FIXED_DELTA_TIME, whole = std::floor(exact);
    // Points between grid steps lie on the chord. With a physics step of 0.01, step 3 is 1.5
    // default steps, halfway between `form(1)` and `form(2)`.
    return Lerp(form(whole), form(whole + 1), exact - whole);
}

/// The first of the two rows between which a point of the curve lies.
int RowBefore(const Spline& curve, Vec2 point) {
    const int rows = static_cast<int>(curve.pointsArray.size());
    const auto distanceTo = [&](int row) {
        return glm::distance(curve.ScenePoint(curve.pointsArray[row].point), point);
    };
    int nearest = 0;
    float leastDistance = INFINITY;
    for (int row = 0; row < rows; ++row) {
        const float distance = distanceTo(row);
        if (distance >= leastDistance) continue;
        leastDistance = distance;
        nearest = row;
    }
    // The nearer neighbour decides the side. For rows at 0, 1 and 2, a point at 1.2 gives row 1,
    // and one at 1.9 also gives row 1, as the last row has none after it. With two rows or more,
    // the returned row thus has a successor, which `StartSlide` reads.
    const bool behind = nearest > 0 && (nearest + 1 == rows || distanceTo(nearest - 1) < distanceTo(nearest + 1));
    return behind ? nearest - 1 : nearest;
}

Slide StartSlide(const Spline& curve, int pieceIndex, const CastHit& hit, Vec2 velocity, float radius) {
    const Vec2 entry =
        SplineUtils::IntersectionPointWithLine(*curve.piecePoints.at(pieceIndex).bezier, hit.point, hit.normal);
    // The default slide is inactive, so the ball simply goes on in free flight.
    if (entry == IntersectionData::NOWHERE) return {};

    const int row = RowBefore(curve, entry);
    const Vec2 start = curve.ScenePoint(curve.pointsArray[row].point);
    const Vec2 chord = curve.ScenePoint(curve.pointsArray[row + 1].point) - start;
    const float squaredLength = glm::dot(chord, chord);
    // Projects the entry onto the chord: 1 along a chord of length 4 is 4 / 16 = 0.25. Two rows at
    // the same place give 0 instead of a division by zero.
    const float share = squaredLength > 0 ? std::abs(glm::dot(entry - start, chord)) / squaredLength : 0;
    // Distances are measured for this radius, so a slide must be continued with the radius it was
    // started with.
    const float distance = LerpUnclamped(curve.CalculateDistanceAtRadius(radius, row),
                                         curve.CalculateDistanceAtRadius(radius, row + 1), share);
    const bool forwards = glm::dot(chord, velocity) >= 0;
    // The index is the row behind the ball in its direction of travel, from which `WalkSlide` sets
    // out towards the one ahead.
    return {distance, forwards ? row : row + 1, forwards};
}

/// The concave side changes between this row and the one before, as in the middle of an S.
bool SideFlipsAt(const Spline& curve, int row) {
    const auto inward = [&](int i) { return curve.pointsInConcaveSurface[i].point - curve.pointsArray[i].point; };
    // The vectors to the concave side point in opposing directions when their dot product is
    // negative. Row 0 has no predecessor to compare with.
    return row > 0 && glm::dot(inward(row), inward(row - 1)) < 0;
}

/// The row that ends the stretch on which the slide's distance lies; none when the slide leaves the curve first.
std::optional<int> WalkSlide(const Spline& curve, const Slide& slide, float radius) {
    const int rows = static_cast<int>(curve.pointsInConcaveSurface.size());
    const bool forwards = slide.incrementalSlide;
    // Without a known row, the walk starts from the end of the curve that the slide comes from.
    const int first = slide.indexInSpline >= 0 ? slide.indexInSpline : forwards ? 0 : rows - 1;
    for (int row = first; row >= 0 && row < rows && !SideFlipsAt(curve, row); row += forwards ? 1 : -1) {
        const float distance = curve.CalculateDistanceAtRadius(radius, row);
        if (forwards ? distance <= slide.distanceInSpline : distance >= slide.distanceInSpline) continue;
        // Both directions name a stretch by its higher row. With rows at distances 0, 1, 2, 3 and
        // a slide at 1.5, walking forwards stops at row 2 and backwards at row 1, and both give 2.
        const int end = forwards ? row : row + 1;
        // `OnSurface` reads this row and the one before it, so 0 and `rows` would reach outside
        // the table.
        if (end > 0 && end < rows) return end;
        break;
    }
    return std::nullopt;
}

/// The centre of a ball that has slid that far, on the side of the surface where it is now.
Vec2 OnSurface(const Spline& curve, const Slide& slide, float radius, Vec2 ballPosition) {
    const int row = slide.indexInSpline;
    const Vec2 start = curve.ScenePoint(curve.pointsInConcaveSurface[row - 1].point);
    const Vec2 chord = curve.ScenePoint(curve.pointsInConcaveSurface[row].point) - start;
    const float share = InverseLerp(curve.CalculateDistanceAtRadius(radius, row - 1),
                                    curve.CalculateDistanceAtRadius(radius, row), slide.distanceInSpline);
    const Vec2 left = Normalized(Vec2(-chord.y, chord.x));
    // The cross product is positive when the ball is to the left of the chord. For a chord (2, 0),
    // a ball above it is put one radius up, and one below it one radius down.
    return start + chord * share + left * (Cross(chord, ballPosition - start) > 0 ? radius : -radius);
}

}  // namespace

Vec2 CalculatePosition(Vec2 initialPosition, Vec2 initialVelocity, float step, float timeStep, float gravityScale) {
    const float dt = OrDefault(timeStep);
    const Vec2 fall = GravityOn(gravityScale) * dt * dt;
    // Gravity is added to the velocity before each move, so the falls add up as 1 + 2 + 3 = 6
    // after three steps. This is not the continuous n² / 2, and both must not be mixed.
    return initialPosition +
           OnDefaultGrid(step, [&](float n) { return initialVelocity * dt * n + fall * ((n * n + n) / 2); });
}

Vec2 AccummulatedVelocity(Vec2 initialVelocity, float step, float timeStep, float gravityScale) {
    const Vec2 gain = GravityOn(gravityScale) * OrDefault(timeStep);
    return initialVelocity + OnDefaultGrid(step, [&](float n) { return gain * n; });
}

CastHit CastAlongArc(Vec2 initialPosition, Vec2 initialVelocity, float fromStep, float toStep, Vec2 from,
                     const Projectile& ball, LayerMask layerMask, float timeStep) {
    const float physicsStep = Time::PhysicsStep();
    const float perStep = physicsStep == DEFAULT_FIXED_DELTA_TIME ? 1 : physicsStep / DEFAULT_FIXED_DELTA_TIME;
    // From here on time counts in default steps: with a physics step of 0.01, steps 1 to 4 become
    // 0.5 to 2, cast as the pieces 0.5 to 1 and 1 to 2.
    const float start = fromStep * perStep, end = toStep * perStep;
    const auto at = [&](float gridTime) {
        return CalculatePosition(initialPosition, initialVelocity, gridTime / perStep, timeStep, ball.gravityScale);
    };
    Vec2 a = from;
    float startOfPiece = start;
    // A start that lies on a grid point moves on to the next one, so the first piece is not empty.
    for (float corner = std::floor(start) + 1;; corner += 1) {
        const bool last = corner >= end;
        const float endOfPiece = last ? end : corner;
        const Vec2 b = last ? at(end) : at(corner);
        CastHit hit = Physics::CircleCast(a, ball.radius, b - a, glm::distance(a, b), layerMask,
                                          Physics::TriggersAtStart::Passed);
        if (hit) {
            const float time = startOfPiece + hit.fraction * (endOfPiece - startOfPiece);
            // Rescales from the piece to the whole span. A hit halfway through the piece 1 to 2 of
            // a span 0.5 to 2 is at time 1.5, so the fraction is 1 / 1.5, about 0.67. An empty
            // span would divide by zero.
            hit.fraction = end > start ? (time - start) / (end - start) : hit.fraction;
            return hit;
        }
        if (last) return hit;
        a = b;
        startOfPiece = endOfPiece;
    }
}

// The engine mixes two materials in the same way, given that the ball's has the default values.
Vec2 CalculateBounceVelocity(Vec2 collisionNormal, Vec2 incomingVelocity,
                             const Asset<PhysicsMaterial>& physicsMaterial) {
    const float friction = physicsMaterial ? physicsMaterial->friction : DEFAULT_FRICTION;
    const float bounciness = std::max(physicsMaterial ? physicsMaterial->bounciness : 0, DEFAULT_BOUNCINESS);
    const Vec2 headOn = collisionNormal * glm::dot(collisionNormal, incomingVelocity);
    // With default values, friction keeps 0.9 of the motion along the surface and 0.2 of the
    // head-on part is turned back: (10, -10) on a floor with normal (0, 1) becomes (9, 2).
    return (incomingVelocity - headOn) * (1 - std::sqrt(friction * DEFAULT_FRICTION)) - headOn * bounciness;
}

Vec2 RestartPoint(const CastHit& hit, float ballRadius) {
    // Measured from the contact point, so the ball starts exactly one radius away from it,
    // wherever the cast left the centre.
    return hit.point + Normalized(hit.centroid - hit.point) * ballRadius;
}

StepResult SimulateBounce(const Projectile& ball, const CastHit& hit, Vec2 incomingVelocity, Ref<Spline> curve,
                          int pieceIndex, std::optional<Vec2> fixedVelocity, float timeStep) {
    const Vec2 velocity = fixedVelocity.value_or(
        CalculateBounceVelocity(hit.normal, incomingVelocity, hit.collider ? hit.collider->material : nullptr));
    const Vec2 start = RestartPoint(hit, ball.radius);
    // The velocity is the one at the bounce, not at the end of the step as in `Coast`. `After`
    // starts the remainder with it, so adding gravity here would count it twice.
    StepResult result{CalculatePosition(start, velocity, 1 - hit.fraction, timeStep, ball.gravityScale), velocity};
    result.course = Course{start, velocity, 1 - hit.fraction};
    result.stop = glm::length(velocity) < LEAST_SPEED;
    // The usual bounce rule does not start a slide, even on a curve: that takes a fixed velocity.
    if (result.stop || !curve || curve->hasGap || !fixedVelocity) return result;

    result.slide = StartSlide(*curve, pieceIndex, hit, velocity, ball.radius);
    // The slide covers the rest of this step at once. Running backwards it may fall below 0, which
    // makes it inactive: 0.1 less 0.3 is -0.2.
    if (result.slide.IsActive()) result.slide.Advance(glm::distance(start, result.position));
    return result;
}

StepResult SimulateCurvedBounce(const Projectile& ball, Vec2 ballPosition, Vec2 outcomingVelocity, const Slide& slide,
                                Ref<Spline> curve, float steps, float timeStep, std::optional<Vec2> contact) {
    const float speed = glm::length(AccummulatedVelocity(outcomingVelocity, steps, timeStep, ball.gravityScale));
    StepResult result{CalculatePosition(ballPosition, outcomingVelocity, steps, timeStep, ball.gravityScale),
                      Normalized(outcomingVelocity) * speed, slide};
    // The result starts out as free flight with no slide, which is what the early return needs.
    // The slide is put back below once a row is found; `further` copies the parameter, which is
    // still active.
    result.slide.End();
    result.stop = glm::length(outcomingVelocity) < LEAST_SPEED;
    if (result.stop || !curve || curve->hasGap) return result;

    Slide further = slide;
    further.Advance(glm::distance(ballPosition, result.position));
    // A backward slide that has passed the start is inactive by now and counts as having left the
    // curve.
    const std::optional<int> row = further.IsActive() ? WalkSlide(*curve, further, ball.radius) : std::nullopt;
    result.outsideSpline = !row;
    if (row) {
        further.indexInSpline = *row;
        result.slide = further;
        // Done before the speed is limited, because the fall is measured to the point on the
        // surface and not to the one in free flight.
        result.position = OnSurface(*curve, further, ball.radius, ballPosition);
        // The surface only turns the ball: it goes no faster than its fall along the surface allows. One step of
        // gravity in the old direction, as above, would speed it up uphill and in the bottom of a bowl as well. The
        // fall counts from where the ball met the curve at that speed, which it gained on its way there.
        const float fallen = glm::dot(GravityOn(ball.gravityScale), result.position - contact.value_or(ballPosition));
        // Energy balance: at speed 5, a climb with `fallen` at -8 leaves sqrt(25 - 16) = 3. A
        // climb beyond what the speed can pay for gives 0 instead of the root of a negative
        // number.
        const float allowed = std::sqrt(std::max(0.f, glm::dot(outcomingVelocity, outcomingVelocity) + 2 * fallen));
        // The direction is still the old one; `Obstacle::SlideOn` turns it along the way that the
        // ball went.
        result.velocity = Normalized(outcomingVelocity) * std::min(speed, allowed);
    }
    return result;
}

StepResult Coast(const Projectile& ball, const StepRemainder& rest, float timeStep) {
    const float steps = 1 - rest.fractionConsumed;
    StepResult result{CalculatePosition(rest.position, rest.velocity, steps, timeStep, ball.gravityScale),
                      AccummulatedVelocity(rest.velocity, steps, timeStep, ball.gravityScale), rest.slide};
    // Keeps the remainder's own start, so later steps count from the bounce and not from the end
    // of this one.
    result.course = Course{rest.position, rest.velocity, steps};
    return result;
}

Vec2 VelocityAt(const Projectile& ball, const StepRemainder& rest, const CastHit& hit, float timeStep) {
    // Gravity counts from the start of the remainder, not of the step: with 0.5 used and a hit at
    // 0.5 of the rest, it is 0.25 of a step.
    return AccummulatedVelocity(rest.velocity, rest.StepsTo(hit), timeStep, ball.gravityScale);
}

CastHit CastRemainder(const Projectile& ball, const StepRemainder& rest, Vec2 direction, Vec2 end) {
    if (rest.fractionConsumed >= 1 || rest.recursionLevel >= MOST_BOUNCES_IN_A_REMAINDER) return {};
    const CastHit hit = Physics::CircleCast(rest.position, ball.radius, direction, glm::distance(rest.position, end),
                                            ball.layerMask, Physics::TriggersAtStart::Passed);
    // A hit at the very end leaves no time to bounce in, so it is not reported.
    if (!hit || rest.FractionAt(hit) >= 1) return {};
    // Water is nothing to bounce off; the next step finds it.
    const Obstacle obstacle(hit);
    // The nearest hit decides: when it is another ball or water, the remainder is treated as
    // clear.
    return obstacle.IsIgnored() || obstacle.HasTag("Hole") ? CastHit() : hit;
}

Ref<Collider> WaterAround(Vec2 centre, const Projectile& ball) {
    for (const Ref<Collider>& collider : Physics::OverlapCircle(centre, ball.radius, ball.layerMask)) {
        if (collider->Object()->Tag() == "Hole") return collider;
    }
    return nullptr;
}

StepResult CalculateFinalPositionRecursively(const Projectile& ball, const StepRemainder& rest,
                                             Ref<CollisionableObject> previousCurvedObject, float timeStep) {
    const StepResult free = Coast(ball, rest, timeStep);
    const CastHit hit = CastRemainder(ball, rest, rest.velocity, free.position);
    // The recursion ends here, when the way is clear or `CastRemainder` reports nothing because
    // the step or the bounce limit is used up.
    if (!hit) return free;

    const Obstacle obstacle(hit);
    const Vec2 incoming = VelocityAt(ball, rest, hit, timeStep);
    if (obstacle.IsSensor()) {
        // The sensor is not told of the ball, and the memory of the last curve piece is kept, as
        // flying through a trigger does not end a chain.
        return CalculateFinalPositionRecursively(ball, rest.Through(hit, incoming, ball.radius), previousCurvedObject,
                                                 timeStep);
    }
    // `AtStep` matters: with 0.5 used and a hit at 0.5 of the rest, the bounce must fly 0.25 of a
    // step, where the raw hit would give it 0.5.
    StepResult bounce =
        obstacle.Bounce(ball, rest.AtStep(hit), incoming, obstacle.ForcedVelocity(incoming, previousCurvedObject));
    // Must follow the bounce, whose velocity is kept while its position and course are replaced.
    // The rest of the step is not flown from the new place.
    if (const std::optional<Vec2> position = obstacle.ForcedPosition(incoming)) {
        bounce.PutAt(*position);
        return bounce;
    }
    // The piece just hit becomes the new memory; plain scenery gives none, which ends the chain.
    return CalculateFinalPositionRecursively(ball, rest.After(hit, bounce, ball.radius), obstacle.CurvePiece());
}

}  // namespace PhysicsSimulation
}  // namespace glint
