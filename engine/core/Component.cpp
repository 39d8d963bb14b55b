/*
 * Keeps a component's enabled state in step with its OnEnable and OnDisable calls, and ties
 * routines and delayed calls to the life of the Behaviour that started them. The work itself is
 * done by the engine's routine and delayed-call runners, which get a condition built on a Ref.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Guard.h"
#include "engine/log/Log.h"

namespace engine {

const std::string& Component::name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake or on an inactive object just the flag changes; the engine reads it when it
    // wakes the component.
    if (!awoken_ || !gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (enabled && !onEnableCalled_) {
        // Set before the callback, so that an OnEnable which disables its own component still gets
        // the matching OnDisable.
        onEnableCalled_ = true;
        Guarded("OnEnable", [this] { OnEnable(); });
    } else if (!enabled && onEnableCalled_) {
        onEnableCalled_ = false;
        Guarded("OnDisable", [this] { OnDisable(); });
    }
}

std::string Component::TypeName() const {
    return ShortTypeName(typeid(*this));
}

std::string ShortTypeName(const std::type_info& type) {
    const char* mangled = type.name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    auto angle = name.find('<');
    // The search ends at the first '<' so that template arguments are not cut:
    // "engine::Box<engine::Foo>" gives "Box<engine::Foo>".
    auto colon = name.rfind("::", angle);
    if (colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

Behaviour::~Behaviour() {
    // Uses Current, not Get, because Get aborts when no engine exists.
    if (auto* engine = Engine::Current()) engine->Routines().StopOwnedBy(this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Error("Routine couldn't be started because the game object '" + name() +
                   "' is inactive");
        return {};
    }
    // The condition holds a Ref instead of `this`, so it can still be asked after the component is
    // gone.
    Ref<Behaviour> self(this);
    return Engine::Get().Routines().Start(std::move(routine), this, [self] {
        Behaviour* b = self.Get();
        return b && b->gameObject()->activeInHierarchy();
    });
}

void Behaviour::StopRoutine(RoutineHandle& handle) {
    handle.Stop();
}

void Behaviour::StopAllRoutines() {
    Engine::Get().Routines().StopOwnedBy(this);
}

DelayedCalls::Id Behaviour::Invoke(std::function<void()> fn, double seconds, bool unscaled) {
    Ref<Behaviour> self(this);
    // This condition tests existence alone, which is why delayed calls carry on while the object
    // is inactive.
    return Engine::Get().Delayed().Add(seconds, std::move(fn), unscaled,
                                       [self] { return self.Get() != nullptr; });
}

DelayedCalls::Id Behaviour::InvokeRepeating(std::function<void()> fn, double delay,
                                            double interval) {
    Ref<Behaviour> self(this);
    return Engine::Get().Delayed().AddRepeating(delay, interval, std::move(fn), false,
                                                [self] { return self.Get() != nullptr; });
}

void Behaviour::CancelInvoke(DelayedCalls::Id id) {
    Engine::Get().Delayed().Cancel(id);
}

}  // namespace engine
