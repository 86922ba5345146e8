/// Emits, moves and draws particles. docs/particles.md describes the fields.
#pragma once

#include <optional>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/render/assets.h"
#include "engine/render/particles/particle.h"
#include "engine/render/renderer.h"

namespace glint {

/// Code may change any field at any time; start values affect only the particles born afterwards.
class ParticleSystem final : public Renderer {
public:
    enum class Shape { Point, Circle, Ring, Sphere, Box, Mesh };
    enum class Space { Local, World };
    enum class WhenDone { Stay, Destroy, Deactivate };
    enum class Children { Included, Excluded };

    int burst = 0;
    std::vector<Vec2> bursts;  ///< Time and count.
    float rate = 0;
    float ratePerDistance = 0;
    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool prewarm = false;
    bool playOnEnable = true;
    bool emitting = true;
    float playbackSpeed = 1;
    int maxParticles = 500;
    WhenDone whenDone = WhenDone::Stay;
    Space space = Space::Local;
    Shape shape = Shape::Point;
    float radius = 0.5f;
    Vec3 box{1, 1, 0};
    float direction = 90;
    float spread = 360;

    FloatRange lifetime = 1;
    FloatRange speed = 0;
    FloatRange size = 0.25f;
    FloatRange rotation = 0;
    FloatRange spin = 0;
    FloatRange tumble = 0;
    Color color{1, 1, 1, 1};
    std::vector<Color> colors;
    float gravity = 0;
    float drag = 0;
    Vec3 drift{0};
    float orbit = 0;
    float attraction = 0;
    float sway = 0;
    float swayRate = 0.5f;
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife{{0.67f, 1}, {1, 0}};
    Gradient colorOverLife;

    SpritePtr sprite;
    std::vector<SpritePtr> sprites;
    bool flipbook = false;
    float stretch = 0;
    MeshPtr mesh;

    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Goes on if paused, starts afresh if stopped or past its duration, and otherwise changes nothing.
    void Play(Children children = Children::Included);
    /// Emits no more; the living particles finish their lives.
    void Stop(Children children = Children::Included);
    void Pause(Children children = Children::Included);
    /// Removes the living particles.
    void Clear(Children children = Children::Included);
    /// Back to the start of the round, keeping the living particles.
    void Rewind() { _time = 0; }
    /// At once, whether or not the system is playing or emitting.
    void Emit(int count);

    /// Has living particles, or more to emit.
    bool IsAlive(Children children = Children::Included);
    bool IsPlaying() const { return !_paused && (_running || !_particles.empty()); }
    bool IsPaused() const { return _paused; }

    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// The living particles as they are now, to read and to change.
    std::vector<Particle>& Particles();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Draw(DrawQueue& queue) override;
    bool IsSolid() const override { return false; }

    std::vector<Ref<ParticleSystem>> Family(Children children);
    void Begin();
    void Simulate(float seconds);
    void EmitDue(float seconds);
    void EmitBursts(double from, double to);
    void EmitSteadily(float seconds, float since, Vec3 travel);
    void SpawnTogether(int count, float age);
    /// `sector` is the part of the spread, from 0 to 1, that the particle may head into.
    void Spawn(float age, Vec3 worldOffset, FloatRange sector);
    Ray Launch(FloatRange sector) const;
    void Finish();
    /// One figure for a scale that may be uneven or mirrored.
    static float ScaleOf(const Mat4& toWorld);

    Particle Present(const Particle& stored) const;
    Mat4 FacingCamera(const Particle& particle, const View& view, const Mat4& toWorld) const;
    void DrawMesh(DrawQueue& queue, const Sprite* picture, Color tint, const Mat4& toWorld) const;

    std::vector<Particle> _particles;
    double _time = 0;  ///< Since the first round began; negative during the delay.
    float _owed = 0;   ///< The fraction of a particle that the rates have earned so far.
    std::optional<Vec3> _lastPosition;
    bool _running = false;
    bool _paused = false;
    bool _used = false;   ///< Has played or emitted since its object was activated.
    bool _awake = false;  ///< Has been enabled since then.
};

}  // namespace glint
