/*
 * Puts a fence behind each frame's commands and waits for the one the previous call left, which
 * previous_ carries between calls.
 */
#include "engine/render/FrameFences.h"

#include "engine/log/Log.h"
#include "engine/render/GL.h"

namespace engine {

void FrameFences::EndFrame() {
    GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (auto* before = static_cast<GLsync>(previous_)) {
        // One second a try: a driver that never signals is logged, not waited on for ever.
        constexpr GLuint64 kTryNanoseconds = 1'000'000'000;
        GLenum state = GL_TIMEOUT_EXPIRED;
        // Ten tries bound the wait at about ten seconds; a failed wait ends the loop at once, as
        // its state is no timeout.
        for (int i = 0; i < 10 && state == GL_TIMEOUT_EXPIRED; ++i)
            state = glClientWaitSync(before, GL_SYNC_FLUSH_COMMANDS_BIT, kTryNanoseconds);
        // reported_ is never reset, so a driver that stalls on every frame logs one line.
        if ((state == GL_TIMEOUT_EXPIRED || state == GL_WAIT_FAILED) && !reported_) {
            reported_ = true;
            Log::Warning("Renderer: the frame before did not finish drawing; going on");
        }
        glDeleteSync(before);
    }
    previous_ = fence;
}

void FrameFences::Release() {
    if (previous_) glDeleteSync(static_cast<GLsync>(previous_));
    previous_ = nullptr;
}

}  // namespace engine
