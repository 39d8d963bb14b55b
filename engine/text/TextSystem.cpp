/*
 * Measures text with SDL2_ttf and builds meshes of glyph quads that sample texture pages. Layout
 * asks Advance and LineHeight, which answer from a metrics cache; Build then takes the quads of
 * the laid-out text and gets a glyph for each from GlyphFor, which rasterises on first use and
 * packs the result into a page. Both caches depend on fonts_.version(): MetricsFor compares it on
 * each lookup, CheckFonts at the start of Build and BuildString. Starting pages over raises
 * epoch_, sets resetThisBuild_ and retires the old textures, so draws already recorded this frame
 * keep theirs.
 */
#include "engine/text/TextSystem.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/text/GlyphPages.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
constexpr int kPad = 1;
constexpr int kStepsPerDoubling = 8;
}  // namespace

TextSystem::TextSystem(int pageSize, int maxOpenSizes)
    : fonts_(maxOpenSizes), pageSize_(std::clamp(pageSize, 16, kMaxPageSize)) {
    // Page 0 is the standard page and must exist from here on: atlas() and the glyph code use
    // pages_.front() unchecked.
    pages_.push_back({NewGlyphPage(pageSize_, pageSize_, "GlyphAtlas"), {}});
    metricsFonts_ = glyphFonts_ = fonts_.version();
}

std::shared_ptr<TextSystem> TextSystem::Install() {
    if (!Engine::Current()) {
        Log::Error("TextSystem: no running engine to install the text system in");
        return nullptr;
    }
    auto system = std::make_shared<TextSystem>();
    if (!system->fonts_.ok()) return nullptr;
    FontMetrics::SetCurrent(system);
    TextMeshBuilder::SetCurrent(system);
    return system;
}

void TextSystem::Uninstall() {
    FontMetrics::SetCurrent(nullptr);
    TextMeshBuilder::SetCurrent(nullptr);
}

TextSystem::Metrics& TextSystem::MetricsFor(const std::string& font, int fontSize) const {
    // last_ points into metrics_, so it has to be dropped together with the entries.
    if (metricsFonts_ != fonts_.version()) {
        metrics_.clear();
        last_ = nullptr;
        metricsFonts_ = fonts_.version();
    }
    if (last_ && lastKey_.second == fontSize && lastKey_.first == font) return *last_;
    // Stay bounded over a long session of odd sizes; refilling is cheap.
    if (metrics_.size() >= 256) metrics_.clear();
    // The clear above may have left last_ dangling, so it is set again before it is read. Adding
    // entries to a std::map moves none of the others, which keeps the pointer good until the next
    // clear.
    lastKey_ = {font, fontSize};
    last_ = &metrics_[lastKey_];
    return *last_;
}

float TextSystem::Advance(char32_t c, const std::string& font, int fontSize) const {
    if (c == U'\n' || fontSize <= 0) return 0;
    Metrics& m = MetricsFor(font, fontSize);
    if (auto it = m.advances.find(c); it != m.advances.end()) return it->second;
    TTF_Font* f = fonts_.FontFor(font, c, fontSize);
    int advance = 0;
    // Without a font or a glyph metric the advance is half the font size, 10 for size 20. The
    // fallback is cached like a measured advance.
    float a = 0.5f * static_cast<float>(fontSize);
    if (f && TTF_GlyphMetrics32(f, static_cast<Uint32>(c), nullptr, nullptr, nullptr, nullptr,
                                &advance) == 0)
        a = static_cast<float>(advance);
    m.advances.emplace(c, a);
    return a;
}

float TextSystem::LineHeight(const std::string& font, int fontSize) const {
    if (fontSize <= 0) return static_cast<float>(fontSize);
    Metrics& m = MetricsFor(font, fontSize);
    // A negative lineHeight marks an entry not measured yet. The ascent is filled in the same
    // step, and Build relies on that.
    if (m.lineHeight < 0) {
        TTF_Font* f = fonts_.Primary(font, fontSize);
        m.lineHeight = f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(fontSize);
        m.ascent = f ? static_cast<float>(TTF_FontAscent(f)) : static_cast<float>(fontSize);
    }
    return m.lineHeight;
}

int TextSystem::GlyphPixelSize(int fontSize, float pixelsPerUnit) const {
    return SteppedPixelSize(fontSize, pixelsPerUnit, kStepsPerDoubling, kMaxGlyphPixels);
}

// Holds the texture under the current frame number, so it outlives draws that still point to it.
// With no engine running the reference is simply dropped.
void TextSystem::Retire(std::shared_ptr<Texture2D> texture) {
    if (Engine::Current()) retired_.emplace_back(std::move(texture), FrameNow());
}

void TextSystem::FreeRetired() {
    long now = FrameNow();
    // Textures retired this frame stay; those of another frame go, at the first Build after it.
    std::erase_if(retired_, [now](const auto& r) { return r.second != now; });
}

void TextSystem::ResetStandardPage() {
    // A new texture rather than the old one cleared: what this frame drew before still
    // samples the glyphs it was built with.
    Retire(std::move(pages_.front().texture));
    pages_.front() = {NewGlyphPage(pageSize_, pageSize_, "GlyphAtlas"), {}};
    // Glyphs on large pages keep their entries, since their page numbers do not change. Glyphs
    // without ink also carry page 0 and are rendered again when next asked for.
    std::erase_if(glyphs_, [](const auto& g) { return g.second.page == 0; });
    ++epoch_;
    resetThisBuild_ = true;
}

void TextSystem::DropLargePages() {
    for (size_t i = 1; i < pages_.size(); ++i) Retire(std::move(pages_[i].texture));
    pages_.resize(1);
    largePixels_ = 0;
    std::erase_if(glyphs_, [](const auto& g) { return g.second.page != 0; });
    ++epoch_;
    resetThisBuild_ = true;
}

// Discards what was drawn with an older set of fonts. The too-large list goes as well, because the
// same character may fit in another font.
void TextSystem::CheckFonts() {
    if (glyphFonts_ == fonts_.version()) return;
    glyphFonts_ = fonts_.version();
    tooLarge_.clear();
    strings_.Reset();
    ResetStandardPage();
    if (pages_.size() > 1) DropLargePages();
}

bool TextSystem::Place(Page& page, int w, int h, int& x, int& y) {
    return page.shelf.Place(page.texture->width(), page.texture->height(), w, h, x, y);
}

// Returns the cached glyph, or draws and caches it; null means nothing can be drawn. A missing
// font or failed rendering is not cached and is tried again next time. The call may start the
// standard page over, which erases its glyphs, so a pointer from an earlier call must not be used
// afterwards.
const TextSystem::Glyph* TextSystem::GlyphFor(const std::string& font, char32_t c, int px) {
    GlyphKey key{font, c, px};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    if (tooLarge_.count(key)) return nullptr;
    TTF_Font* f = fonts_.FontFor(font, c, px);
    if (!f) return nullptr;
    const InkImage ink(
        TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255}));
    if (!ink.rendered()) return nullptr;
    Glyph g;
    // Cached with zero width and height, so Build skips it without rendering it again.
    if (!ink.ok()) return &(glyphs_[key] = g);
    g.w = ink.w;
    g.h = ink.h;
    g.left = ink.x0;
    // A font ascent of 30 with the ink starting at row 8 puts the bitmap's top 22 pixels above the
    // baseline.
    g.ascent = static_cast<float>(TTF_FontAscent(f) - ink.y0);
    // Padding counts on both axes: a 1024 page takes glyphs up to 1023 by 1023.
    bool fitsStandard = g.w + kPad <= pageSize_ && g.h + kPad <= pageSize_;
    if (!fitsStandard && (g.w > kMaxPageSize || g.h > kMaxPageSize)) {
        tooLarge_.insert(key);
        Log::Warning(
            fmt::format("TextSystem: glyph U+{:04X} at {} px ({}x{}) is larger than a "
                        "glyph page can be ({} px); not drawn",
                        static_cast<std::uint32_t>(c), px, g.w, g.h, kMaxPageSize));
        return nullptr;
    }
    if (fitsStandard) {
        // A full page is started over and tried once more while empty. Build notices through
        // resetThisBuild_ and lays the text out again.
        if (!Place(pages_.front(), g.w, g.h, g.x, g.y)) {
            ResetStandardPage();
            if (!Place(pages_.front(), g.w, g.h, g.x, g.y)) return nullptr;
        }
    } else {
        // Starting the standard page over would not make room for it, and would throw away
        // every other glyph: it gets a page of its own.
        long pixels = static_cast<long>(g.w) * g.h;
        g.page = static_cast<int>(pages_.size());
        pages_.push_back({NewGlyphPage(g.w, g.h, "GlyphPage"), {}});
        largePixels_ += pixels;
    }
    // Taken after the push_back above, which may move the pages in memory.
    Page& page = pages_[static_cast<size_t>(g.page)];
    ink.CopyTo(*page.texture, g.x, g.y);
    page.dirty = true;
    return &(glyphs_[key] = g);
}

bool TextSystem::BuildString(const std::string& font, const std::string& text, int pixelSize,
                             StringImage& out) {
    // Comes first so that no string image drawn with replaced fonts is handed out.
    CheckFonts();
    return strings_.Get(font, text, pixelSize, out);
}

void TextSystem::Build(const Text& text, float pixelsPerUnit, std::vector<TextRun>& runs) {
    runs.clear();
    FreeRetired();
    CheckFonts();
    // Only between texts, so that one text's glyphs never push each other out.
    if (largePixels_ > kLargePageBudget) DropLargePages();
    const UIMesh& quads = text.mesh();
    size_t count = quads.positions.size() / 4;
    int fontSize = text.fontSize();
    if (fontSize <= 0 || count == 0) return;
    // Whitespace is left out so that the k-th character here pairs with the k-th quad of
    // text.mesh().
    std::vector<RichChar> chars;
    for (const RichChar& rc : ParseRichText(DecodeUtf8(text.text()), text.supportRichText))
        if (rc.c != U' ' && rc.c != U'\t' && rc.c != U'\n') chars.push_back(rc);
    int px = GlyphPixelSize(fontSize, pixelsPerUnit);
    float scale = static_cast<float>(px) / static_cast<float>(fontSize);  // pixels per unit
    // Called for its side effect: it measures the ascent read on the next line, which would
    // otherwise still be -1 in a new entry.
    LineHeight(text.font(), fontSize);
    float ascent = MetricsFor(text.font(), fontSize).ascent;
    // One mesh per page the text samples, in the order the pages are first used.
    std::vector<std::pair<int, UIMesh>> meshes;
    // A page starting over mid-way invalidates the quads so far; build again so every glyph
    // points into the pages as they are now.
    for (int attempt = 0; attempt < 2; ++attempt) {
        resetThisBuild_ = false;
        meshes.clear();
        for (size_t k = 0; k < count && k < chars.size(); ++k) {
            const Glyph* g = GlyphFor(text.font(), chars[k].c, px);
            // The quads of this pass point at glyphs erased with the old page, so going on would
            // be wasted work.
            if (resetThisBuild_) break;
            if (!g || g->w == 0 || g->h == 0) continue;
            auto at = std::find_if(meshes.begin(), meshes.end(),
                                   [&](const auto& m) { return m.first == g->page; });
            UIMesh& out =
                at != meshes.end() ? at->second : meshes.emplace_back(g->page, UIMesh{}).second;
            const Texture2D& tex = *pages_[static_cast<size_t>(g->page)].texture;
            float W = static_cast<float>(tex.width()), H = static_cast<float>(tex.height());
            Vector3 p0 = quads.positions[4 * k], p1 = quads.positions[4 * k + 1];
            // The quad's second corner lies one font ascent above the baseline. With font size 20
            // drawn at 40 px, scale is 2: a corner at y 100 and ascent 15 give baseline 85, and a
            // glyph with ascent 22 and height 24 spans from 96 down to 84.
            float baseline = p1.y - ascent;
            float top = baseline + g->ascent / scale;
            float left = p0.x + static_cast<float>(g->left) / scale;
            float right = left + static_cast<float>(g->w) / scale;
            float bottom = top - static_cast<float>(g->h) / scale;
            Color32 c =
                4 * k < quads.colors.size() ? quads.colors[4 * k] : Color32{255, 255, 255, 255};
            if (chars[k].color) {
                Color32 t = *chars[k].color;
                // A rich text colour replaces the red, green and blue, but its alpha is multiplied
                // by the quad's, so fading the text fades tagged parts too: 128 with 128 gives 64.
                c = {t.r, t.g, t.b, static_cast<std::uint8_t>(t.a * c.a / 255)};
            }
            float u0 = static_cast<float>(g->x) / W, u1 = static_cast<float>(g->x + g->w) / W;
            float v0 = static_cast<float>(g->y) / H, v1 = static_cast<float>(g->y + g->h) / H;
            auto base = static_cast<std::uint32_t>(out.positions.size());
            Vector3 corners[4] = {
                {left, bottom, 0}, {left, top, 0}, {right, top, 0}, {right, bottom, 0}};
            Vector2 uvs[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
            for (int i = 0; i < 4; ++i) {
                out.positions.push_back(corners[i]);
                out.colors.push_back(c);
                out.uv0.push_back(uvs[i]);
                // The spare channels are filled to keep the vertex arrays equally long.
                out.uv1.push_back({});
                out.uv2.push_back({});
                out.uv3.push_back({});
            }
            for (std::uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) out.indices.push_back(base + i);
        }
        if (!resetThisBuild_) break;
    }
    // Pages are uploaded once here, after the last glyph is written, rather than per glyph.
    for (Page& page : pages_)
        if (page.dirty) {
            page.texture->Apply();
            page.dirty = false;
        }
    // A run gets a plain pointer and no share in the texture; pages_, and after a reset retired_,
    // keep it alive.
    for (auto& [page, mesh] : meshes)
        if (!mesh.indices.empty())
            runs.push_back({pages_[static_cast<size_t>(page)].texture.get(), std::move(mesh)});
}

}  // namespace engine
