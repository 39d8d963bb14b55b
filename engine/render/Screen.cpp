/*
 * Holds the layout size and safe area, reached through the running engine. Bad values are logged
 * and refused before anything changes; accepted calls raise the version even when the values stay
 * the same.
 */
#include "engine/render/Screen.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

Screen::Screen(Engine&) {}

Screen& Screen::Get() {
    return Engine::Get().Service<Screen>();
}

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Screen size " + std::to_string(width) + "x" + std::to_string(height) +
                   " is not valid");
        return;
    }
    width_ = width;
    height_ = height;
    // A custom safe area has to be set after the size, since this line overwrites it.
    safeArea_ = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    ++version_;
}

void Screen::SetSafeArea(Rect area) {
    if (area.width < 0 || area.height < 0) {
        Log::Error("Safe area with a negative size is not valid");
        return;
    }
    safeArea_ = area;
    ++version_;
}

}  // namespace engine
