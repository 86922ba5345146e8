/// The clocks of a frame. All are in seconds, come from the host, and stand still within a frame.
#pragma once

namespace glint {

class Time {
public:
    /// Game time, which follows the time scale. Inside a physics step: the time and the length of that step.
    static float Now();
    static float Delta();
    /// Game time at full precision, for deadlines in a run of many hours.
    static double PreciseNow();
    static float SinceSceneLoad();

    /// Real time since the start, whatever the time scale.
    static float Real();
    static double PreciseReal();
    static float RealDelta();

    static int FrameCount();

    static float Scale();
    /// Takes effect with the next frame.
    static void SetScale(float scale);

    /// The game time that one physics step covers.
    static float PhysicsStep();
    static void SetPhysicsStep(float seconds);
    static bool InPhysicsStep();
    /// How far the frame has run past the last physics step, from 0 to 1.
    static float PhysicsStepFraction();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

private:
    friend class Runtime;
    friend class Scenes;

    static void BeginFrame(double realSeconds);
    /// True, and inside a step, while game time holds another physics step.
    static bool NextPhysicsStep();
    static void MarkSceneLoad();
};

}  // namespace glint
