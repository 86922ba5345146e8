/*
 * Paints a sealed `DrawQueue` through OpenGL. A caller first aims at the window or a texture,
 * which binds the framebuffer and sets `_area`; `Clear` and `Draw` then work inside that area.
 * `Draw` uploads the queue's vertices and indices once, then for each batch picks the program,
 * resolves its uniforms, and sets blending, depth and clip before the draw call. GL state stays as
 * the last call left it, so the order of these steps matters.
 */
#include "engine/render/gl/device.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace glint::gl {
namespace {

// GL takes this argument as a pointer, but reads it as a byte offset while a buffer is bound.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

/// The value in force for a batch, when it is of the kind that the shader expects.
template <class T>
const T* Resolve(const std::string& name, const DrawQueue::Batch& batch, const PropertyBlock& globals) {
    // Searched from the most specific to the least: the batch's own block, its material, the
    // globals, then the shader's defaults. A value of another kind is passed over, so a number
    // under a texture's name does not hide a texture further down.
    const PropertyBlock* const sources[] = {&batch.block, batch.material, &globals,
                                            &batch.material->GetShader()->defaults};
    for (const PropertyBlock* source : sources) {
        if (const T* value = std::get_if<T>(source->Find(name))) return value;
    }
    return nullptr;
}

void SetNumbers(const Uniform& uniform, Vec4 value) {
    switch (uniform.type) {
        case GL_FLOAT: glUniform1fv(uniform.location, 1, &value.x); break;
        case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, &value.x); break;
        case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, &value.x); break;
        case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, &value.x); break;
        // Integer and boolean uniforms land here, and the fraction is cut off: 2.7 becomes 2.
        default: glUniform1i(uniform.location, int(value.x)); break;
    }
}

/// Colours are premultiplied throughout. Only alpha blending adds to a render target's own opacity.
void SetBlend(Blend blend) {
    if (blend == Blend::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // The source factor for plain alpha is one because the colour already carries its opacity:
    // white at 0.5 arrives as 0.5 in all four channels, and over opaque black gives grey 0.5 with
    // opacity 0.5 + 1 * 0.5 = 1. The separate factors zero and one in the other modes keep the
    // target's opacity as it was.
    switch (blend) {
        case Blend::Additive: glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE); break;
        case Blend::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE); break;
        case Blend::Screen: glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ZERO, GL_ONE); break;
        default: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    }
}

bool CanSkipBlending(const DrawQueue::Batch& batch, const PropertyBlock& globals) {
    const auto isOpaque = [&](const std::string& name) {
        const Vec4* color = Resolve<Vec4>(name, batch, globals);
        // A colour that no source supplies counts as opaque; one with an opacity of 0.99 does not.
        return !color || color->w >= 1;
    };
    return batch.opaque && isOpaque("_Color") && isOpaque("_TintColor");
}

/// How the record of draw costs tells draws apart.
std::string KindOf(const DrawQueue::Batch& batch) {
    return fmt::format("{}\t{}\t{}", batch.material->GetShader()->name, batch.material->name,
                       batch.texture ? batch.texture->Name() : "");
}

}  // namespace

Device::Device() {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);

    const std::pair<int, std::size_t> attributes[] = {
        {3, offsetof(Vertex, position)}, {2, offsetof(Vertex, uv)},      {4, offsetof(Vertex, color)},
        {2, offsetof(Vertex, uv2)},      {4, offsetof(Vertex, tangent)}, {4, offsetof(Vertex, cuts)},
    };
    // Locations count up from 0 in the order of the array, so the vertex shaders' inputs must be
    // numbered the same way; moving an entry shifts all those after it.
    for (GLuint location = 0; const auto& [floats, offset] : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offset));
    }
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // Every vertex shader hands on the vertex's cuts, and every vertex has them, so they stay on.
    if (epoxy_has_gl_extension("GL_EXT_clip_cull_distance")) {
        for (int i = 0; i < MOST_CUTS; ++i) glEnable(GLenum(GL_CLIP_DISTANCE0_EXT + i));
    }

    for (const auto& [sampler, wrap] :
         {std::pair{&_fullSizeSampler, GL_CLAMP_TO_EDGE}, {&_fullSizeTileSampler, GL_REPEAT}}) {
        glGenSamplers(1, sampler);
        // Without a mipmap filter only the texture's base level is read. A bound sampler overrides
        // the texture's own filter and wrap settings, so the texture itself need not change.
        glSamplerParameteri(*sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(*sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(*sampler, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(*sampler, GL_TEXTURE_WRAP_T, wrap);
    }
}

Device::~Device() {
    glDeleteSamplers(1, &_fullSizeSampler);
    glDeleteSamplers(1, &_fullSizeTileSampler);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void Device::AimAtWindow(PixelRect area) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _area = area;
}

void Device::AimAt(const Texture& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, _textures.FramebufferOf(target));
    _area = {0, 0, target.Width(), target.Height()};
}

void Device::Clear(Color color) {
    // `glClear` ignores the viewport but obeys the scissor, which is what confines the clear to
    // the aimed area.
    SetClip(PixelRect{0, 0, _area.width, _area.height});
    // Premultiplied like everything drawn: red at half opacity is stored as 0.5, 0, 0, 0.5.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Clears the whole window, not just `_area`, which it leaves unchanged. The window stays bound
// afterwards, so aim again before drawing to a texture.
void Device::BlackOutWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    SetClip(std::nullopt);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::Draw(const DrawQueue& queue, const PropertyBlock& globals) {
    if (queue.Batches().empty()) return;
    Upload(queue);
    glViewport(_area.x, _area.y, _area.width, _area.height);
    // Each queue starts without depth, so solid surfaces of an earlier `Draw` cannot hide this
    // one's.
    _depthInUse = false;

    for (const DrawQueue::Batch& batch : queue.Batches()) {
        const ShaderPtr& shader = batch.material->GetShader();
        const Program& program = _programs.For(shader);
        if (!program.id) continue;
        glUseProgram(program.id);
        // Must follow `glUseProgram`, since `glUniform` calls write to the program in use.
        SetUniforms(program, batch, globals);
        const Blend blend = CanSkipBlending(batch, globals) ? Blend::Opaque : shader->blend;
        SetBlend(blend);
        SetDepth(shader->depth);
        // Must follow `SetDepth`, which turns the scissor off when it clears the depth buffer.
        SetClip(batch.clip);
        if (_costs) _costs->Begin();
        // The offset is in bytes: a batch whose first index is 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                       Offset(batch.firstIndex * sizeof(std::uint32_t)));
        if (_costs) _costs->End(KindOf(batch));
        // What is drawn opaque is a backdrop or the ground, the frame's largest draws, and comes first. Handed on at
        // once, the software renderer's threads paint it while the rest of the frame is given; left to itself, the
        // renderer hands on what it has only when it has been given a certain amount, and the painter waits there
        // until that is painted.
        if (blend == Blend::Opaque) glFlush();
    }
}

void Device::EndFrame() {
    _textures.EndFrame();
    if (_costs) _costs->EndFrame();
}

// Uses the same test as `Draw` does to choose `Blend::Opaque`, so both agree on which batches are
// painted unblended.
bool Device::Covers(const DrawQueue& queue, const PropertyBlock& globals) const {
    return queue.CoversView([&](const DrawQueue::Batch& batch) {
        return batch.material->GetShader()->blend == Blend::Opaque || CanSkipBlending(batch, globals);
    });
}

Bitmap Device::ReadWindow(PixelRect area) {
    Bitmap bitmap(area.width, area.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL counts from the bottom left, so the bitmap's first row is the lowest. At four bytes a
    // pixel, rows meet GL's default alignment without padding.
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void Device::Upload(const DrawQueue& queue) {
    // Comes first because the index buffer's binding belongs to the vertex array: with another one
    // bound, the indices would go elsewhere.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, queue.Vertices().size_bytes(), queue.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, queue.Indices().size_bytes(), queue.Indices().data(), GL_STREAM_DRAW);
}

/// The depth buffer is neither cleared nor tested until a solid surface comes along, so flat scenes never pay for it.
void Device::SetDepth(Depth depth) {
    // Set before the clear below, because `glClear` leaves the depth buffer alone while its mask
    // is off.
    glDepthMask(depth == Depth::Write);
    if (depth == Depth::Write && !_depthInUse) {
        // A scissor left by the previous batch would leave old depths outside its rectangle.
        SetClip(std::nullopt);
        glClear(GL_DEPTH_BUFFER_BIT);
        _depthInUse = true;
    }
    // Until the first batch that writes depth, batches that would only test it are drawn untested;
    // after it, all but `Depth::Off` are tested.
    _depthInUse&& depth != Depth::Off ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
}

void Device::SetClip(const std::optional<PixelRect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    // Clips count from the aimed area's corner, the scissor from the framebuffer's: an area at x
    // 100 and a clip at x 20 give 120.
    glScissor(_area.x + clip->x, _area.y + clip->y, clip->width, clip->height);
}

void Device::SetUniforms(const Program& program, const DrawQueue::Batch& batch, const PropertyBlock& globals) {
    const std::vector<std::string>& fullSizeTextures = batch.material->GetShader()->fullSizeTextures;
    GLint unit = 0;
    for (const Uniform& uniform : program.uniforms) {
        if (uniform.type == GL_SAMPLER_2D) {
            const TexturePtr* named = Resolve<TexturePtr>(uniform.name, batch, globals);
            const Texture* texture = named ? named->get() : nullptr;
            // The batch's texture wins over any "_MainTex" from the properties.
            const bool main = batch.texture && uniform.name == "_MainTex";
            const Texture* bound = main ? batch.texture : texture;
            glActiveTexture(GL_TEXTURE0 + unit);
            _textures.Bind(bound);
            const bool baked = bound && bound->GetKind() == Texture::Kind::Baked;
            const bool tiles = baked && bound->GetSource().tiles;
            // A sprite seen at full size is one of the atlas's, which clamps.
            const bool fullSize =
                (main && batch.fullSize && baked && !tiles) ||
                (baked && std::ranges::find(fullSizeTextures, uniform.name) != fullSizeTextures.end());
            // Set for every texture, even to 0, which restores the texture's own settings: a
            // sampler stays on its unit and would otherwise carry over from an earlier batch.
            glBindSampler(GLuint(unit), !fullSize ? 0 : tiles ? _fullSizeTileSampler : _fullSizeSampler);
            glUniform1i(uniform.location, unit++);
        } else if (uniform.type == GL_FLOAT_MAT4) {
            const Mat4* given = Resolve<Mat4>(uniform.name, batch, globals);
            // A matrix that no source supplies becomes the identity, and missing numbers become
            // zero, so no value lingers from the program's previous batch.
            const Mat4 matrix = given ? *given : Mat4(1);
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &matrix[0][0]);
        } else {
            const Vec4* numbers = Resolve<Vec4>(uniform.name, batch, globals);
            SetNumbers(uniform, numbers ? *numbers : Vec4(0));
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace glint::gl
