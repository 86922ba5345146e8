/*
 * Predicts a shot by stepping along a ballistic arc and casting ahead for obstacles.
 * GetTrajectoryData gives a Prediction the query and the data to fill, and Run repeats Step until
 * something ends the flight. A step records one point; a hit goes to Meet, which notes goals and
 * paint, asks Respond for the new motion and passes it to BeginArc, or to GoOnThrough when the
 * ball keeps to its arc. CalculateFinalPositionRecursively flies the rest of a step after a bounce
 * and shares the ContactMemory, so both must keep it up to date.
 */
#include "flight/shot/trajectory_predictor.h"

#include "elements/base/mortal_object.h"
#include "flight/shot/element_kinds.h"
#include "flight/shot/obstacle.h"

namespace glint::TrajectoryPredictor {
namespace {

using namespace PhysicsSimulation;
using Element = Ref<CollisionableObject>;

/// How many unsteered passes one step looks beyond, as the ball does.
constexpr int MOST_PASSES_IN_A_STEP = 3;
/// Below the water, where nothing more can happen.
constexpr float LOWEST_HEIGHT = 2.83f;

bool EndsPrediction(const Obstacle& obstacle) {
    if (obstacle.IsSensor()) return ElementKinds::CatchesBalls(obstacle.element);
    return ElementKinds::EndsPrediction(obstacle.element) || obstacle.HasTag("Spike");
}

bool IsStanding(Element element) {
    const Ref<MortalObject> mortal = element.As<MortalObject>();
    return element && element->IsAlive() && !(mortal && mortal->IsDying());
}

bool Contains(const std::vector<Element>& list, Element element) {
    return std::ranges::find(list, element) != list.end();
}

/// The velocity that a contact forces. A launcher or bellows acts once a visit, however many casts meet it.
std::optional<Vec2> Steer(const Obstacle& obstacle, Vec2 incoming, ContactMemory& memory) {
    const Element element = obstacle.element;
    // Inside a trigger that has already acted, the incoming velocity is handed back unchanged.
    // Outside a chained slide, Respond then sees that nothing was steered and keeps the ball on
    // its arc.
    const bool spent = element == memory.trigger && ElementKinds::IsPassThrough(element);
    const std::optional<Vec2> forced =
        spent ? incoming : obstacle.ForcedVelocity(incoming, memory.previousCurvedObject);
    memory.previousCurvedObject = obstacle.CurvePiece();
    if (obstacle.hit.collider->IsTrigger()) memory.trigger = element;
    return forced;
}

/// Builds the aim line point by point.
class LineWriter {
public:
    explicit LineWriter(TrajectoryLineData& line) : _line(line) {}

    // Closes the running segment's length at the new point, though the point is stored as the
    // first of the new segment. From (0, 0), Add at (3, 4) gives length 5; opening at (6, 8) makes
    // that 10 and starts the next at 0. The three lists grow together, so one index serves them
    // all.
    void OpenSegment(Vec2 point, int stepNumber) {
        if (!_line.linePoints.empty()) _line.lineLength.back() += glm::distance(_last, point);
        _line.linePoints.push_back({Vec3(point, stepNumber)});
        _line.lineLength.push_back(0);
        _line.lineVertexCount.push_back(0);
        _last = point;
    }

    void Add(Vec2 point, int stepNumber) {
        _line.linePoints.back().emplace_back(point, stepNumber);
        _line.lineLength.back() += glm::distance(std::exchange(_last, point), point);
    }

private:
    TrajectoryLineData& _line;
    Vec2 _last;
};

/// One run of the prediction.
class Prediction {
public:
    Prediction(const TrajectoryQuery& query, TrajectoryData& data)
        : _query(query),
          _data(data),
          _line(data.lineData),
          _arcStart(query.origin),
          _arcVelocity(query.initialVelocity),
          _paint(query.paintedColor),
          _drawnContacts(query.drawingSteps > 0 ? query.drawingSteps : query.steps) {}

    // The height tested is that of the last recorded point, so a point at or below the limit can
    // still be recorded: after 3.0, one at 2.7 is stored and stepped from before the loop stops.
    // An origin already that low gives no points, and the indicator is then left alone.
    void Run() {
        if (_query.lineInfo) _line.OpenSegment(_query.origin, 0);
        for (float height = _query.origin.y; height > LOWEST_HEIGHT && !IsOver(); height = _data.trajectory.back().y) {
            Step();
        }
        if (_query.lineInfo && !_data.trajectory.empty()) {
            _data.lineData.indicatorPosition = _indicator.value_or(_data.trajectory.back());
        }
    }

private:
    int PointCount() const { return static_cast<int>(_data.trajectory.size()); }
    int PointIndex() const { return PointCount() - 1; }
    bool IsOutOfContacts() const { return _query.steps > 0 && _contacts >= _query.steps; }
    // A maxPoints of 0 does not stop the loop here; Meet ends the run at the first contact
    // instead.
    bool IsOver() const {
        return _ended || IsOutOfContacts() || (_query.maxPoints > 0 && PointCount() >= _query.maxPoints);
    }
    Vec2 ArcPoint(float step) const {
        return CalculatePosition(_arcStart, _arcVelocity, step, _query.timeStep, _query.ball.gravityScale);
    }

    void Step() {
        _passesInStep = 0;
        const Vec2 current = ArcPoint(_arcStep), next = ArcPoint(_arcStep + 1);
        _data.trajectory.emplace_back(current, 0);
        if (PointIndex() - _lastContactIndex >= CHAIN_MEMORY_STEPS) _memory.previousCurvedObject = nullptr;

        // Carried below the surface by the rest of the last step, it ends in the water where it is, as the ball does.
        const Ref<Collider> water = WaterAround(current, _query.ball);
        const CastHit hit = water ? CastHit{water, current, {0, 1}, current, 0}
                                  : CastAlongArc(_arcStart, _arcVelocity, _arcStep, _arcStep + 1, current, _query.ball,
                                                 _query.ball.layerMask, _query.timeStep);
        if (hit) {
            const Obstacle obstacle(hit);
            if (!obstacle.IsIgnored()) return Meet(obstacle, current, next);
        }
        NoteNearMisses(current);
        if (_slide.IsActive()) _slide.Advance(glm::distance(current, next));
        if (_query.lineInfo && _contacts < _drawnContacts) _line.Add(current, PointCount());
        _memory.trigger = nullptr;
        ++_arcStep;
    }

    void Meet(const Obstacle& obstacle, Vec2 current, Vec2 next) {
        // A sensor is nothing to bounce off, and unless it takes the ball, the ball goes on through it.
        if (obstacle.IsSensor() && !EndsPrediction(obstacle)) return GoOnThrough(obstacle.hit, current, next);
        // The notes come before the test for the end, so the last counted contact still marks its
        // goal and paint, though the ball gets no response to it.
        NoteGoal(obstacle.element);
        NotePaint(obstacle.element);

        // Read before Respond, where Steer replaces the remembered piece with this one. A chained
        // contact is not counted and leaves the slide running.
        const bool chained = obstacle.ContinuesChain(_memory.previousCurvedObject);
        const bool passesThrough = !obstacle.Curve() && ElementKinds::IsPassThrough(obstacle.element);
        if (!chained && !passesThrough) {
            ++_contacts;
            _slide.End();
        }
        _lastContactIndex = PointIndex();

        _ended = IsOutOfContacts() || _query.maxPoints == 0 || obstacle.HasTag("Hole") || EndsPrediction(obstacle);
        std::optional<StepResult> response;
        bool endsAfter = false;
        if (!_ended) {
            response = Respond(obstacle, current, next, chained, endsAfter);
            // Too slow a bounce hands the ball to the physics engine, and no line can tell where that takes it.
            if (response && response->stop) _ended = true;
        }
        DrawContact(obstacle.hit, current, chained);
        if (_ended) return;
        if (response) {
            BeginArc(*response);
        } else {
            GoOnThrough(obstacle.hit, current, next);
        }
        // GoOnThrough may have met something that ended the run, and BeginArc may have found the
        // ball stalled, so the flag is added to and not replaced.
        _ended = _ended || endsAfter;
    }

    /// None when the ball keeps to its arc.
    std::optional<StepResult> Respond(const Obstacle& obstacle, Vec2 current, Vec2 next, bool chained,
                                      bool& endsAfter) {
        const Projectile& ball = _query.ball;
        // The arc step plus the hit's fraction is the moment of contact: step 4 hit at 0.25 takes
        // the velocity at 4.25.
        const Vec2 incoming =
            AccummulatedVelocity(_arcVelocity, _arcStep + obstacle.hit.fraction, _query.timeStep, ball.gravityScale);
        const std::optional<Vec2> forced = Steer(obstacle, incoming, _memory);

        StepResult result{next, forced.value_or(incoming), _slide};
        bool goesOn = false;
        if (chained && _slide.IsActive()) {
            const Vec2 contact = CalculatePosition(_arcStart, _arcVelocity, _arcStep + obstacle.hit.fraction,
                                                   _query.timeStep, ball.gravityScale);
            result = obstacle.SlideOn(ball, current, contact, result.velocity, _slide);
            goesOn = result.outsideSpline;
        } else if (ElementKinds::IsPassThrough(obstacle.element) && result.velocity == incoming) {
            return std::nullopt;
        } else {
            // Off anything else, or on through a passage that steers it.
            result = obstacle.Bounce(ball, incoming, forced);
            goesOn = true;
        }

        std::optional<Vec2> restFrom;
        // An element that hides the ball puts it at the forced position and the rest of the step
        // is dropped; otherwise the rest is flown from there.
        if (const std::optional<Vec2> position = obstacle.ForcedPosition(incoming)) {
            if (obstacle.Hides()) {
                result.PutAt(*position);
            } else {
                restFrom = position;
            }
        } else if (goesOn) {
            restFrom = RestartPoint(obstacle.hit, ball.radius);
        }
        if (restFrom) {
            const StepRemainder rest{*restFrom, result.velocity, obstacle.hit.fraction, result.slide};
            // The recursion overwrites the whole result, so the verdict of this first bounce is
            // kept and put back.
            const bool stop = result.stop;
            endsAfter = CalculateFinalPositionRecursively(ball, rest, _memory, result);
            result.stop = stop;
        }
        return result;
    }

    /// Unsteered, the ball keeps to its arc and meets what lies on it beyond, as the ball does, up to three things
    /// deep.
    void GoOnThrough(const CastHit& passed, Vec2 current, Vec2 next) {
        // Step resets the count. Without it, passages lying on one another could send Meet and
        // GoOnThrough round without end. A fourth pass makes no cast and moves on to the next
        // step.
        if (++_passesInStep <= MOST_PASSES_IN_A_STEP) {
            const float from = passed.fraction;
            CastHit further = CastAlongArc(_arcStart, _arcVelocity, _arcStep + from, _arcStep + 1, passed.centroid,
                                           _query.ball, _query.ball.layerMask, _query.timeStep);
            if (further && !Obstacle(further).IsIgnored()) {
                // The second cast covers just the rest of the step, so its fraction is scaled back
                // to the whole, as Respond expects: from 0.2, a hit halfway through the remainder
                // is at 0.2 + 0.8 * 0.5 = 0.6.
                further.fraction = from + (1 - from) * further.fraction;
                return Meet(Obstacle(further), current, next);
            }
        }
        if (_slide.IsActive()) _slide.Advance(glm::distance(current, next));
        _memory.trigger = nullptr;
        ++_arcStep;
    }

    void BeginArc(const StepResult& from) {
        const Course course = from.CourseFlown();
        _arcStart = course.start;
        _arcVelocity = course.velocity;
        _arcStep = course.steps;
        _slide = from.slide;

        // Slow starts must follow one another to add up, as a faster one sets the count back to 0.
        // Without a contact limit this test never holds, so maxPoints has to end the run.
        const bool stalled = _contacts < _query.steps && glm::length(from.velocity) < STALLED_SPEED;
        _slowBounces = stalled ? _slowBounces + 1 : 0;
        if (_slowBounces >= STALLED_STEPS) _ended = true;
    }

    void DrawContact(const CastHit& hit, Vec2 current, bool chained) {
        if (!_query.lineInfo) return;
        // With steps 3 and drawingSteps 1, the first contact sets the indicator and adds the last
        // line point, the second is past the limit, and the third ends the run but draws nothing,
        // as 1 < 3. With both equal, the ending contact is drawn and opens a final segment that
        // holds just the contact point.
        const bool lastDrawn = _ended || _contacts == _drawnContacts;
        if (lastDrawn && !_indicator) _indicator = hit.centroid;

        if (_ended ? _drawnContacts < _query.steps : _contacts > _drawnContacts) return;
        _line.Add(current, PointCount());
        if (_ended || (!lastDrawn && !chained)) _line.OpenSegment(hit.centroid, PointCount());
    }

    void MarkLastGoal(Element element) {
        _data.lastGoalInTrajectory = element;
        _data.lastGoalPositionIndex = PointIndex();
    }

    // Called for steps that meet nothing. A watched element is listed at the first such point
    // within smallAreaRadius of its shifted centre, and not if it has already been hit as a goal.
    void NoteNearMisses(Vec2 position) {
        for (const Element& watched : _query.checkIfClose) {
            if (!watched) continue;
            const Vec2 centre = watched->Object()->Position2D() + watched->smallAreaOffset;
            if (glm::distance(position, centre) > watched->smallAreaRadius || !IsStanding(watched)) continue;
            if (Contains(_data.objectsCloseButNotCollided, watched) || Contains(_data.goalsCollided, watched)) continue;
            _data.objectsCloseButNotCollided.push_back(watched);
            MarkLastGoal(watched);
        }
    }

    void NoteGoal(Element element) {
        if (IsStanding(element) && element->isGoal && !Contains(_data.goalsCollided, element)) {
            _data.goalsCollided.push_back(element);
            MarkLastGoal(element);
        }
        std::erase(_data.objectsCloseButNotCollided, element);
    }

    void NotePaint(Element element) {
        if (_paint && ElementKinds::IsPaintable(element)) {
            // The board's own paint is read, and a run does not change it, so an unpainted tile
            // touched twice takes the later index. A tile in another colour keeps the first, and
            // one already in this colour is not recorded.
            const std::optional<PaintColor> present = ElementKinds::PaintOn(element);
            TrajectoryData::TileIndices& tiles = _data.paintedTiles[*_paint];
            if (!present) tiles[element] = PointIndex();
            if (present && present != _paint) tiles.try_emplace(element, PointIndex());
        }
        // Changed last, so a paint giver affects what is met after it and not its own entry.
        if (const std::optional<PaintColor> given = ElementKinds::PaintGivenBy(element)) _paint = given;
    }

    const TrajectoryQuery& _query;
    TrajectoryData& _data;
    LineWriter _line;

    Vec2 _arcStart, _arcVelocity;
    /// Fractional after a bounce, which the arc starts from.
    float _arcStep = 0;
    Slide _slide;
    ContactMemory _memory;
    int _lastContactIndex = 0;
    std::optional<PaintColor> _paint;

    int _contacts = 0, _slowBounces = 0, _passesInStep = 0;
    int _drawnContacts;
    std::optional<Vec2> _indicator;
    bool _ended = false;
};

}  // namespace

TrajectoryData GetTrajectoryData(const TrajectoryQuery& query) {
    TrajectoryData data;
    Prediction(query, data).Run();
    return data;
}

TrajectoryData GetTrajectory(TrajectoryQuery query) {
    query.lineInfo = false;
    query.drawingSteps = -1;
    return GetTrajectoryData(query);
}

bool CalculateFinalPositionRecursively(const Projectile& ball, const StepRemainder& rest, ContactMemory& memory,
                                       StepResult& result) {
    // Contacts met in here are not counted, drawn or noted as goals or paint; the caller learns of
    // them through the result, the memory and the return value. The recursion flies what is left
    // of the step until a cast finds nothing, something ends the prediction or an element hides
    // the ball.
    result = Coast(ball, rest);
    const CastHit hit = CastRemainder(ball, rest, result.velocity, result.position);
    if (!hit) return false;
    const Obstacle obstacle(hit);
    if (EndsPrediction(obstacle)) return true;

    const Vec2 incoming = VelocityAt(ball, rest, hit);
    if (obstacle.IsSensor()) {
        return CalculateFinalPositionRecursively(ball, rest.Through(hit, incoming, ball.radius), memory, result);
    }
    result = obstacle.Bounce(ball, rest.AtStep(hit), incoming, Steer(obstacle, incoming, memory));
    StepRemainder further = rest.After(hit, result, ball.radius);
    if (const std::optional<Vec2> position = obstacle.ForcedPosition(incoming)) {
        if (obstacle.Hides()) {
            result.PutAt(*position);
            return false;
        }
        further.position = *position;
    }
    return CalculateFinalPositionRecursively(ball, further, memory, result);
}

}  // namespace glint::TrajectoryPredictor
