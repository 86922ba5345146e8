/// Textures on the graphics card: uploaded when first drawn, and let go when nothing has drawn them for a while.
#pragma once

#include <epoxy/gl.h>

#include <unordered_map>

#include "engine/render/texture.h"

namespace glint::gl {

class Textures {
public:
    Textures();
    Textures(const Textures&) = delete;
    ~Textures();

    /// Binds to the active unit; none gives plain white.
    void Bind(const Texture* texture);
    GLuint FramebufferOf(const Texture& target);
    void EndFrame();

private:
    struct Resident {
        std::shared_ptr<const Texture> texture;
        GLuint id = 0, framebuffer = 0, depthBuffer = 0;
        int revision = 0;
        int idleFrames = 0;
    };

    Resident& Admit(const Texture& texture);
    static void Release(const Resident& resident);

    GLuint _white = 0;
    std::unordered_map<const Texture*, Resident> _residents;
};

}  // namespace glint::gl
