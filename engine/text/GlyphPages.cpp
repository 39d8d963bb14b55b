/*
 * Holds the steps between a rendered surface and a texture page: choosing a pixel size, finding
 * room on a page, cropping to the ink and copying coverage. An InkImage takes over the surface and
 * measures its crop, Shelf::Place gives that crop a position, and CopyTo writes it there. Surface
 * rows run from the top and page rows from the bottom, so the copy flips them.
 */
#include "engine/text/GlyphPages.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

namespace {
constexpr int kPad = 1;
}

int SteppedPixelSize(int fontSize, float pixelsPerUnit, int stepsPerDoubling, int maxPixels) {
    if (fontSize <= 0) return 1;
    double want = static_cast<double>(fontSize) * static_cast<double>(pixelsPerUnit);
    if (!(want > 1)) return 1;  // NaN included
    if (want >= maxPixels) return maxPixels;
    // The float round trip's error must not count as asking for more.
    want *= 1 - 1e-4;
    // Past this point the target exceeds 1 while steps bottom out at 1, so the downward search
    // below must end.
    if (want <= 1) return 1;
    // With fontSize 10, pixelsPerUnit 1.5 and 4 steps per doubling, the target is 14.9985; step 2
    // gives 14, too small, and step 3 gives 17. Asking again with 1.7 targets 16.9983 and gets 17
    // back.
    auto step = [&](int k) {
        const double px =
            static_cast<double>(fontSize) * std::exp2(static_cast<double>(k) / stepsPerDoubling);
        return static_cast<int>(std::max(1.0, std::min(std::round(px), 1e9)));
    };
    // The smallest step at least `want`: near the estimate, since steps never go down.
    int k = static_cast<int>(std::floor(stepsPerDoubling * std::log2(want / fontSize)));
    while (step(k) < want) ++k;
    while (step(k - 1) >= want) --k;
    return std::min(step(k), maxPixels);
}

long FrameNow() {
    Engine* engine = Engine::Current();
    return engine ? engine->Time().frameCount : LONG_MIN;
}

std::shared_ptr<Texture2D> NewGlyphPage(int width, int height, const char* name) {
    auto page = Texture2D::Create(width, height, TextureFormat::RGBA32, name);
    page->filterMode = FilterMode::Bilinear;
    page->wrapMode = TextureWrapMode::Clamp;
    return page;
}

bool Shelf::Place(int pageW, int pageH, int w, int h, int& outX, int& outY) {
    if (w + kPad > pageW || h + kPad > pageH) return false;
    // On a page 64 wide, a first 40 x 10 image moves x to 41; a second would end past the edge, so
    // it starts a new row at y 11.
    if (x + w + kPad > pageW) {
        y += height + kPad;
        x = 0;
        height = 0;
    }
    if (y + h + kPad > pageH) return false;
    outX = x;
    outY = y;
    x += w + kPad;
    height = std::max(height, h);
    return true;
}

InkImage::InkImage(SDL_Surface* rendered) {
    if (!rendered) return;
    // This format fixes the byte order as R, G, B, A on any platform, so alpha is at offset 3.
    rgba_ = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba_) return;
    // Stays locked until the destructor, since CopyTo reads the pixels later.
    SDL_LockSurface(rgba_);
    fullWidth = rgba_->w;
    fullHeight = rgba_->h;
    const auto* px = static_cast<const std::uint8_t*>(rgba_->pixels);
    // The bounds start inside out, so the first inked pixel sets all four and a right of -1 means
    // none was found.
    int left = rgba_->w, top = rgba_->h, right = -1, bottom = -1;
    for (int y = 0; y < rgba_->h; ++y)
        for (int x = 0; x < rgba_->w; ++x)
            if (px[y * rgba_->pitch + x * 4 + 3]) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return;  // no ink (a space, or a glyph the font draws empty)
    // Ink in columns 3 to 7 of a 20 wide surface gives x0 = 2 and w = 7. At the surface's edge the
    // margin is clamped away.
    x0 = std::max(0, left - 1), y0 = std::max(0, top - 1);
    w = std::min(rgba_->w - 1, right + 1) - x0 + 1;
    h = std::min(rgba_->h - 1, bottom + 1) - y0 + 1;
}

InkImage::~InkImage() {
    if (!rgba_) return;
    SDL_UnlockSurface(rgba_);
    SDL_FreeSurface(rgba_);
}

void InkImage::CopyTo(Texture2D& page, int x, int y) const {
    const auto* px = static_cast<const std::uint8_t*>(rgba_->pixels);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            page.SetPixel32(x + i, y + h - 1 - j,
                            {255, 255, 255, px[(y0 + j) * rgba_->pitch + (x0 + i) * 4 + 3]});
}

}  // namespace engine
