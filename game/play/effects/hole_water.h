/// The water under the holes: it ripples where something falls in, and takes the colour of painted balls.
#pragma once

#include <string>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace glint {

class Ball;
class DroppableObject;
class Hole;
class MeshRenderer;

/// Sits on a quad, of which only the lower third is drawn.
class HoleWater final : public Component {
public:
    Color tint;
    float splashDuration = 2;
    /// The ripple's strength over its duration.
    Curve splash;

    static void Describe(TypeBuilder<HoleWater>& type);

private:
    void OnStart() override;
    void OptimizeQuad(float factor);
    void UseSimpleWater();
    void OnBallInTheHole(Ref<Hole> hole, Ref<Ball> ball);
    void OnDroppableInTheHole(Ref<DroppableObject> droppable);
    void SplashAt(float x);
    Routine Ripple();
    Routine WashPaint(std::string property, Color paint);

    Ref<MeshRenderer> _renderer;
    float _leftBounds = 0;
    float _rightBounds = 0;
    bool _playing = false;
};

}  // namespace glint
