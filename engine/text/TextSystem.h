#pragma once
// Real text: SDL2_ttf metrics for the UI's layout and glyphs for the renderer, rasterised
// white (coverage in alpha) into glyph pages. Glyph sizes come in steps of an eighth of a
// doubling of the font size, rounded up, so a zooming text is drawn slightly downscaled from
// the step above and its mesh is rebuilt only when it crosses a step.
//
// Pages: the standard page holds glyphs side by side; a glyph too large for it gets a page of
// its own, sized to fit. When the standard page is full, or the large pages take more than
// their budget, they start over (Epoch() bumps) and earlier text meshes are rebuilt.
// Whole strings for one-quad labels come from a string atlas of their own (StringAtlas.h).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphPages.h"
#include "engine/text/StringAtlas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/TextMeshBuilder.h"

namespace engine {

class TextSystem final : public FontMetrics, public TextMeshBuilder {
  public:
    // Glyphs are never rasterised above this pixel size; larger text scales them up.
    static constexpr int kMaxGlyphPixels = 1024;
    // A glyph larger than this on either side is not drawn (logged once).
    static constexpr int kMaxPageSize = 8192;
    // Pixels the large pages may hold together before they start over (checked before each
    // text, so one text may go over it).
    static constexpr long kLargePageBudget = 16L * 1024 * 1024;

    explicit TextSystem(int pageSize = 1024, int maxOpenSizes = FontLibrary::kDefaultOpenSizes);
    // Makes one and installs it as the running engine's font metrics and text mesh builder
    // (the engine keeps it until it ends); null (and the fixed metrics stay) when fonts are
    // not available or no engine runs.
    static std::shared_ptr<TextSystem> Install();
    // Takes it out of the running engine.
    static void Uninstall();

    FontLibrary& fonts() { return fonts_; }
    // The standard glyph page.
    const std::shared_ptr<Texture2D>& atlas() const { return pages_.front().texture; }
    // The standard page and the large ones.
    int pageCount() const { return static_cast<int>(pages_.size()); }

    float Advance(char32_t c, const std::string& font, int fontSize) const override;
    float LineHeight(const std::string& font, int fontSize) const override;
    int GlyphPixelSize(int fontSize, float pixelsPerUnit) const override;
    void Build(const Text& text, float pixelsPerUnit, std::vector<TextRun>& out) override;
    // Both kinds of page starting over count, so that nothing samples a page that is gone.
    long Epoch() const override { return epoch_ + strings_.epoch(); }
    int StringPixelSize(int fontSize, float pixelsPerUnit) const override {
        return StringAtlas::PixelSize(fontSize, pixelsPerUnit);
    }
    bool BuildString(const std::string& font, const std::string& text, int pixelSize,
                     StringImage& out) override;
    const StringAtlas& strings() const { return strings_; }

  private:
    struct Glyph {
        int page = 0;
        int x = 0, y = 0, w = 0, h = 0;  // page pixels, y from the bottom
        float ascent = 0;                // pixels from the bitmap's top to the baseline
        int left = 0;                    // pixels from the pen position to the bitmap's left
    };
    struct Page {
        std::shared_ptr<Texture2D> texture;
        Shelf shelf;
        bool dirty = false;  // written since its last Apply
    };
    // What layout asks for one font at one size, kept so layout never waits on a font.
    struct Metrics {
        std::unordered_map<char32_t, float> advances;
        float lineHeight = -1;
        float ascent = -1;
    };
    using GlyphKey = std::tuple<std::string, char32_t, int>;

    Metrics& MetricsFor(const std::string& font, int fontSize) const;
    const Glyph* GlyphFor(const std::string& font, char32_t c, int pixelSize);
    bool Place(Page& page, int w, int h, int& x, int& y);
    void ResetStandardPage();
    void DropLargePages();
    void Retire(std::shared_ptr<Texture2D> texture);
    void FreeRetired();
    void CheckFonts();

    mutable FontLibrary fonts_;
    StringAtlas strings_{fonts_};
    int pageSize_;
    std::vector<Page> pages_;  // the standard page first
    long largePixels_ = 0;
    // Pages taken out of use this frame; draws recorded earlier in it may still sample them.
    std::vector<std::pair<std::shared_ptr<Texture2D>, long>> retired_;
    std::map<GlyphKey, Glyph> glyphs_;
    std::set<GlyphKey> tooLarge_;  // logged once, then skipped
    mutable std::map<std::pair<std::string, int>, Metrics> metrics_;
    mutable std::pair<std::string, int> lastKey_;  // layout asks for one font many times over
    mutable Metrics* last_ = nullptr;
    mutable long metricsFonts_ = 0;  // the fonts' version the metrics were measured with
    long glyphFonts_ = 0;            // and the glyphs drawn with
    long epoch_ = 0;
    bool resetThisBuild_ = false;
};

}  // namespace engine
