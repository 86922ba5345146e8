/*
 * A tile gets a numbered mesh at its start, and its splashes later copy that mesh with the same
 * number. Paint arrives through Bounce from a ball or through OnFlameDrop from fire. Both paths
 * record the colour in TakeColor, which also announces it, and then put a new PaintSplash on the
 * tile in place of the last. A ball's hit also sprays particles and, for a new colour, sends a
 * trail to the counter.
 */
#include "elements/paint/canvas_object.h"

#include "core/bus/messenger.h"
#include "elements/base/sprite_mesh_renderer.h"
#include "elements/board.h"
#include "elements/events.h"
#include "elements/paint/paint_bucket.h"
#include "elements/paint/paint_splash.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_builder.h"
#include "engine/scene/world.h"
#include "flight/balls/ball.h"

namespace glint {

namespace {

// The id travels in the second texture coordinates as a fraction: tile 25 carries 0.025.
constexpr float IDS_PER_MASK_UNIT = 1000;
constexpr float FIRE_POWER = 1.2f;
constexpr float SPLASH_FADE_TIME = 1;
/// From a brick's centre to its splash.
constexpr float BRICK_SPLASH_OFFSET = 0.2f;
// A head-on hit passes this power above a speed of about 3.5, since (0.75 / 0.4) squared is 3.52.
constexpr float MIN_SPRAY_SPEED = 0.08f, FAST_SPRAY_POWER = 0.75f;

// One counter shared by the tiles, which number themselves 0, 1, 2 in the order they start.
struct TileIds {
    int lastId = 0;
};

}  // namespace

void CanvasObject::Describe(TypeBuilder<CanvasObject>& type) {
    type.Extends<NoScoreUnbreakableObject>()
        .Required("splashObject", &CanvasObject::splashObject)
        .Field("paintTrailParticles", &CanvasObject::paintTrailParticles)
        .Field("mark", &CanvasObject::mark)
        .Field("marks", &CanvasObject::marks);
}

MeshPtr CanvasObject::GenerateMaskableMesh(MeshPtr mesh, int id) {
    mesh->uv2.assign(mesh->vertices.size(), {static_cast<float>(id) / IDS_PER_MASK_UNIT, 0});
    // The last two components start at zero; PaintSplash::Project later fills them in on its own
    // copy.
    mesh->tangents.assign(mesh->vertices.size(), {1, 0, 0, 0});
    return mesh;
}

MeshPtr CanvasObject::GenerateMaskableMesh(const SpritePtr& sprite, int id) {
    return GenerateMaskableMesh(sprite->MakeMesh(), id);
}

void CanvasObject::OnStart() {
    NoScoreUnbreakableObject::OnStart();
    // The id must be taken before either branch below, since both write it into the mesh.
    id = World::Service<TileIds>().lastId++;
    InitializeRenderers();
    if (_spriteMeshRenderer) {
        GenerateMaskableMesh(_renderer.As<MeshRenderer>()->mesh, id);
    } else {
        DrawAsMesh();
    }
}

// Swaps the sprite renderer for a mesh renderer that looks the same, because only a mesh can carry
// the id, and PaintSplash::SetId expects a MeshRenderer from the tile.
void CanvasObject::DrawAsMesh() {
    const SpriteRenderer& flat = *_spriteRenderer;
    const Ref<MeshRenderer> mesh = flat.Object()->Add<MeshRenderer>();
    mesh->mesh = GenerateMaskableMesh(flat.sprite, id);
    mesh->materials = flat.materials;
    mesh->sortingLayer = flat.sortingLayer;
    mesh->sortingOrder = flat.sortingOrder;
    _spriteMeshRenderer = flat.Object()->Add<SpriteMeshRenderer>();
    _spriteMeshRenderer->SetSprite(flat.sprite);
    _spriteMeshRenderer->SetColor(flat.color);
    _renderer = mesh;
    // Comes last: `flat` refers to this renderer, and everything above still reads from it.
    DestroyNow(_spriteRenderer);
}

void CanvasObject::Bounce(Ref<Ball> ball, Vec2 collisionNormal, Vec2 incomingVelocity, Vec2 contactPoint,
                          bool& recalculatePrediction) {
    NoScoreUnbreakableObject::Bounce(ball, collisionNormal, incomingVelocity, contactPoint, recalculatePrediction);
    // A ball that has this tile as its previousCurvedObject still bounces, but leaves no paint.
    if (ball->previousCurvedObject != this) Paint(ball, contactPoint, collisionNormal);
}

void CanvasObject::OnFlameDrop(std::optional<PaintColor> paint) {
    if (paint) Paint(*paint);
}

void CanvasObject::Paint(Ref<Ball> ball, Vec2 contactPoint, Vec2 collisionNormal) {
    const std::optional<PaintColor> color = ball->PaintedColor();
    if (!color) return;
    const float speed = glm::length(ball->lastVelocity);
    // A speed of 4 straight along the normal gives 2 * 0.4 * 1 = 0.8. At 60 degrees from the
    // normal the same speed gives 0.4. The absolute value is needed because a ball flies against
    // the normal.
    const float power =
        std::sqrt(speed) * POWER_FACTOR * std::abs(glm::dot(collisionNormal, Normalized(ball->lastVelocity)));

    // A blank tile holds no colour, which differs from every paint, so its first hit counts as
    // new.
    const bool newColor = color != _paint;
    if (newColor) {
        TakeColor(*color, ball);
        // Follows TakeColor, because the trail takes its tint and its counter from the stored
        // colour.
        SendTrailToCounter();
    }
    // In the same colour, only a stronger hit replaces the splash: one of power 0.8 stays when 0.4
    // arrives.
    if (newColor || !currentSplash || currentSplash->power < power) {
        ReplaceSplash(SplashPlace(contactPoint, collisionNormal), power);
    }
    if (speed > MIN_SPRAY_SPEED)
        Spray(power > FAST_SPRAY_POWER ? ball->paintSplash : ball->paintSplashSlow, contactPoint);
}

void CanvasObject::Paint(PaintColor newColor) {
    // Fire of the colour that the tile already has changes nothing, and so sends no message
    // either.
    if (newColor == _paint) return;
    TakeColor(newColor, nullptr);
    ReplaceSplash(Object()->Position(), FIRE_POWER);
}

void CanvasObject::TakeColor(PaintColor color, Ref<Ball> ball) {
    _paint = color;
    // Without a mark, or with too short a list of pictures, the colour still changes and only the
    // picture stays.
    if (const auto index = static_cast<std::size_t>(color); mark && index < marks.size()) mark->sprite = marks[index];
    // Sent once the colour is stored, so a listener that asks the tile gets the new one. The ball
    // is null when the paint came by fire.
    Messenger::Broadcast(events::TileColored, this, ball, color);
}

void CanvasObject::SendTrailToCounter() const {
    if (Board::Quality() == QualityLevel::LOWEST || !paintTrailParticles) return;
    const Ref<SceneObject> trail = Board::Spawn(paintTrailParticles, Object()->Position());
    TintParticles(*trail, PaintBucket::GetTintColor(PaintedColor()));
    Board::FlyToGoalCounter(trail, _paint);
}

/// A brick takes its splash in the middle of the side that was struck.
Vec3 CanvasObject::SplashPlace(Vec2 contactPoint, Vec2 collisionNormal) const {
    if (Object()->Name().find("circle_canvas") == std::string::npos) return {contactPoint, 0};
    const Vec3 up = Object()->Up(), right = Object()->Right();
    // Up, right and down are tried in turn, and left is what remains. A normal 30 degrees off up
    // gives a place 0.2 above the centre; at exactly 45 the earlier side wins.
    for (const Vec3& side : {up, right, -up}) {
        if (AngleBetween(collisionNormal, Vec2(side)) <= 45) return Object()->Position() + side * BRICK_SPLASH_OFFSET;
    }
    return Object()->Position() - right * BRICK_SPLASH_OFFSET;
}

void CanvasObject::ReplaceSplash(const Vec3& place, float power) {
    // The old splash is given a second to go while the new one is already growing.
    if (currentSplash) currentSplash->Die(SPLASH_FADE_TIME);
    const auto turn = static_cast<float>(Random::Cosmetic().Range(0, 359));
    const Ref<SceneObject> splash = Instantiate(splashObject, place, Euler(0, 0, turn));
    // Must come before SetId, which looks for the tile among the splash's parents.
    splash->SetParent(Object(), Keep::World);
    currentSplash = splash->Get<PaintSplash>();
    // PaintSplash::OnStart picks its blot and its duration from this power, so it has to be set
    // before the splash starts.
    currentSplash->power = power;
    currentSplash->SetColor(PaintedColor());
    currentSplash->SetId(id);
}

/// The effect sprays along its x axis, which is turned away from the tile.
void CanvasObject::Spray(const Template& effect, Vec2 contactPoint) const {
    if (!effect) return;
    const Quat outwards = Euler(0, 0, Heading(contactPoint - Object()->Position2D()));
    TintParticles(*Instantiate(effect, Vec3(contactPoint, 0), outwards), PaintBucket::GetTintColor(PaintedColor()));
}

GLINT_COMPONENT(CanvasObject);

}  // namespace glint
