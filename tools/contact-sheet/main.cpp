// contact-sheet OUT.png COLUMNS CELL PREVIEW_BUNDLE...
// Lays the pictures of preview bundles ("<ID>@512") out in a grid, row by row in the order
// given, each shrunk to CELL pixels, and writes the sheet as one PNG: a quick look at how a
// set of imported pictures will show in the catalogue.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/EncodedTexture.h"
#include "engine/log/Log.h"
#include "engine/render/ImageConversion.h"
#include "engine/storage/Files.h"

namespace {

std::optional<engine::DecodedImage> PreviewImage(const std::string& file) {
    auto bundle = engine::AssetBundle::LoadFromFile(file);
    if (!bundle) return std::nullopt;
    for (auto& name : bundle->GetAllAssetNames()) {
        if (bundle->TypeOf(name) != engine::AssetType::Texture) continue;
        auto t = std::dynamic_pointer_cast<engine::EncodedTexture>(bundle->LoadTexture(name));
        if (!t) continue;
        const auto& b = t->bytes();
        return engine::ImageConversion::Decode(reinterpret_cast<const std::uint8_t*>(b.data()),
                                               b.size());
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: contact-sheet OUT.png COLUMNS CELL PREVIEW_BUNDLE...\n";
        return 2;
    }
    const int columns = std::atoi(argv[2]), cell = std::atoi(argv[3]);
    if (columns < 1 || cell < 8) {
        std::cerr << "contact-sheet: COLUMNS must be at least 1 and CELL at least 8\n";
        return 2;
    }
    const int count = argc - 4, rows = (count + columns - 1) / columns, gap = 4;
    const int width = columns * (cell + gap) + gap, height = rows * (cell + gap) + gap;
    std::vector<engine::Color32> sheet(std::size_t(width) * height, {96, 96, 96, 255});
    for (int i = 0; i < count; ++i) {
        auto image = PreviewImage(argv[4 + i]);
        if (!image) {
            std::cerr << "contact-sheet: cannot read the preview in " << argv[4 + i] << "\n";
            return 1;
        }
        // Image rows run from the bottom up, so the first row of pictures goes last.
        const int x0 = gap + (i % columns) * (cell + gap),
                  y0 = gap + (rows - 1 - i / columns) * (cell + gap);
        // Each cell pixel is the mean of the source pixels it covers.
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x) {
                const int sx0 = x * image->width / cell,
                          sx1 = std::max(sx0 + 1, (x + 1) * image->width / cell);
                const int sy0 = y * image->height / cell,
                          sy1 = std::max(sy0 + 1, (y + 1) * image->height / cell);
                long r = 0, g = 0, b = 0, n = 0;
                for (int sy = sy0; sy < sy1; ++sy)
                    for (int sx = sx0; sx < sx1; ++sx) {
                        const auto& p = image->pixels[std::size_t(sy) * image->width + sx];
                        r += p.r, g += p.g, b += p.b, ++n;
                    }
                sheet[std::size_t(y0 + y) * width + x0 + x] = {
                    std::uint8_t(r / n), std::uint8_t(g / n), std::uint8_t(b / n), 255};
            }
    }
    auto png = engine::ImageConversion::EncodePNG(width, height, sheet);
    if (png.empty() ||
        !engine::WriteFileAtomic(
            argv[1], std::string_view(reinterpret_cast<const char*>(png.data()), png.size()))) {
        std::cerr << "contact-sheet: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
