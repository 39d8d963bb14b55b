#include "engine/text/StringAtlas.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphPages.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
constexpr int kPad = 1;
constexpr int kStepsPerDoubling = 4;
}  // namespace

StringAtlas::StringAtlas(FontLibrary& fonts, int pageSize)
    : fonts_(fonts), pageSize_(std::clamp(pageSize, 64, 8192)) {}

int StringAtlas::PixelSize(int fontSize, float pixelsPerUnit) {
    return SteppedPixelSize(fontSize, pixelsPerUnit, kStepsPerDoubling, kMaxPixels);
}

void StringAtlas::Reset() {
    // A new page rather than the old one cleared: what this frame drew before still samples
    // the pictures it was built with.
    const long now = FrameNow();
    std::erase_if(retired_, [now](const auto& r) { return r.second != now; });
    if (Engine::Current() && page_) retired_.emplace_back(std::move(page_), now);
    page_ = nullptr;
    images_.clear();
    shelf_ = {};
    ++epoch_;
}

bool StringAtlas::Get(const std::string& font, const std::string& text, int px, StringImage& out) {
    Key key{font, text, px};
    auto found = images_.find(key);
    if (found == images_.end()) {
        Entry e;
        const std::u32string chars = DecodeUtf8(text);
        TTF_Font* f = chars.empty() ? nullptr : fonts_.FontFor(font, chars.front(), px);
        const InkImage ink(
            f ? TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr);
        if (ink.ok()) {
            e.w = ink.w;
            e.h = ink.h;
            bool placed = shelf_.Place(pageSize_, pageSize_, e.w, e.h, e.x, e.y);
            if (!placed && e.w + kPad <= pageSize_ && e.h + kPad <= pageSize_) {
                Reset();
                placed = shelf_.Place(pageSize_, pageSize_, e.w, e.h, e.x, e.y);
            }
            if (placed) {
                // Made on first use: most engines (tests, tools) never draw a label.
                if (!page_) page_ = NewGlyphPage(pageSize_, pageSize_, "StringAtlas");
                ink.CopyTo(*page_, e.x, e.y);
                page_->Apply();
                // The line box is the font's line skip tall with the baseline its ascent below
                // the top, as a centred Text lays its line out.
                const float half = 0.5f * static_cast<float>(TTF_FontLineSkip(f));
                const float mid = 0.5f * static_cast<float>(ink.fullWidth);
                e.box = Rect::MinMax(
                    static_cast<float>(ink.x0) - mid, half - static_cast<float>(ink.y0 + ink.h),
                    static_cast<float>(ink.x0 + ink.w) - mid, half - static_cast<float>(ink.y0));
                e.ink = true;
            }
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
