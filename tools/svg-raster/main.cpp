// svg-raster SIZE IN.svg OUT.png [IN.svg OUT.png ...]
// Draws each SVG's filled shapes with the engine's renderer into a transparent square PNG of
// SIZE pixels: the game's own artwork for sprites (spinner frames, the logo). Shapes are
// tessellated as the picture importer does and drawn four times larger, then each pixel is
// the mean of its 4x4 block, for smooth edges.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "tools/picture-import/SvgReader.h"
#include "tools/picture-import/Tessellator.h"

namespace pi = picture_import;

namespace {

constexpr int kSuper = 4;

bool BuildMesh(const pi::Artwork& art, engine::MeshData& mesh, std::string& error) {
    for (const pi::Shape& shape : art.shapes) {
        if (!shape.fill) continue;
        const engine::Color32 colour{engine::Color32::ToByte(static_cast<float>(shape.fill->r)),
                                     engine::Color32::ToByte(static_cast<float>(shape.fill->g)),
                                     engine::Color32::ToByte(static_cast<float>(shape.fill->b)),
                                     engine::Color32::ToByte(static_cast<float>(shape.fillAlpha))};
        for (const pi::SubPath& path : shape.paths) {
            if (path.points.size() < 3) continue;
            pi::Mesh part;
            if (!pi::Tessellate(pi::Polygon{path.points, {}}, part, error)) return false;
            const auto base = static_cast<std::uint32_t>(mesh.positions.size());
            for (const pi::Point& p : part.vertices) {
                // SVG y points down, the renderer's up.
                mesh.positions.push_back(
                    {static_cast<float>(p.x), static_cast<float>(art.height - p.y), 0});
                mesh.colors.push_back(colour);
            }
            for (std::uint32_t i : part.triangles) mesh.indices.push_back(base + i);
        }
    }
    return true;
}

// The mean of each block, with colours weighted by their coverage: the renderer leaves them
// multiplied by alpha over the transparent start.
std::vector<engine::Color32> Shrink(const engine::Texture2D& big, int size) {
    std::vector<engine::Color32> out(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < kSuper; ++j)
                for (int i = 0; i < kSuper; ++i) {
                    engine::Color32 c = big.GetPixel32(x * kSuper + i, y * kSuper + j);
                    r += c.r, g += c.g, b += c.b, a += c.a;
                }
            auto channel = [a](double v) {
                return static_cast<std::uint8_t>(a > 0 ? std::min(255.0, v * 255.0 / a + 0.5) : 0);
            };
            out[static_cast<size_t>(y) * size + x] = {
                channel(r), channel(g), channel(b),
                static_cast<std::uint8_t>(a / (kSuper * kSuper) + 0.5)};
        }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || (argc - 2) % 2 != 0) {
        std::cerr << "usage: svg-raster SIZE IN.svg OUT.png [IN.svg OUT.png ...]\n";
        return 2;
    }
    const int size = std::atoi(argv[1]);
    if (size < 1 || size > 2048) {
        std::cerr << "svg-raster: SIZE must be 1 to 2048 pixels\n";
        return 2;
    }
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    if (!(d && *d) && !(w && *w)) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The engine keeps settings in a data folder; the tool's own is thrown away after.
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("svg-raster-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    int status = 0;
    {
        engine::EngineOptions options;
        options.paths.data = dataDir;
        engine::Engine engine(std::move(options));
        auto& renderer = engine.Service<engine::Renderer>();
        if (!renderer.Start({true, 8, 8, "svg-raster"})) {
            std::cerr << "svg-raster: no OpenGL context\n";
            status = 1;
        }
        for (int i = 2; status == 0 && i + 1 < argc; i += 2) {
            const std::string in = argv[i], out = argv[i + 1];
            try {
                const pi::Artwork art = pi::ReadSvgFile(in, {static_cast<double>(size), 0.05});
                engine::MeshData mesh;
                std::string error;
                if (!BuildMesh(art, mesh, error)) throw std::runtime_error(error);
                engine::RenderTexture target(size * kSuper, size * kSuper, "svg-raster");
                const float side = static_cast<float>(std::max(art.width, art.height));
                if (!renderer.DrawMesh(target, mesh, nullptr, {0, 0, side, side}))
                    throw std::runtime_error("the shapes could not be drawn");
                auto big = target.ToTexture2D();
                if (!big) throw std::runtime_error("the drawing could not be read back");
                auto png = engine::ImageConversion::EncodePNG(size, size, Shrink(*big, size));
                if (png.empty() ||
                    !engine::WriteFileAtomic(
                        out, {reinterpret_cast<const char*>(png.data()), png.size()}))
                    throw std::runtime_error("cannot write " + out);
            } catch (const std::exception& e) {
                std::cerr << "svg-raster: " << in << ": " << e.what() << "\n";
                status = 1;
            }
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
    return status;
}
