/// Small components that place, size and show off the characters.
#pragma once

#include <utility>
#include <vector>

#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"

namespace glint {

class Camera;
class SpriteRenderer;
class Widget;

/// Harrowin's walk-on part in the paint intro: he starts off screen, and is gone when his state ends.
class HarrowinOffset final : public Component {
public:
    float x = 13.6f;

    static void Describe(TypeBuilder<HarrowinOffset>& type);

private:
    void OnStart() override;
    void OnAnimationStarted(Ref<Animator> animator, const StateInfo& state);
    void OnAnimationEnded(Ref<Animator> animator, const StateInfo& state);
};

/// Shrinks its children once, on screens too narrow for them to fit beside the board. Each figure beside the board that
/// the picture's edge would then still cut, or that would reach into the interface, shrinks further, towards its post,
/// as far as it must to stand wholly inside the picture and clear of the interface, so that it keeps to the board as
/// it does on the widest screens. A figure set back behind the others
/// (deeper in z) may stand behind the board's edge, and only steps in from the picture's.
class CharactersResizer final : public Component {
public:
    float maxAspect = 16 / 9.f;
    float minAspect = 4 / 3.f;
    Ref<Camera> orthographicCamera;
    float minAspectSizeFactor = 1;
    /// The board's posts as they are drawn, what they hold out included.
    Ref<SpriteRenderer> leftPost, rightPost;
    /// Pieces of the interface that no figure may reach into.
    std::vector<Ref<Widget>> interface;
    /// Room kept between a figure and the picture's edge, as a fraction of the picture's height.
    float edgeMargin = 0.045f;
    /// Room kept between a figure as it was made and a piece of the interface, in world units, for the little that it
    /// sways as it stands: none at `maxAspect`, where each stands as it was placed, and all of it a third of the way
    /// to `minAspect`.
    Vec2 clearance{0.15f, 0.1f};
    /// How high a figure hops when it cheers, as a fraction of its height, which it keeps below the interface as
    /// `clearance` is kept.
    float hopHeight = 0.25f;
    /// How much further out than it was made a figure set back behind the board reaches as it moves, as a fraction of
    /// its width, kept inside the picture as `clearance` is kept: the snow giant throws his arms wide when he roars.
    float setBackReach = 0.3f;

    /// How a figure was moved and sized: a point that it showed on the widest screens, where it was made to stand,
    /// it now shows `To` that, drawn `scale` times as large.
    struct Staging {
        Vec2 from{0}, to{0};
        float scale = 1;

        Vec2 To(Vec2 widest) const { return to + (widest - from) * scale; }
    };

    static void Describe(TypeBuilder<CharactersResizer>& type);

    /// Unchanged for what it did not stage.
    Staging StagingOf(const SceneObject& figure) const;

private:
    std::vector<std::pair<Ref<SceneObject>, Staging>> _staged;

    void OnStart() override;
    /// `nearness` grows from 0 at `maxAspect` to 1 with the interface's reach into the room beside the board.
    void FitBesideTheBoard(float nearness) const;
    void Fit(SceneObject& figure, const std::vector<Rect>& keepOut, float nearness) const;
};

/// A turntable that shows the next character on each tap. Its "Shoot" carries the tap and so clashes with the
/// level's event of that name: it cannot share a scene with a cannon.
class CharacterShowcase final : public Component {
public:
    std::vector<Ref<SceneObject>> characters;
    int index = 0;
    float speed = 0;  ///< Degrees a second.

    static void Describe(TypeBuilder<CharacterShowcase>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowNext();
};

/// Steps through Lirra's outfits with each shot: cape only, neither, both.
class UndressLirraByTap final : public Component {
public:
    Ref<SceneObject> hat, cape;
    int i = 3;

    static void Describe(TypeBuilder<UndressLirraByTap>& type);

private:
    void OnStart() override;
    void OnShoot();
};

}  // namespace glint
