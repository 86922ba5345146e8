/*
 * Keeps a GL texture for each engine texture in use, with a framebuffer and a depth buffer for
 * those that are drawn into. Bind and FramebufferOf both go through Admit, which creates the GL
 * texture at first use, uploads it again when its revision has changed, and resets its idle count.
 * EndFrame raises that count and releases what has lain idle too long or has no other owner. The
 * upload functions work on whichever texture is bound to the active unit, so Admit binds before it
 * calls them.
 */
#include "engine/render/gl/textures.h"

#include "engine/host/log.h"

namespace glint::gl {
namespace {

constexpr int IDLE_FRAMES_BEFORE_RELEASE = 3600;
constexpr Pixel WHITE{255, 255, 255, 255};

void Configure(GLenum name, GLint value) { glTexParameteri(GL_TEXTURE_2D, name, value); }

GLuint CreateBound() {
    GLuint id;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // GL's default filter reads mip levels, and a texture without them would be incomplete and
    // sample as black.
    Configure(GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    Configure(GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    Configure(GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

void UploadColours(int width, int height, const Pixel* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void UploadBaked(const Texture::Source& source) {
    try {
        Bitmap bitmap = Bitmap::Load(source.file);
        if (source.area != PixelRect{0, 0, bitmap.width, bitmap.height}) bitmap = bitmap.Cut(source.area);
        UploadColours(bitmap.width, bitmap.height, bitmap.pixels.data());
    } catch (const std::exception& error) {
        Log::Error(error.what());
        // One white texel stands in for the picture. The revision is already recorded, so the load
        // is not tried again at the next draw.
        UploadColours(1, 1, &WHITE);
    }
    // An atlas stops at a fixed level, because ever smaller ones would blend neighbouring pictures
    // into each other.
    if (source.isAtlas) Configure(GL_TEXTURE_MAX_LEVEL, ATLAS_MIP_LEVELS);
    glGenerateMipmap(GL_TEXTURE_2D);
    // Blending two mip levels doubles the cost without a GPU. Only tiles run into the distance, where a seam would
    // show.
    Configure(GL_TEXTURE_MIN_FILTER, source.tiles ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    if (source.tiles) {
        Configure(GL_TEXTURE_WRAP_S, GL_REPEAT);
        Configure(GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
}

void UploadCoverage(const Texture& texture) {
    // Rows are packed at one byte a texel. With GL's default alignment of 4, a row 5 texels wide
    // would be read as 8 bytes. The setting stays in force, which makes no difference to the
    // four-byte pixels of the other uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 texture.Bytes().data());
    // All four channels read the one that is stored, so a coverage of 255 samples as opaque white.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        Configure(channel, GL_RED);
    }
}

}  // namespace

Textures::Textures() : _white(CreateBound()) { UploadColours(1, 1, &WHITE); }

Textures::~Textures() {
    glDeleteTextures(1, &_white);
    for (const auto& [texture, resident] : _residents) Release(resident);
}

void Textures::Bind(const Texture* texture) { glBindTexture(GL_TEXTURE_2D, texture ? Admit(*texture).id : _white); }

// Builds the framebuffer at the first request. A new one is left bound but a known one is returned
// unbound, so the caller has to bind the result itself.
GLuint Textures::FramebufferOf(const Texture& target) {
    Resident& resident = Admit(target);
    if (resident.framebuffer) return resident.framebuffer;

    glGenRenderbuffers(1, &resident.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, resident.depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.Width(), target.Height());
    glGenFramebuffers(1, &resident.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, resident.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resident.id, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, resident.depthBuffer);
    return resident.framebuffer;
}

void Textures::EndFrame() {
    for (auto entry = _residents.begin(); entry != _residents.end();) {
        Resident& resident = entry->second;
        // The entry's own pointer is the last one.
        const bool abandoned = resident.texture.use_count() == 1;
        // What was drawn into a target exists only on the card, so idleness alone does not release
        // it.
        const bool canBeRestored = resident.texture->GetKind() != Texture::Kind::Target;
        // A texture drawn this frame goes from 0 to 1 here, and is released at the 3601st frame
        // end after its last use.
        if (abandoned || (canBeRestored && ++resident.idleFrames > IDLE_FRAMES_BEFORE_RELEASE)) {
            Release(resident);
            entry = _residents.erase(entry);
        } else {
            ++entry;
        }
    }
}

Textures::Resident& Textures::Admit(const Texture& texture) {
    // The address can serve as the key because the entry shares ownership: no other texture can
    // take that address while the entry exists. A new entry has id 0, which marks it as not yet
    // created.
    Resident& resident = _residents[&texture];
    resident.idleFrames = 0;
    if (resident.id && resident.revision == texture.Revision()) return resident;

    // The texture has to be owned by a shared_ptr already, or shared_from_this throws.
    if (!resident.id) resident = {.texture = texture.shared_from_this(), .id = CreateBound()};
    resident.revision = texture.Revision();
    glBindTexture(GL_TEXTURE_2D, resident.id);
    switch (texture.GetKind()) {
        case Texture::Kind::Baked: UploadBaked(texture.GetSource()); break;
        case Texture::Kind::Coverage: UploadCoverage(texture); break;
        case Texture::Kind::Target:
            UploadColours(texture.Width(), texture.Height(), Bitmap(texture.Width(), texture.Height()).pixels.data());
            break;
    }
    return resident;
}

void Textures::Release(const Resident& resident) {
    // GL ignores the name 0, so a texture that never had a framebuffer needs no special case.
    glDeleteFramebuffers(1, &resident.framebuffer);
    glDeleteRenderbuffers(1, &resident.depthBuffer);
    glDeleteTextures(1, &resident.id);
}

}  // namespace glint::gl
