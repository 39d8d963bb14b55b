// Texture copying and compositing of TKHelper. Pixel work runs on whole pixel arrays, read once
// and written back once.
#include <algorithm>
#include <cstdint>

#include "engine/log/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/storage/Paths.h"
#include "framework/TKHelper.h"
#include "framework/TKHelperRender.h"

using engine::Color32;
using engine::Texture2D;
using engine::Texture2DPtr;

namespace {

// False for a texture that is no longer readable (its read gave no pixels).
bool HasAllPixels(const Texture2D& t, const std::vector<Color32>& pixels) {
    // Both sides are widened before multiplying, so a large texture's pixel count cannot overflow
    // int.
    return pixels.size() == static_cast<size_t>(t.width()) * static_cast<size_t>(t.height());
}

// Marks a pixel as empty for the code below: the overlay and merge loops skip it, and
// RepareTexture fills it in. Alpha plays no part in the test.
bool IsPureGrey(Color32 c) {
    return c.r == 191 && c.g == 191 && c.b == 191;
}

// int(a * top + (1 - a) * base) per channel, truncated, with a = top alpha / 255; alpha 255.
Color32 BlendOver(Color32 top, Color32 base) {
    // The base's own alpha is ignored. For example, top 200 with alpha 128 over base 100 gives
    // 100.39 + 49.80 = 150.19, stored as 150.
    const float a = top.a / 255.0f;
    auto ch = [a](std::uint8_t t, std::uint8_t b) {
        return static_cast<std::uint8_t>(static_cast<int>(a * t + (1 - a) * b));
    };
    return {ch(top.r, base.r), ch(top.g, base.g), ch(top.b, base.b), 255};
}

// The renderer blends into its targets, so what comes back is premultiplied; layers are
// composited with straight alpha.
void Demultiply(std::vector<Color32>& pixels) {
    for (Color32& p : pixels) {
        // Alpha 0 would divide by zero in the lambda and has no colour to recover; at 255 the
        // division would change nothing.
        if (p.a == 0 || p.a == 255) continue;
        auto d = [a = p.a](std::uint8_t c) {
            // Adding a / 2 rounds to nearest: c = 64 with a = 128 gives 16384 / 128 = 128. The cap
            // matters when a channel is above its alpha: c = 130 with a = 128 gives 259, which
            // would wrap in a byte.
            return static_cast<std::uint8_t>(std::min(255, (c * 255 + a / 2) / a));
        };
        p = {d(p.r), d(p.g), d(p.b), p.a};
    }
}

}  // namespace

Texture2DPtr tkhelper::RenderSprite(const engine::Sprite& sprite, int width, int height,
                                    const engine::Material* material, std::string name) {
    engine::Renderer* renderer = engine::Renderer::Active();
    // The target and the texture are created only after this check, so neither is made with an
    // empty size. A failed draw or read-back further down gives null as well.
    if (!renderer || width <= 0 || height <= 0) return nullptr;
    engine::RenderTexture target(width, height, "TKHelper target");
    if (!renderer->DrawSprite(target, sprite, material, true, engine::Color::clear()))
        return nullptr;
    auto texture = Texture2D::Create(width, height, engine::TextureFormat::RGBA32, std::move(name));
    if (!target.ReadPixels(*texture)) return nullptr;
    auto pixels = texture->GetPixels32();
    Demultiply(pixels);
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

// Copies by reading the source's pixels, so the source has to be readable. The copy keeps the size
// and format but not the name.
Texture2DPtr TKHelper::CopyTexture(const Texture2D* source) {
    if (!source) return nullptr;
    auto copy =
        Texture2D::Create(source->width(), source->height(), source->format(), "CopyTexture_Fixed");
    copy->SetPixels32(source->GetPixels32());
    copy->Apply();
    return copy;
}

// Draws the source instead of reading its pixels, which is the difference from CopyTexture. The
// result is RGBA32 whatever the source's format, and keeps the source's name.
Texture2DPtr TKHelper::CopyTextureWithRenderTexture(engine::Texture* source) {
    if (!source || source->width() <= 0 || source->height() <= 0) return nullptr;
    // A quad of the source's size that shows all of it; a non-owning handle is enough for the
    // draw, which finishes before this returns.
    std::shared_ptr<engine::Texture> handle(source, [](engine::Texture*) {});
    auto quad = engine::Sprite::Create(
        "copy", handle, {0, 0, float(source->width()), float(source->height())}, {0, 0}, 100);
    return tkhelper::RenderSprite(*quad, source->width(), source->height(), nullptr,
                                  source->name());
}

// Lays the logo over the image with pixel (0, 0) of both arrays together, cutting off what reaches
// past the image. The inputs stay unchanged, and the new texture takes the image's size, format
// and name.
Texture2DPtr TKHelper::AddLogo(const Texture2D* image, const Texture2D* logo) {
    if (!image || !logo) return nullptr;
    const int w = image->width(), h = image->height();
    const int lw = logo->width();
    auto pixels = image->GetPixels32();
    const auto logoPixels = logo->GetPixels32();
    if (!HasAllPixels(*image, pixels) || !HasAllPixels(*logo, logoPixels)) return nullptr;
    const int rows = std::min(h, logo->height()), cols = std::min(w, lw);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            // Each array is indexed with its own width: at x = 1, y = 2, a logo 4 wide uses index
            // 9 and an image 10 wide uses index 21.
            const Color32 top = logoPixels[static_cast<size_t>(y) * lw + x];
            // BlendOver returns alpha 255, so without this skip a fully clear logo pixel would
            // still make the image opaque there.
            if (top.a == 0) continue;
            Color32& base = pixels[static_cast<size_t>(y) * w + x];
            base = BlendOver(top, base);
        }
    }
    auto result = Texture2D::Create(w, h, image->format(), image->name());
    result->SetPixels32(pixels);
    result->Apply();
    return result;
}

// Works on copies, so fg and bg stay unchanged. The result is the copy of bg, with its size and
// format; fg is clipped to the area both share, starting at pixel (0, 0).
Texture2DPtr TKHelper::TextureOverLay(const Texture2D* fg, const Texture2D* bg) {
    if (!fg || !bg) return nullptr;
    auto top = CopyTexture(fg);
    auto base = CopyTexture(bg);
    const auto topPixels = top->GetPixels32();
    auto basePixels = base->GetPixels32();
    if (!HasAllPixels(*top, topPixels) || !HasAllPixels(*base, basePixels)) return nullptr;
    const int rows = std::min(top->height(), base->height());
    const int cols = std::min(top->width(), base->width());
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            const Color32 f = topPixels[static_cast<size_t>(y) * top->width() + x];
            // Clear and grey foreground pixels leave the background pixel as it is, alpha
            // included; the others make it opaque.
            if (f.a == 0 || IsPureGrey(f)) continue;
            Color32& b = basePixels[static_cast<size_t>(y) * base->width() + x];
            b = {ColorOverLayer(f.r, f.a, b.r), ColorOverLayer(f.g, f.a, b.g),
                 ColorOverLayer(f.b, f.a, b.b), 255};
        }
    }
    base->SetPixels32(basePixels);
    base->Apply();
    return base;
}

// Consumes its argument: the vector is empty on return, on success and on failure alike. Layer 0
// is the base and sets the size, so a null there gives null even if later layers exist, while a
// null later layer is just skipped. Later layers go on top in list order.
Texture2DPtr TKHelper::MergeAllTextures(std::vector<Texture2DPtr>& layers) {
    if (layers.empty() || !layers[0]) {
        layers.clear();
        return nullptr;
    }
    // The size has to be taken here, because the handle to layer 0 is let go two lines further
    // down.
    const int w = layers[0]->width(), h = layers[0]->height();
    auto merged = layers[0]->GetPixels32();
    layers[0].reset();
    for (size_t i = 1; i < layers.size(); ++i) {
        if (!layers[i]) continue;
        const auto pixels = layers[i]->GetPixels32();
        // Each layer is dropped as soon as it is read, so a picture of many layers never holds
        // them all at once beyond the render.
        layers[i].reset();
        // Pixels are paired by flat index, so a layer lines up only if it is as wide as the base.
        // The smaller count keeps the loop inside both arrays.
        const size_t n = std::min(pixels.size(), merged.size());
        for (size_t k = 0; k < n; ++k) {
            if (pixels[k].a == 0 || IsPureGrey(pixels[k])) continue;
            merged[k] = BlendOver(pixels[k], merged[k]);
        }
    }
    layers.clear();
    auto result = Texture2D::Create(w, h, engine::TextureFormat::RGBA32, "FinalMergedTexture");
    result->SetPixels32(merged);
    result->Apply();
    return result;
}

// Fills grey pixels with the last other colour met while walking out from the centre. It edits the
// given texture itself, wrap mode included, and returns the same handle, so other holders see the
// change too.
Texture2DPtr TKHelper::RepareTexture(const Texture2DPtr& texture) {
    if (!texture) return nullptr;
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    const int w = texture->width(), h = texture->height();
    auto pixels = texture->GetPixels32();
    const long total = static_cast<long>(pixels.size());
    // Rows walk out from the centre column, columns from the centre row.
    const int cx = w / 2, cy = h / 2;

    // One sweep: `at(line, step)` is the pixel index; the remembered pixel carries across lines.
    auto sweep = [&](int lines, int first, int last, int dir, auto at) {
        bool seeded = false;
        Color32 remembered;
        for (int line = 0; line < lines; ++line) {
            // `last` is included, and the sign of `dir` picks the comparison. With w = 5 the two
            // row sweeps visit columns 2, 1, 0 and 2, 3, 4.
            for (int i = first; dir < 0 ? i >= last : i <= last; i += dir) {
                const long k = at(line, i);
                // If the read gave no pixels, total is 0 and each index is skipped here.
                if (k < 0 || k >= total) continue;
                Color32& p = pixels[static_cast<size_t>(k)];
                if (!seeded) {
                    // The first pixel is remembered even if it is grey, so leading grey pixels
                    // stay grey until another colour turns up. After that, A, grey, grey, B
                    // becomes A, A, A, B.
                    remembered = p;
                    seeded = true;
                } else if (IsPureGrey(p)) {
                    p = remembered;
                } else {
                    remembered = p;
                }
            }
        }
    };
    auto inRow = [w](int y, int x) { return static_cast<long>(y) * w + x; };
    // The arguments are swapped against inRow: here the line is the column x and the step is the
    // row y.
    auto inColumn = [w](int x, int y) { return static_cast<long>(y) * w + x; };
    // All four sweeps edit the same array in turn, each with a fresh seed. The column sweeps
    // therefore see the rows' results and change only the grey that is left.
    sweep(h, cx, 0, -1, inRow);
    sweep(h, cx, w - 1, +1, inRow);
    sweep(w, cy, 0, -1, inColumn);
    sweep(w, cy, h - 1, +1, inColumn);

    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

Texture2DPtr TKHelper::TKRenderSpriteToTexture2D(const engine::Sprite* sprite, int width,
                                                 int height, const engine::Material* material,
                                                 int /*antiAliasing*/, bool /*expandEdges*/) {
    if (!sprite || width <= 0 || height <= 0) return nullptr;
    return tkhelper::RenderSprite(*sprite, width, height, material, sprite->name());
}

engine::MaterialPtr TKHelper::TKCreateMaterialForShaderName(const std::string& shader,
                                                            const std::string& packagePath,
                                                            const std::string& resourcePath) {
    if (engine::Shader::Find(shader)) return engine::Material::Create(shader);
    // Also finds a shader that an earlier call registered below under this path, so the resource
    // is loaded and registered only once.
    if (engine::Shader::Find(resourcePath)) return engine::Material::Create(resourcePath);
    // A resource holding the body of the shader's Shade() function.
    if (auto source = engine::Resources::LoadText(resourcePath); source && !source->empty()) {
        engine::Shader::Register({resourcePath, *source, {}, {}});
        return engine::Material::Create(resourcePath);
    }
    engine::Log::Error("TKCreateMaterialForShaderName failed: Shader '" + shader +
                       "' not found, and fallback paths '" + packagePath + "' or 'Resources/" +
                       resourcePath + "' also failed.");
    return nullptr;
}
