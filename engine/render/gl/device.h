/// Plays draw queues on the current OpenGL ES context.
#pragma once

#include "engine/render/draw_queue.h"
#include "engine/render/gl/draw_costs.h"
#include "engine/render/gl/programs.h"
#include "engine/render/gl/textures.h"

namespace glint::gl {

class Device {
public:
    Device();
    ~Device();

    /// Further drawing goes to this area of the window.
    void AimAtWindow(PixelRect area);
    void AimAt(const Texture& target);
    /// Fills the area aimed at.
    void Clear(Color color);
    /// Fills the whole window, the bars beside the picture included.
    void BlackOutWindow();

    /// Every queue starts with a clear depth buffer.
    void Draw(const DrawQueue& queue, const PropertyBlock& globals);
    /// Whether what the sealed queue paints without blending leaves nothing of its view to show through.
    bool Covers(const DrawQueue& queue, const PropertyBlock& globals) const;
    void Finish() { glFinish(); }
    void EndFrame();

    Bitmap ReadWindow(PixelRect area);

private:
    void Upload(const DrawQueue& queue);
    void SetDepth(Depth depth);
    void SetClip(const std::optional<PixelRect>& clip);
    void SetUniforms(const Program& program, const DrawQueue::Batch& batch, const PropertyBlock& globals);

    Programs _programs;
    Textures _textures;
    GLuint _vertexArray = 0, _vertexBuffer = 0, _indexBuffer = 0;
    /// Filters without mip levels: for pictures that are drawn at full size, it spares the renderer choosing one. One
    /// clamps, as the other pictures do, and one repeats, for tiles.
    GLuint _fullSizeSampler = 0, _fullSizeTileSampler = 0;
    PixelRect _area;
    bool _depthInUse = false;
    std::unique_ptr<DrawCosts> _costs = DrawCosts::FromEnvironment();
};

}  // namespace glint::gl
