#pragma once
// How the renderer turns a Text's layout into glyphs. The text layer installs one per engine;
// without it texts are not drawn (their layout still runs on the fixed metrics).
#include <cmath>
#include <memory>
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
    // Bumps when earlier meshes' uvs are no longer valid (the atlas was rebuilt).
    virtual long Epoch() const = 0;

    // The running engine's builder; null when it has none (or no engine runs).
    static TextMeshBuilder* Current();
    // Installs in the running engine, which keeps it until it ends; null removes it.
    static void SetCurrent(std::shared_ptr<TextMeshBuilder> builder);
};

}  // namespace engine
