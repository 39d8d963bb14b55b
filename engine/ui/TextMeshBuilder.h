#pragma once
// How the renderer turns a Text's layout into glyphs. The text layer installs one per engine;
// without it texts are not drawn (their layout still runs on the fixed metrics).
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/VertexHelper.h"

namespace engine {

class Text;
class Texture;

// Glyph quads in the text's local space that sample one texture.
struct TextRun {
    Texture* texture = nullptr;
    UIMesh mesh;
};

// A one-line string drawn whole, as one picture: its ink and a clear pixel around it.
struct StringImage {
    Texture* texture = nullptr;
    Rect uv;   // where it lies on the texture
    Rect ink;  // pixels from the middle of the string's line box (its advance by its line
               // height), y up: where the picture goes around a centred label's middle
};

class TextMeshBuilder {
  public:
    virtual ~TextMeshBuilder() = default;
    // The pixel size glyphs of `fontSize` are rasterised at when one local unit covers
    // `pixelsPerUnit` screen pixels. A text whose answer is unchanged keeps its glyph mesh
    // (it is scaled with its transform), so builders answer in steps.
    virtual int GlyphPixelSize(int fontSize, float pixelsPerUnit) const {
        return std::max(
            1, static_cast<int>(std::lround(static_cast<float>(fontSize) * pixelsPerUnit)));
    }
    // Glyph quads for the text's laid-out character quads, one run per texture they sample;
    // no runs when there is nothing to draw.
    virtual void Build(const Text& text, float pixelsPerUnit, std::vector<TextRun>& out) = 0;
    // Bumps when earlier meshes' uvs are no longer valid (the atlas was rebuilt), string
    // pictures' included.
    virtual long Epoch() const = 0;

    // Pixel sizes whole strings are drawn at, in coarser steps than glyphs: each size of a
    // string is a picture of its own.
    virtual int StringPixelSize(int fontSize, float pixelsPerUnit) const {
        return GlyphPixelSize(fontSize, pixelsPerUnit);
    }
    // `text` at `pixelSize` as one picture, kept until the epoch changes; false when it has no
    // ink or the builder draws no whole strings.
    virtual bool BuildString(const std::string& /*font*/, const std::string& /*text*/,
                             int /*pixelSize*/, StringImage& /*out*/) {
        return false;
    }

    // The running engine's builder; null when it has none (or no engine runs).
    static TextMeshBuilder* Current();
    // Installs in the running engine, which keeps it until it ends; null removes it.
    static void SetCurrent(std::shared_ptr<TextMeshBuilder> builder);
};

}  // namespace engine
