/// Collects one view's triangles in drawing order, and merges those that look alike into one draw call
/// wherever nothing that lies between them in the order also lies over or under them on the screen.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/properties.h"
#include "engine/render/view.h"

namespace glint {

struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color{1, 1, 1, 1};  ///< Not premultiplied.
    Vec2 uv2{0};              ///< Sprites put the fraction of their picture here.
    Vec4 tangent{0};          ///< Free for the shader's own use.
    /// How far the vertex lies inside each of `MOST_CUTS` straight cuts: the renderer draws nothing where one is
    /// negative.
    Vec4 cuts{1};
};

/// How triangles are painted. The material and the texture must outlive the frame; the block is copied.
struct Brush {
    const Material* material = nullptr;    ///< None: the default material.
    const Texture* texture = nullptr;      ///< Stands in for "_MainTex". With neither, plain white.
    const PropertyBlock* block = nullptr;  ///< Overrides the material's properties.
    bool opaque = false;                   ///< Texture and vertex colours have no transparency.
    /// No pixel shows less than the texture's own pixels, so its smaller mip levels would never be read.
    bool fullSize = false;
};

class DrawQueue {
public:
    /// One draw call.
    struct Batch {
        const Material* material;
        const Texture* texture;
        PropertyBlock block;
        bool opaque;
        bool fullSize;
        std::optional<PixelRect> clip;
        std::uint32_t firstIndex, indexCount;
    };

    /// Empties the queue for another view.
    void Begin(const View& view);
    const View& GetView() const { return _view; }
    /// What is added from now on is drawn this much more transparent: 1 by default, and again after `Begin`.
    void SetOpacity(float opacity) { _opacity = opacity; }
    float Opacity() const { return _opacity; }

    /// Triangles that lie wholly outside the view or the clip rectangle are dropped. Indices count from `vertices[0]`.
    void Add(const Brush& brush, std::span<const Vertex> vertices, std::span<const int> indices,
             const Mat4& toWorld = Mat4(1));
    /// Four vertices a quad, in order around it.
    void AddQuads(const Brush& brush, std::span<const Vertex> vertices, const Mat4& toWorld = Mat4(1));
    /// Stretches a sprite over `area` of the local xy plane, leaving out its transparent margins and what lies beyond
    /// its cuts.
    /// The brush's texture and opacity come from the sprite. Swapping `min` and `max` mirrors it.
    void AddSprite(Brush brush, const Sprite& sprite, Rect area, Color color, const Mat4& toWorld);

    /// Until the matching `PopClip`, draws only inside the screen box around `area`, and inside earlier clips.
    void PushClip(Rect area, const Mat4& toWorld);
    /// The same for a rectangle of the view's pixels, counted from its bottom left.
    void PushClip(PixelRect pixels);
    void PopClip() { _clips.pop_back(); }

    /// Ends the view: lays out `Indices`, and each batch's place in them.
    void Seal();

    /// After `Seal`: whether the batches that `unblended` names, up to the first solid surface, paint every pixel of an
    /// orthographic view, so that nothing beneath them could show. Only rectangles that face the view straight are
    /// counted, and a pixel only where its centre lies well inside one.
    bool CoversView(const std::function<bool(const Batch&)>& unblended) const;

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    /// Returns false, having added nothing, when none of it can be seen.
    bool AddVertices(const Brush& brush, std::span<const Vertex> vertices, const Mat4& toWorld);
    bool IsOutOfSight(std::span<const Vertex> vertices) const;
    /// How many pixels the quad would cover, on screen or off, whose corners lie at these fractions of `area`.
    float PixelsCovered(Rect area, std::span<const Vec2, 4> corners, const Mat4& toWorld) const;
    /// Whether the sprite stretched over `area` shows its picture at full size or larger throughout.
    bool ShowsFullSize(const Sprite& sprite, Rect area, const Mat4& toWorld) const;
    /// In clip space; everything, where the vertices do not tell.
    Rect Footprint(const Brush& brush, std::span<const Vertex> vertices) const;
    /// The indices of the batch that the vertices from `firstVertex` on belong to.
    std::vector<std::uint32_t>& BatchFor(const Brush& brush, std::size_t firstVertex, std::size_t indexCount);

    struct Contents {
        std::vector<std::uint32_t> indices;
        std::vector<Rect> footprints;
    };

    View _view;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    /// By batch. It never shrinks, so that frames reuse its memory.
    std::vector<Contents> _contents;
    std::vector<PixelRect> _clips;
    float _opacity = 1;
};

}  // namespace glint
