#include "engine/ui/FontMetrics.h"

#include "engine/core/EngineSlot.h"

namespace engine {
namespace {
const FontMetrics& Fixed() {
    static const FixedAdvanceMetrics fixed;
    return fixed;
}
}  // namespace

// The running engine's metrics, so test engines never share a text system.
const FontMetrics& FontMetrics::Current() {
    const FontMetrics* m = EngineSlot<FontMetrics>::Get();
    return m ? *m : Fixed();
}

void FontMetrics::SetCurrent(std::shared_ptr<FontMetrics> metrics) {
    EngineSlot<FontMetrics>::Set(std::move(metrics), "FontMetrics");
}

}  // namespace engine
