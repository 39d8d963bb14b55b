#include "engine/ui/TextMeshBuilder.h"

namespace engine {

namespace {
std::shared_ptr<TextMeshBuilder>& Slot() {
    static std::shared_ptr<TextMeshBuilder> current;
    return current;
}
}  // namespace

TextMeshBuilder* TextMeshBuilder::Current() {
    return Slot().get();
}
void TextMeshBuilder::SetCurrent(std::shared_ptr<TextMeshBuilder> builder) {
    Slot() = std::move(builder);
}

}  // namespace engine
