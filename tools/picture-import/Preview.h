#pragma once
// The preview bundles of a picture ("<ID>@512", "<ID>"): the finished picture, every region in
// its own colour under the line layers on white, drawn by the engine's renderer offscreen.
// Each bundle holds the sprite first (the one the game takes) and its PNG texture.
#include <optional>
#include <string>
#include <vector>

#include "engine/bundle/SpritePayload.h"

namespace picture_import {

class PreviewRenderer {
  public:
    PreviewRenderer();
    ~PreviewRenderer();
    PreviewRenderer(const PreviewRenderer&) = delete;
    PreviewRenderer& operator=(const PreviewRenderer&) = delete;

    // False, with the reason in `error`, when no GL context can be had.
    bool Start(std::string& error);
    // The PNG of the layers, in order, letterboxed into a square of `size` pixels.
    std::optional<std::string> RenderPng(const std::vector<engine::SpritePayload>& layers, int size,
                                         std::string& error);

  private:
    struct State;
    State* state_ = nullptr;
};

// A bundle with the sprite `name` over the whole of the texture `png` (size x size pixels).
std::optional<std::string> PreviewBundle(const std::string& name, const std::string& png, int size,
                                         std::string& error);

}  // namespace picture_import
