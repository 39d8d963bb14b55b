#include "engine/ui/FontMetrics.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
// The running engine's metrics, so test engines never share a text system.
struct FontMetricsSlot {
    explicit FontMetricsSlot(Engine&) {}
    std::shared_ptr<FontMetrics> metrics;
};

const FontMetrics& Fixed() {
    static const FixedAdvanceMetrics fixed;
    return fixed;
}
}  // namespace

const FontMetrics& FontMetrics::Current() {
    Engine* engine = Engine::Current();
    auto* slot = engine ? engine->FindService<FontMetricsSlot>() : nullptr;
    return slot && slot->metrics ? *slot->metrics : Fixed();
}

void FontMetrics::SetCurrent(std::shared_ptr<FontMetrics> metrics) {
    Engine* engine = Engine::Current();
    if (!engine) {
        if (metrics) Log::Error("FontMetrics: no running engine to install font metrics in");
        return;
    }
    engine->Service<FontMetricsSlot>().metrics = std::move(metrics);
}

}  // namespace engine
