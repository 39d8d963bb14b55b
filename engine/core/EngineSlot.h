#pragma once
// One shared object of type T per running engine (the text system's metrics and glyph builder,
// say), so that test engines never share one. Reads give null when no engine runs or none was
// set; setting without a running engine is logged and does nothing.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

template <class T>
struct EngineSlot {
    explicit EngineSlot(Engine&) {}
    std::shared_ptr<T> value;

    static T* Get() {
        Engine* engine = Engine::Current();
        auto* slot = engine ? engine->FindService<EngineSlot<T>>() : nullptr;
        return slot ? slot->value.get() : nullptr;
    }
    static void Set(std::shared_ptr<T> value, const std::string& what) {
        Engine* engine = Engine::Current();
        if (!engine) {
            if (value) Log::Error(what + ": no running engine to install it in");
            return;
        }
        engine->Service<EngineSlot<T>>().value = std::move(value);
    }
};

}  // namespace engine
