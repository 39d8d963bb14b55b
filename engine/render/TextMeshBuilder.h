#pragma once
// How the renderer turns a Text's layout into glyphs. The text layer installs one; without it
// texts are not drawn (their layout still runs on the fixed metrics).
#include <memory>

#include "engine/ui/VertexHelper.h"

namespace engine {

class Text;
class Texture;

class TextMeshBuilder {
  public:
    virtual ~TextMeshBuilder() = default;
    // Glyph quads in the text's local space for its laid-out character quads. `pixelsPerUnit`
    // is how many screen pixels one local unit covers, so glyphs rasterise sharp. Returns the
    // atlas texture the uvs point into, null when there is nothing to draw.
    virtual Texture* Build(const Text& text, float pixelsPerUnit, UIMesh& out) = 0;
    // Bumps when earlier meshes' uvs are no longer valid (the atlas was rebuilt).
    virtual long Epoch() const = 0;

    static TextMeshBuilder* Current();
    static void SetCurrent(std::shared_ptr<TextMeshBuilder> builder);
};

}  // namespace engine
