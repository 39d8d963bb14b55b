/*
 * Draws a picture's sprite layers one over another into an offscreen square texture, reads it back
 * as PNG bytes, and packs such a PNG with a full-size quad sprite into a bundle. The renderer
 * starts on the first render if Start was not called before, and its engine and temporary data
 * folder last as long as the PreviewRenderer. Failures come back as false or an empty optional,
 * with the reason in the error argument.
 */
#include "tools/picture-import/Preview.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/bundle/BundleWriter.h"
#include "engine/core/Engine.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace picture_import {

struct PreviewRenderer::State {
    std::filesystem::path dataDir;
    std::unique_ptr<engine::Engine> engine;
    // Borrowed from the engine and set only once Start has succeeded, so a non-null pointer
    // doubles as the started flag.
    engine::Renderer* renderer = nullptr;
};

PreviewRenderer::PreviewRenderer() : state_(new State) {}

PreviewRenderer::~PreviewRenderer() {
    // The engine goes before its data folder, so that it is not still using the folder when that
    // is deleted.
    state_->engine.reset();
    std::error_code ignored;
    if (!state_->dataDir.empty()) std::filesystem::remove_all(state_->dataDir, ignored);
    delete state_;
}

bool PreviewRenderer::Start(std::string& error) {
    if (state_->renderer) return true;
    // Without a display SDL's offscreen driver gives the context.
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    // The last argument, 0, keeps a driver that is already chosen in the environment.
    if (!(d && *d) && !(w && *w)) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The engine keeps its settings in a data folder; the tool's own is thrown away after.
    state_->dataDir =
        std::filesystem::temp_directory_path() / ("picture-import-" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::create_directories(state_->dataDir, ec);
    engine::EngineOptions options;
    options.paths.data = state_->dataDir;
    state_->engine = std::make_unique<engine::Engine>(std::move(options));
    auto& renderer = state_->engine->Service<engine::Renderer>();
    if (!renderer.Start({true, 8, 8, "picture-import"})) {
        error = "no OpenGL context for the previews";
        return false;
    }
    state_->renderer = &renderer;
    return true;
}

std::optional<std::string> PreviewRenderer::RenderPng(
    const std::vector<engine::SpritePayload>& layers, int size, std::string& error) {
    if (!state_->renderer && !Start(error)) return std::nullopt;
    engine::RenderTexture target(size, size, "preview");
    bool first = true;
    for (const auto& layer : layers) {
        engine::SpritePayload square = layer;
        // A square view around the picture leaves white bands beside a long side.
        const float e = std::max(square.boundsExtents.x, square.boundsExtents.y);
        // The larger half-extent serves both axes: extents of 5 by 3 become 5 by 5, so the picture
        // keeps its proportions.
        square.boundsExtents = {e, e};
        // The boundary grey is not drawn, as on the painting screen.
        for (auto& c : square.colors)
            if (c.r == 191 && c.g == 191 && c.b == 191) c.a = 0;
        auto sprite = square.ToSprite("preview layer", nullptr);
        if (!sprite || !state_->renderer->DrawSprite(target, *sprite, nullptr, first,
                                                     engine::Color::white())) {
            error = "the preview could not be drawn";
            return std::nullopt;
        }
        first = false;
    }
    auto texture = target.ToTexture2D();
    if (!texture) {
        error = "the preview could not be read back";
        return std::nullopt;
    }
    auto png = engine::ImageConversion::EncodeToPNG(*texture);
    if (png.empty()) {
        error = "the preview could not be encoded";
        return std::nullopt;
    }
    return std::string(png.begin(), png.end());
}

std::optional<std::string> PreviewBundle(const std::string& name, const std::string& png, int size,
                                         std::string& error) {
    // Half the side in world units at 100 pixels per unit: 512 pixels give 2.56. The 100 must
    // agree with pixelsPerUnit below.
    const float s = float(size), half = s / 2 / 100;
    engine::SpritePayload sprite;
    sprite.rect = {0, 0, s, s};
    sprite.pivot = {s / 2, s / 2};
    sprite.pixelsPerUnit = 100;
    sprite.boundsExtents = {half, half};
    sprite.vertices = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    sprite.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Two triangles sharing the diagonal from corner 0 to corner 2; uv lists the corners in the
    // same order as vertices.
    sprite.triangles = {0, 1, 2, 2, 3, 0};
    sprite.textureName = name + "_texture";
    engine::BundleWriter writer;
    // The sprite has to be added before the texture, since the game takes the first one;
    // textureName ties the two together.
    if (!writer.AddSprite(name, sprite) || !writer.AddTexture(sprite.textureName, png)) {
        error = "the preview bundle writer refused " + name;
        return std::nullopt;
    }
    auto bytes = writer.ToMemory();
    if (!bytes) error = "the preview bundle " + name + " could not be written";
    return bytes;
}

}  // namespace picture_import
