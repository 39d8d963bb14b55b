#include "engine/text/TextSystem.h"

#include <SDL2/SDL_ttf.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
constexpr int kPad = 1;
}  // namespace

TextSystem::TextSystem(int atlasSize)
    : atlas_(Texture2D::Create(atlasSize, atlasSize, TextureFormat::RGBA32, "GlyphAtlas")) {
    atlas_->filterMode = FilterMode::Bilinear;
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

float TextSystem::Advance(char32_t c, const std::string& font, int fontSize) const {
    if (c == U'\n' || fontSize <= 0) return 0;
    TTF_Font* f = fonts_.FontFor(font, c, fontSize);
    int advance = 0;
    if (!f || TTF_GlyphMetrics32(f, static_cast<Uint32>(c), nullptr, nullptr, nullptr, nullptr,
                                 &advance) != 0)
        return 0.5f * static_cast<float>(fontSize);
    return static_cast<float>(advance);
}

float TextSystem::LineHeight(const std::string& font, int fontSize) const {
    TTF_Font* f = fontSize > 0 ? fonts_.Primary(font, fontSize) : nullptr;
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(fontSize);
}

void TextSystem::Reset() {
    atlas_->Reinitialize(atlas_->width(), atlas_->height());
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfH_ = 0;
    ++epoch_;
    resetThisBuild_ = true;
}

bool TextSystem::Place(int w, int h, int& x, int& y) {
    int W = atlas_->width(), H = atlas_->height();
    if (w + kPad > W || h + kPad > H) return false;
    if (shelfX_ + w + kPad > W) {
        shelfY_ += shelfH_ + kPad;
        shelfX_ = 0;
        shelfH_ = 0;
    }
    if (shelfY_ + h + kPad > H) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + kPad;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

const TextSystem::Glyph* TextSystem::GlyphFor(const std::string& font, char32_t c, int px) {
    auto key = std::make_tuple(font, c, px);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    if (tooLarge_.count(key)) return nullptr;
    TTF_Font* f = fonts_.FontFor(font, c, px);
    if (!f) return nullptr;
    SDL_Surface* s =
        TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return nullptr;
    Glyph g;
    g.w = rgba->w;
    g.h = rgba->h;
    g.ascent = static_cast<float>(TTF_FontAscent(f));
    // Starting over would not make room for it, and would throw away every other glyph.
    if (g.w + kPad > atlas_->width() || g.h + kPad > atlas_->height()) {
        SDL_FreeSurface(rgba);
        tooLarge_.insert(key);
        Log::Warning(fmt::format(
            "TextSystem: glyph U+{:04X} at {} px ({}x{}) does not fit the "
            "{}x{} glyph atlas; not drawn",
            static_cast<std::uint32_t>(c), px, g.w, g.h, atlas_->width(), atlas_->height()));
        return nullptr;
    }
    if (!Place(g.w, g.h, g.x, g.y)) {
        Reset();
        if (!Place(g.w, g.h, g.x, g.y)) {
            SDL_FreeSurface(rgba);
            return nullptr;
        }
    }
    SDL_LockSurface(rgba);
    for (int j = 0; j < g.h; ++j) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + j * rgba->pitch;
        for (int i = 0; i < g.w; ++i)
            atlas_->SetPixel32(g.x + i, g.y + g.h - 1 - j, {255, 255, 255, row[i * 4 + 3]});
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return &(glyphs_[key] = g);
}

void TextSystem::Build(const Text& text, float pixelsPerUnit, std::vector<TextRun>& runs) {
    runs.clear();
    const UIMesh& quads = text.mesh();
    size_t count = quads.positions.size() / 4;
    std::vector<RichChar> chars;
    for (const RichChar& rc : ParseRichText(DecodeUtf8(text.text()), text.supportRichText))
        if (rc.c != U' ' && rc.c != U'\t' && rc.c != U'\n') chars.push_back(rc);
    int fontSize = text.fontSize();
    if (fontSize <= 0 || count == 0) return;
    int px = GlyphPixelSize(fontSize, pixelsPerUnit);
    UIMesh out;
    float scale = static_cast<float>(px) / static_cast<float>(fontSize);  // pixels per unit
    TTF_Font* unitFont = fonts_.Primary(text.font(), fontSize);
    float ascent =
        unitFont ? static_cast<float>(TTF_FontAscent(unitFont)) : static_cast<float>(fontSize);
    float W = static_cast<float>(atlas_->width()), H = static_cast<float>(atlas_->height());
    bool grew = false;
    // A full atlas starts over mid-way; build again so every glyph points into the new one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        resetThisBuild_ = false;
        out.Clear();
        for (size_t k = 0; k < count && k < chars.size(); ++k) {
            bool known = glyphs_.count(std::make_tuple(text.font(), chars[k].c, px)) > 0;
            const Glyph* g = GlyphFor(text.font(), chars[k].c, px);
            if (resetThisBuild_) break;
            if (!g || g->w == 0 || g->h == 0) continue;
            grew = grew || !known;
            Vector3 p0 = quads.positions[4 * k], p1 = quads.positions[4 * k + 1];
            float baseline = p1.y - ascent;
            float top = baseline + g->ascent / scale, left = p0.x;
            float right = left + static_cast<float>(g->w) / scale;
            float bottom = top - static_cast<float>(g->h) / scale;
            Color32 c =
                4 * k < quads.colors.size() ? quads.colors[4 * k] : Color32{255, 255, 255, 255};
            if (chars[k].color) {
                Color32 t = *chars[k].color;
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
                out.uv1.push_back({});
                out.uv2.push_back({});
                out.uv3.push_back({});
            }
            for (std::uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) out.indices.push_back(base + i);
        }
        if (!resetThisBuild_) break;
        grew = true;
    }
    if (grew) atlas_->Apply();
    if (!out.indices.empty()) runs.push_back({atlas_.get(), std::move(out)});
}

}  // namespace engine
