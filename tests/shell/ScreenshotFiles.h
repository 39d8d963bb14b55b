#pragma once
// Where the shell's screenshot tests put their PNGs ($TESSERA_SCREENSHOT_DIR, else a folder in
// the system temp folder), and the capture of the current frame into one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/ImageConversion.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"

namespace shell_test {

inline std::filesystem::path ShotDir() {
    const char* env = std::getenv("TESSERA_SCREENSHOT_DIR");
    std::filesystem::path dir =
        env && *env ? std::filesystem::path(env)
                    : std::filesystem::temp_directory_path() / "tessera-screenshots";
    std::filesystem::create_directories(dir);
    return dir;
}

// The frame last drawn, also written as <name>.png.
inline std::shared_ptr<engine::Texture2D> SaveShot(engine::Renderer& renderer,
                                                   const std::string& name) {
    auto frame = renderer.CaptureFrame();
    EXPECT_TRUE(frame);
    if (frame) {
        auto png = engine::ImageConversion::EncodeToPNG(*frame);
        EXPECT_TRUE(engine::WriteFileAtomic(
            ShotDir() / (name + ".png"), {reinterpret_cast<const char*>(png.data()), png.size()}));
    }
    return frame;
}

// Pixels (one in 4 x 4) of the frame's box that differ from its corner's colour.
inline int Drawn(const engine::Texture2D& t, int x0, int y0, int x1, int y1) {
    const engine::Color32 bg = t.GetPixel32(2, 2);
    int n = 0;
    for (int y = y0; y < y1; y += 4)
        for (int x = x0; x < x1; x += 4) {
            engine::Color32 c = t.GetPixel32(x, y);
            n += std::abs(c.r - bg.r) + std::abs(c.g - bg.g) + std::abs(c.b - bg.b) > 30;
        }
    return n;
}

}  // namespace shell_test
