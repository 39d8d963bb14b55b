#include "engine/ui/FontMetrics.h"

namespace engine {
namespace {
std::shared_ptr<FontMetrics>& Slot() {
    static std::shared_ptr<FontMetrics> current = std::make_shared<FixedAdvanceMetrics>();
    return current;
}
}  // namespace

const FontMetrics& FontMetrics::Current() {
    return *Slot();
}

void FontMetrics::SetCurrent(std::shared_ptr<FontMetrics> metrics) {
    Slot() = metrics ? std::move(metrics) : std::make_shared<FixedAdvanceMetrics>();
}

}  // namespace engine
