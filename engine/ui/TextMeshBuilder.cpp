#include "engine/ui/TextMeshBuilder.h"

#include "engine/core/EngineSlot.h"

namespace engine {

// The running engine's builder, so test engines never share a glyph atlas.
TextMeshBuilder* TextMeshBuilder::Current() {
    return EngineSlot<TextMeshBuilder>::Get();
}

void TextMeshBuilder::SetCurrent(std::shared_ptr<TextMeshBuilder> builder) {
    EngineSlot<TextMeshBuilder>::Set(std::move(builder), "TextMeshBuilder");
}

}  // namespace engine
