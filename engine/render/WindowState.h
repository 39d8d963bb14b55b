#pragma once
// What the window's own events mean for the application: minimised or hidden is a pause,
// restored or shown again a resume, and the keyboard focus is the application's focus. SDL
// reports one change in several events (hidden and minimised, shown and restored), so each
// change reaches the engine once.
#include <cstdint>
#include <optional>

namespace engine {

class Engine;

class WindowState {
  public:
    explicit WindowState(Engine& engine) : engine_(engine) {}
    // One SDL window event id (SDL_WINDOWEVENT_...); the others are ignored.
    void Feed(std::uint8_t windowEvent);
    bool paused() const { return paused_; }
    // Unknown until the window reports it first; that first report is passed on as it is.
    std::optional<bool> focused() const { return focused_; }

  private:
    Engine& engine_;
    bool paused_ = false;
    std::optional<bool> focused_;
};

}  // namespace engine
