// make-atlas OUT.bundle IMAGE.png...
// Packs rasterised sprites into one sprite-atlas bundle: each image becomes a sprite named
// after its file stem, over the whole of its own texture, with the pivot at its centre.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/bundle/BundleWriter.h"
#include "engine/bundle/SpritePayload.h"
#include "engine/render/ImageHeader.h"
#include "engine/storage/Files.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: make-atlas OUT.bundle IMAGE.png...\n", stderr);
        return 2;
    }
    // Everything is collected in memory first, so a bad image ends the run before OUT.bundle is
    // touched.
    engine::BundleWriter writer;
    for (int i = 2; i < argc; ++i) {
        const fs::path file = argv[i];
        auto bytes = engine::ReadFile(file);
        engine::ImageSize size;
        std::string error;
        // A failed read is tested first, since there are no bytes to measure then; the message
        // below picks its reason the same way.
        if (!bytes || !engine::ReadImageSize(*bytes, size, &error)) {
            std::fprintf(stderr, "make-atlas: %s: %s\n", file.c_str(),
                         bytes ? error.c_str() : "cannot read");
            return 1;
        }
        const std::string name = file.stem().string();
        const float w = float(size.width), h = float(size.height), ppu = 100;
        // Half the size in units: a 200 by 100 image gives 1 and 0.5.
        const float hx = w / 2 / ppu, hy = h / 2 / ppu;
        engine::SpritePayload sprite;
        sprite.rect = {0, 0, w, h};
        sprite.pivot = {w / 2, h / 2};
        sprite.pixelsPerUnit = ppu;
        sprite.boundsExtents = {hx, hy};
        // Corners run round the rectangle from (-hx, -hy), with uv in the same order; the two
        // triangles share the diagonal from 0 to 2. The quad is centred on the origin because the
        // pivot is the middle.
        sprite.vertices = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
        sprite.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        sprite.triangles = {0, 1, 2, 2, 3, 0};
        // The suffix keeps the texture's name apart from the sprite's in the bundle.
        sprite.textureName = name + "_texture";
        if (!writer.AddSprite(name, sprite) || !writer.AddTexture(sprite.textureName, *bytes)) {
            std::fprintf(stderr, "make-atlas: %s: refused (a second image of that name?)\n",
                         file.c_str());
            return 1;
        }
    }
    auto out = writer.ToMemory();
    if (!out || !engine::WriteFileAtomic(argv[1], *out)) {
        std::fprintf(stderr, "make-atlas: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
