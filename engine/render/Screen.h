#pragma once
// The screen the UI lays out for: size in pixels and the safe area (the part not covered by
// notches and rounded corners). Headless runs and tests set both.
#include "engine/core/Math.h"

namespace engine {

class Engine;

class Screen {
  public:
    explicit Screen(Engine& engine);
    static Screen& Get();

    int width() const { return width_; }
    int height() const { return height_; }
    float dpi = 0;
    // Resizing resets the safe area to the whole screen.
    void SetSize(int width, int height);
    Rect safeArea() const { return safeArea_; }
    void SetSafeArea(Rect area);
    // Bumps on every change so canvases know to refit.
    long Version() const { return version_; }

  private:
    int width_ = 1080;
    int height_ = 1920;
    Rect safeArea_{0, 0, 1080, 1920};
    long version_ = 0;
};

}  // namespace engine
