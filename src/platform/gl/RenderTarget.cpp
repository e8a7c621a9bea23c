// Framebuffer objects of the render target.
#include "platform/gl/RenderTarget.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform::gl {
namespace {

// Owns two framebuffers of equal size, one multisampled and one plain, and moves finished frames
// out of them. Bind picks the one to draw into and remembers the choice; Resolve uses it to decide
// whether the samples still need merging into the plain one. BlitToDefault and Read both resolve
// first and then take the frame from the plain framebuffer, so it is the single source for showing
// and saving. All of it needs a current GL context, the constructor included.
constexpr int kWantedSamples = 4;

}  // namespace

RenderTarget::RenderTarget() {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // A driver limit of 8 gives 4 samples, a limit of 2 gives 2.
    samples_ = std::min(kWantedSamples, static_cast<int>(maxSamples));
}

RenderTarget::~RenderTarget() { Release(); }

void RenderTarget::Bind(int width, int height, bool multisampled) {
    // A size of zero becomes 1, so the buffers can be made and a width_ of 0 keeps meaning that
    // there are none.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width != width_ || height != height_) Allocate(width, height);
    multisampled_ = multisampled;
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? drawFramebuffer_ : resolveFramebuffer_);
}

void RenderTarget::Allocate(int width, int height) {
    // Release also zeroes the stored size, so it has to run before the new one is set.
    Release();
    width_ = width;
    height_ = height;

    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &drawFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // Checked while this framebuffer is still bound; the plain one replaces it below.
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);

    glGenRenderbuffers(1, &resolveColour_);
    glBindRenderbuffer(GL_RENDERBUFFER, resolveColour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &resolveDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, resolveDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &resolveFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, resolveDepth_);
    // The second check runs only if the first passed, so the earlier failure is the one reported.
    if (status == GL_FRAMEBUFFER_COMPLETE) status = glCheckFramebufferStatus(GL_FRAMEBUFFER);

    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                                 " framebuffer (status " + std::to_string(status) + ")");
    }
}

void RenderTarget::Release() {
    // GL ignores the name 0 in these calls, so this also works before the first Allocate.
    glDeleteFramebuffers(1, &drawFramebuffer_);
    glDeleteFramebuffers(1, &resolveFramebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteRenderbuffers(1, &resolveColour_);
    glDeleteRenderbuffers(1, &resolveDepth_);
    drawFramebuffer_ = resolveFramebuffer_ = colour_ = depth_ = resolveColour_ = resolveDepth_ = 0;
    width_ = height_ = 0;
}

void RenderTarget::Resolve() {
    if (!multisampled_) return;  // drawn into the plain one already
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
    // Only colour is copied; the depth samples are not needed once the frame is drawn. A
    // multisampled blit needs equal rectangles on both sides.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::BlitToDefault() {
    // A multisampled source may only be blitted at its own size, so resolve first; the window
    // may be a different size for a moment while it is being resized.
    Resolve();
    // Bound again because Resolve returns early for a frame that was not multisampled.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Picture RenderTarget::Read() {
    Picture picture;
    // No buffers exist before the first Bind. The empty picture returned then is one that WritePng
    // rejects.
    if (width_ == 0) return picture;
    Resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFramebuffer_);
    picture.width = width_;
    picture.height = height_;
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(width_) * height_ * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    picture.rgba.resize(bottomUp.size());
    for (int y = 0; y < height_; ++y) {
        // GL returns the bottom row first, so rows are copied in reverse: with a height of 3, row
        // 0 lands in row 2 and row 1 stays in place.
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(y * row), row,
                    picture.rgba.begin() + static_cast<std::ptrdiff_t>((height_ - 1 - y) * row));
    }
    // The screen is opaque whatever alpha the blending left behind.
    for (std::size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
    return picture;
}

}  // namespace platform::gl
