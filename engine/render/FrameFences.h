#pragma once
// Bounds the frames the GL driver holds queued. An offscreen frame is never presented, so
// nothing else makes the CPU wait for the driver, and a driver that queues work (a software
// rasteriser on threads) keeps every queued frame's commands and their memory: the queue, and
// the process, grow by gigabytes. Each frame ends with a fence and waits for the fence of the
// frame before, so at most two frames are ever in flight, in windows and offscreen alike.
namespace engine {

class FrameFences {
  public:
    FrameFences() = default;
    FrameFences(const FrameFences&) = delete;
    FrameFences& operator=(const FrameFences&) = delete;

    // At the end of a frame, with its context current.
    void EndFrame();
    // Drops the fence in flight; before the context goes.
    void Release();

  private:
    void* previous_ = nullptr;  // the GLsync of the frame before
    bool reported_ = false;
};

}  // namespace engine
