#include "engine/text/StringAtlas.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
constexpr int kPad = 1;
constexpr int kStepsPerDoubling = 4;

long FrameNow() {
    Engine* engine = Engine::Current();
    return engine ? engine->Time().frameCount : LONG_MIN;
}

std::shared_ptr<Texture2D> NewPage(int size) {
    auto page = Texture2D::Create(size, size, TextureFormat::RGBA32, "StringAtlas");
    page->filterMode = FilterMode::Bilinear;
    page->wrapMode = TextureWrapMode::Clamp;
    return page;
}
}  // namespace

StringAtlas::StringAtlas(FontLibrary& fonts, int pageSize)
    : fonts_(fonts), pageSize_(std::clamp(pageSize, 64, 8192)), page_(NewPage(pageSize_)) {}

int StringAtlas::PixelSize(int fontSize, float pixelsPerUnit) {
    if (fontSize <= 0) return 1;
    double want = static_cast<double>(fontSize) * static_cast<double>(pixelsPerUnit);
    if (!(want > 1)) return 1;  // NaN included
    if (want >= kMaxPixels) return kMaxPixels;
    // A step asked for again (as pixelsPerUnit = step / fontSize) must give itself back.
    want *= 1 - 1e-4;
    auto step = [fontSize](int k) {
        const double px =
            static_cast<double>(fontSize) * std::exp2(static_cast<double>(k) / kStepsPerDoubling);
        return std::max(1.0, std::round(px));
    };
    // The smallest step at least `want`: near the estimate, since steps never go down.
    int k = static_cast<int>(std::floor(kStepsPerDoubling * std::log2(want / fontSize)));
    while (step(k) < want) ++k;
    while (step(k - 1) >= want) --k;
    return static_cast<int>(std::min(step(k), static_cast<double>(kMaxPixels)));
}

void StringAtlas::Reset() {
    // A new page rather than the old one cleared: what this frame drew before still samples
    // the pictures it was built with.
    const long now = FrameNow();
    std::erase_if(retired_, [now](const auto& r) { return r.second != now; });
    if (Engine::Current()) retired_.emplace_back(std::move(page_), now);
    page_ = NewPage(pageSize_);
    images_.clear();
    shelfX_ = shelfY_ = shelfH_ = 0;
    ++epoch_;
}

bool StringAtlas::Place(int w, int h, int& x, int& y) {
    if (w + kPad > pageSize_ || h + kPad > pageSize_) return false;
    if (shelfX_ + w + kPad > pageSize_) {
        shelfY_ += shelfH_ + kPad;
        shelfX_ = 0;
        shelfH_ = 0;
    }
    if (shelfY_ + h + kPad > pageSize_) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + kPad;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

bool StringAtlas::Get(const std::string& font, const std::string& text, int px, StringImage& out) {
    Key key{font, text, px};
    auto found = images_.find(key);
    if (found == images_.end()) {
        Entry e;
        const std::u32string chars = DecodeUtf8(text);
        TTF_Font* f = chars.empty() ? nullptr : fonts_.FontFor(font, chars.front(), px);
        SDL_Surface* s =
            f ? TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
        SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (s) SDL_FreeSurface(s);
        if (rgba) {
            SDL_LockSurface(rgba);
            auto alphaAt = [&](int x, int y) {
                return static_cast<const std::uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
            };
            int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
            for (int y = 0; y < rgba->h; ++y)
                for (int x = 0; x < rgba->w; ++x)
                    if (alphaAt(x, y)) {
                        x0 = std::min(x0, x), x1 = std::max(x1, x);
                        y0 = std::min(y0, y), y1 = std::max(y1, y);
                    }
            if (x1 >= 0) {
                x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1);
                x1 = std::min(rgba->w - 1, x1 + 1), y1 = std::min(rgba->h - 1, y1 + 1);
                e.w = x1 - x0 + 1;
                e.h = y1 - y0 + 1;
                bool placed = Place(e.w, e.h, e.x, e.y);
                if (!placed && e.w + kPad <= pageSize_ && e.h + kPad <= pageSize_) {
                    Reset();
                    placed = Place(e.w, e.h, e.x, e.y);
                }
                if (placed) {
                    for (int j = 0; j < e.h; ++j)
                        for (int i = 0; i < e.w; ++i)
                            page_->SetPixel32(e.x + i, e.y + e.h - 1 - j,
                                              {255, 255, 255, alphaAt(x0 + i, y0 + j)});
                    // The line box is the font's line skip tall, the baseline its ascent
                    // below the top, as a centred Text lays its line out.
                    const float half = 0.5f * static_cast<float>(TTF_FontLineSkip(f));
                    const float mid = 0.5f * static_cast<float>(rgba->w);
                    e.box = Rect::MinMax(
                        static_cast<float>(x0) - mid, half - static_cast<float>(y1 + 1),
                        static_cast<float>(x1 + 1) - mid, half - static_cast<float>(y0));
                    e.ink = true;
                    page_->Apply();
                }
            }
            SDL_UnlockSurface(rgba);
            SDL_FreeSurface(rgba);
        }
        // What failed is remembered too, so it is not tried again every frame.
        found = images_.emplace(std::move(key), e).first;
    }
    const Entry& e = found->second;
    if (!e.ink) return false;
    const auto W = static_cast<float>(pageSize_);
    out.texture = page_.get();
    out.uv = Rect::MinMax(static_cast<float>(e.x) / W, static_cast<float>(e.y) / W,
                          static_cast<float>(e.x + e.w) / W, static_cast<float>(e.y + e.h) / W);
    out.ink = e.box;
    return true;
}

}  // namespace engine
