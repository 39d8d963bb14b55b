/*
 * Ties a framebuffer with colour and depth-stencil attachments to the GL context it was made in,
 * and copies its pixels back to the CPU. Size and name exist before any GL object does: the handle
 * getters and read-back go through the member Create(), which builds the objects on demand. A
 * generation number taken from RenderContext at creation tells handles of the present context from
 * stale ones. Resizing just drops the objects, so the next use builds them at the new size.
 */
#include "engine/render/RenderTexture.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/render/GL.h"
#include "engine/render/RenderContext.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, std::string name)
    : Texture(std::move(name), width, height) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, std::string name) {
    return std::make_shared<RenderTexture>(width, height, std::move(name));
}

RenderTexture::~RenderTexture() {
    Release();
}

// A non-zero handle is not enough: names made in an earlier context mean nothing in the present
// one, so the generation has to match too.
bool RenderTexture::created() const {
    return fbo_ && generation_ == RenderContext::Generation();
}

bool RenderTexture::Create() {
    if (created()) return true;
    // Handles of another generation are forgotten without glDelete calls, since the same numbers
    // may now name other objects in the present context.
    fbo_ = color_ = depthStencil_ = 0;
    if (!RenderContext::AnyCurrent()) {
        Log::Error("RenderTexture '" + name() + "': no GL context");
        return false;
    }
    if (width() <= 0 || height() <= 0) {
        Log::Error("RenderTexture '" + name() + "': empty size");
        return false;
    }
    // Stamped before the objects are made, so that Release() on the incomplete path below finds a
    // matching generation and deletes them.
    generation_ = RenderContext::Generation();
    // May run lazily in the middle of a draw: leave the bindings as they were.
    GLint previousFbo = 0, previousReadFbo = 0, previousTexture = 0, previousRenderbuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousReadFbo);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &previousRenderbuffer);
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    // Stored as BGRA: the software rasteriser draws plain textured quads into and out of such
    // targets on its fast path, several times quicker per pixel than through its shader path.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width(), height(), 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 nullptr);
    // The texture has a single level while GL's default minifying filter expects mipmaps, so
    // without this it would count as incomplete when sampled. A later change of filterMode reaches
    // these parameters only when the objects are built again.
    GLint filter = filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width(), height());
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depthStencil_);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // The order matters: GL_FRAMEBUFFER sets both the draw and the read binding, so the separate
    // read binding has to be put back second.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previousReadFbo));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(previousRenderbuffer));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("RenderTexture '" + name() + "': framebuffer incomplete");
        Release();
        return false;
    }
    return true;
}

// GL deletes run only while the generation that made the objects is current. The handles end at 0
// either way, so a repeated call does nothing.
void RenderTexture::Release() {
    if (fbo_ && generation_ == RenderContext::Generation() && RenderContext::AnyCurrent()) {
        glDeleteFramebuffers(1, &fbo_);
        glDeleteRenderbuffers(1, &depthStencil_);
        glDeleteTextures(1, &color_);
    }
    fbo_ = color_ = depthStencil_ = 0;
}

// An equal size keeps the objects and their pixels; a real change loses the contents. Going from
// 100x50 to 200x50 releases now, and the next framebuffer() call allocates 200x50. A refused size
// leaves the target as it was.
bool RenderTexture::Resize(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    if (width == this->width() && height == this->height()) return true;
    Release();
    SetSize(width, height);
    return true;
}

unsigned RenderTexture::framebuffer() {
    return Create() ? fbo_ : 0;
}
unsigned RenderTexture::colorHandle() {
    return Create() ? color_ : 0;
}

bool RenderTexture::ReadPixels(Texture2D& into) {
    return ReadPixels(into, 0, 0, width(), height());
}

bool RenderTexture::ReadPixels(Texture2D& into, int x, int y, int w, int h) {
    // The far edge may be touched but not crossed: in a target 100 wide, x = 90 with w = 10 passes
    // and w = 11 fails.
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width() || y + h > height()) {
        Log::Error("RenderTexture '" + name() + "': area " + std::to_string(w) + "x" +
                   std::to_string(h) + " at " + std::to_string(x) + "," + std::to_string(y) +
                   " is not inside the target");
        return false;
    }
    unsigned fbo = framebuffer();
    if (!fbo) return false;
    std::vector<Color32> px(static_cast<size_t>(w) * static_cast<size_t>(h));
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    // Only the read binding is changed, so a draw in progress keeps its draw framebuffer.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    // `into` takes the area's size but keeps its own format. Rows are passed on bottom first, as
    // glReadPixels delivers them.
    if (!into.Reinitialize(w, h, into.format())) return false;
    into.SetPixels32(px);
    into.Apply();
    return true;
}

std::shared_ptr<Texture2D> RenderTexture::ToTexture2D() {
    auto t = Texture2D::Create(width(), height(), TextureFormat::RGBA32, name());
    if (!ReadPixels(*t)) return nullptr;
    return t;
}

}  // namespace engine
