#pragma once
// Real text: SDL2_ttf metrics for the UI's layout and glyphs for the renderer, rasterised
// into one atlas texture (white, coverage in alpha) at the pixel size they are drawn at.
// When the atlas is full it starts over and earlier text meshes are rebuilt.
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "engine/render/Texture2D.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/TextMeshBuilder.h"

namespace engine {

class TextSystem final : public FontMetrics, public TextMeshBuilder {
  public:
    explicit TextSystem(int atlasSize = 1024);
    // Makes one and installs it as the running engine's font metrics and text mesh builder
    // (the engine keeps it until it ends); null (and the fixed metrics stay) when fonts are
    // not available or no engine runs.
    static std::shared_ptr<TextSystem> Install();
    // Takes it out of the running engine.
    static void Uninstall();

    FontLibrary& fonts() { return fonts_; }
    const std::shared_ptr<Texture2D>& atlas() const { return atlas_; }

    float Advance(char32_t c, const std::string& font, int fontSize) const override;
    float LineHeight(const std::string& font, int fontSize) const override;
    void Build(const Text& text, float pixelsPerUnit, std::vector<TextRun>& out) override;
    long Epoch() const override { return epoch_; }

  private:
    struct Glyph {
        int x = 0, y = 0, w = 0, h = 0;  // atlas pixels, y from the bottom
        float ascent = 0;                // pixels from the bitmap's top to the baseline
    };
    const Glyph* GlyphFor(const std::string& font, char32_t c, int pixelSize);
    bool Place(int w, int h, int& x, int& y);
    void Reset();

    mutable FontLibrary fonts_;
    std::shared_ptr<Texture2D> atlas_;
    std::map<std::tuple<std::string, char32_t, int>, Glyph> glyphs_;
    std::set<std::tuple<std::string, char32_t, int>> tooLarge_;  // logged once, then skipped
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    long epoch_ = 0;
    bool resetThisBuild_ = false;
};

}  // namespace engine
