#include "engine/ui/TextMeshBuilder.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// The running engine's builder, so test engines never share a glyph atlas.
struct TextMeshBuilderSlot {
    explicit TextMeshBuilderSlot(Engine&) {}
    std::shared_ptr<TextMeshBuilder> builder;
};
}  // namespace

TextMeshBuilder* TextMeshBuilder::Current() {
    Engine* engine = Engine::Current();
    auto* slot = engine ? engine->FindService<TextMeshBuilderSlot>() : nullptr;
    return slot ? slot->builder.get() : nullptr;
}

void TextMeshBuilder::SetCurrent(std::shared_ptr<TextMeshBuilder> builder) {
    Engine* engine = Engine::Current();
    if (!engine) {
        if (builder) Log::Error("TextMeshBuilder: no running engine to install a builder in");
        return;
    }
    engine->Service<TextMeshBuilderSlot>().builder = std::move(builder);
}

}  // namespace engine
