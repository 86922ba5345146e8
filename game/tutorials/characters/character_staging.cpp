#include "tutorials/characters/character_staging.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/bus/messenger.h"
#include "engine/animation/animator.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/type_builder.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "flight/events.h"
#include "tutorials/events/state_broadcast.h"

namespace glint {

void HarrowinOffset::Describe(TypeBuilder<HarrowinOffset>& type) { type.Field("x", &HarrowinOffset::x); }

void HarrowinOffset::OnStart() {
    Messenger::AddListener(events::AnimationStarted, this, &HarrowinOffset::OnAnimationStarted);
    Messenger::AddListener(events::AnimationEnded, this, &HarrowinOffset::OnAnimationEnded);
}

void HarrowinOffset::OnAnimationStarted(Ref<Animator> animator, const StateInfo&) {
    if (animator == Get<Animator>()) Object()->SetPosition2D({x, Object()->Position().y});
}

void HarrowinOffset::OnAnimationEnded(Ref<Animator> animator, const StateInfo&) {
    if (animator == Get<Animator>()) Destroy(Object());
}

void CharactersResizer::Describe(TypeBuilder<CharactersResizer>& type) {
    type.Field("maxAspect", &CharactersResizer::maxAspect)
        .Field("minAspect", &CharactersResizer::minAspect)
        .Required("orthographicCamera", &CharactersResizer::orthographicCamera)
        .Field("minAspectSizeFactor", &CharactersResizer::minAspectSizeFactor)
        .Field("leftPost", &CharactersResizer::leftPost)
        .Field("rightPost", &CharactersResizer::rightPost)
        .Field("interface", &CharactersResizer::interface)
        .Field("edgeMargin", &CharactersResizer::edgeMargin)
        .Field("clearance", &CharactersResizer::clearance)
        .Field("hopHeight", &CharactersResizer::hopHeight)
        .Field("setBackReach", &CharactersResizer::setBackReach);
}

void CharactersResizer::OnStart() {
    const float narrowness = InverseLerp(maxAspect, minAspect, orthographicCamera->Aspect());
    const float factor = Lerp(1.f, minAspectSizeFactor, narrowness);
    for (const Ref<SceneObject> child : Object()->Children()) {
        _staged.emplace_back(child, Staging{Vec2(child->Position()), {}, child->LocalScale().x});
        child->SetLocalScale(child->LocalScale() * factor);
    }
    // The interface comes nearer the figures quickly as the screen narrows from the widest: it keeps its height, and
    // the picture shows more of the world.
    FitBesideTheBoard(std::min(1.f, 3 * narrowness));
    for (auto& [child, staging] : _staged) {
        staging.to = Vec2(child->Position());
        staging.scale = child->LocalScale().x / staging.scale;
    }
}

CharactersResizer::Staging CharactersResizer::StagingOf(const SceneObject& figure) const {
    for (const auto& [child, staging] : _staged) {
        if (child.Get() == &figure) return staging;
    }
    return {Vec2(figure.Position()), Vec2(figure.Position()), 1};
}

namespace {

/// What a figure shows, part by part, in the world's xy plane: its shadow on the ground and the halo of a light left
/// out.
std::vector<Rect> DrawnParts(const SceneObject& figure) {
    std::vector<Rect> parts;
    for (const Ref<SpriteRenderer>& part : figure.GetAllInChildren<SpriteRenderer>()) {
        const std::string& name = part->Object()->Name();
        if (!part->IsLive() || !part->sprite || part->color.a <= 0.01f || name == "Shadow" || name == "Glow") continue;
        parts.push_back(part->DrawnBounds());
    }
    return parts;
}

/// What the pictures of a piece of the interface cover, in the world's xy plane; none when it shows nothing.
std::optional<Rect> Covered(const Widget& piece) {
    std::optional<Rect> covered;
    if (!piece.Object()->IsActive()) return covered;
    for (const Ref<Image>& image : piece.Object()->GetAllInChildren<Image>()) {
        if (image->color.a <= 0.01f) continue;
        for (const Vec3& corner : image->Object()->Get<Widget>()->WorldCorners()) {
            const Vec2 point(corner);
            covered = covered ? Rect{glm::min(covered->min, point), glm::max(covered->max, point)} : Rect{point, point};
        }
    }
    return covered;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void CharactersResizer::FitBesideTheBoard(float nearness) const {
    // The figures stand as they were made, at their fullest, and the interface is laid out for this screen.
    Canvas::LayOutAll();
    const Vec2 room = clearance * nearness;
    std::vector<Rect> keepOut;
    for (const Ref<Widget>& piece : interface) {
        if (const std::optional<Rect> covered = piece ? Covered(*piece) : std::nullopt) {
            keepOut.push_back({covered->min - room, covered->max + room});
        }
    }
    for (const Ref<SceneObject> child : Object()->Children()) Fit(*child, keepOut, nearness);
}

void CharactersResizer::Fit(SceneObject& figure, const std::vector<Rect>& keepOut, float nearness) const {
    const std::vector<Rect> parts = DrawnParts(figure);
    if (parts.empty()) return;
    Rect drawn = parts.front();
    for (const Rect& part : parts) drawn = {glm::min(drawn.min, part.min), glm::max(drawn.max, part.max)};
    const Camera& camera = *orthographicCamera;
    const Vec2 pictureMin(camera.ViewportToWorld({0, 0, 0})), pictureMax(camera.ViewportToWorld({1, 1, 0}));
    const Vec2 feet(figure.Position());
    // One who waits out of sight for an entrance, or stands in the middle, is not beside the board.
    const float middle = (pictureMin.x + pictureMax.x) / 2;
    if (feet.x <= pictureMin.x || feet.x >= pictureMax.x || std::abs(feet.x - middle) < 0.01f) return;
    const bool left = feet.x < middle;
    const float margin = edgeMargin * (pictureMax.y - pictureMin.y);
    const float edge = left ? pictureMin.x + margin : pictureMax.x - margin;
    const float outer = left ? drawn.min.x : drawn.max.x;
    const Ref<SpriteRenderer>& post = left ? leftPost : rightPost;
    // A figure set back behind the board may pass behind its edge: it only steps in from the picture's.
    if (figure.LocalPosition().z > 0 || !post) {
        const float reach = setBackReach * nearness * drawn.Width();
        const float over = (left ? edge - outer : outer - edge) + reach;
        if (over > 0) figure.SetPosition2D(feet + Vec2(left ? over : -over, 0));
        return;
    }
    // Beside the board, the figure keeps to its post as it stands at the widest, and shrinks towards it into the room
    // that is left, and under the interface.
    const Rect postDrawn = post->DrawnBounds();
    const Vec2 anchor(left ? postDrawn.min.x : postDrawn.max.x, feet.y);
    const auto shrunk = [&](const Rect& rect, float size) {
        return Rect{anchor + (rect.min - anchor) * size, anchor + (rect.max - anchor) * size};
    };
    // As high as it hops when it cheers.
    const float hop = hopHeight * nearness * (drawn.max.y - feet.y);
    const auto clear = [&](float size) {
        return std::ranges::none_of(parts, [&](const Rect& part) {
            Rect at = shrunk(part, size);
            at.max.y += hop * size;
            return std::ranges::any_of(keepOut, [&](const Rect& piece) { return Overlap(at, piece); });
        });
    };
    float size = std::min(1.f, (edge - anchor.x) / (outer - anchor.x));
    if (size <= 0) return;
    // In steps of a hundredth, no smaller than half.
    while (size > 0.5f && !clear(size)) size -= 0.01f;
    if (size >= 1) return;
    figure.SetLocalScale(figure.LocalScale() * size);
    figure.SetPosition2D(anchor + (feet - anchor) * size);
}

void CharacterShowcase::Describe(TypeBuilder<CharacterShowcase>& type) {
    type.Required("characters", &CharacterShowcase::characters)
        .Field("index", &CharacterShowcase::index)
        .Field("speed", &CharacterShowcase::speed);
}

void CharacterShowcase::OnStart() {
    Messenger::AddListener(Event<Gesture>{"Shoot"}, this, [this](const Gesture&) { ShowNext(); });
}

void CharacterShowcase::OnFrame() {
    const Quat turn = AngleAxis(speed * Time::Delta(), {0, 1, 0});
    for (const Ref<SceneObject> character : characters) character->SetLocalRotation(character->LocalRotation() * turn);
}

void CharacterShowcase::ShowNext() {
    if (characters.empty()) return;
    ++index;
    characters[index % characters.size()]->SetActive(true);
    characters[(index + 2) % characters.size()]->SetActive(false);
}

void UndressLirraByTap::Describe(TypeBuilder<UndressLirraByTap>& type) {
    type.Required("hat", &UndressLirraByTap::hat)
        .Required("cape", &UndressLirraByTap::cape)
        .Field("i", &UndressLirraByTap::i);
}

void UndressLirraByTap::OnStart() { Messenger::AddListener(events::Shoot, this, &UndressLirraByTap::OnShoot); }

void UndressLirraByTap::OnShoot() {
    const int outfit = i++ % 3;
    hat->SetActive(outfit == 2);
    cape->SetActive(outfit != 1);
}

GLINT_COMPONENT(HarrowinOffset);
GLINT_COMPONENT(CharactersResizer);
GLINT_COMPONENT(CharacterShowcase);
GLINT_COMPONENT(UndressLirraByTap);

}  // namespace glint
