/*
 * Drives the game: it owns the clocks, settings, scenes, routines and delayed calls, and RunFrame
 * steps them in a fixed order. Callbacks may create or destroy objects at nearly any point, so
 * loops work on snapshots of Refs and destruction is queued until after rendering. Awake and
 * OnEnable go through WakeComponent, which holds them back while a ConstructionScope is open.
 * Engines can nest: a new one becomes current and its destructor brings the previous one back.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <thread>

#include "engine/log/Guard.h"
#include "engine/log/Log.h"
#include "engine/log/MainThread.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;
}

Engine* Engine::Current() {
    return gCurrent;
}

Engine& Engine::Get() {
    if (!gCurrent) {
        Log::Error("engine used before one was made");
        std::abort();
    }
    return *gCurrent;
}

Engine::Engine(EngineOptions options)
    : paths_(std::move(options.paths)),
      frameClock_(options.frameClock ? std::move(options.frameClock)
                                     : std::make_unique<RealFrameClock>()),
      wallClock_(options.wallClock ? std::move(options.wallClock)
                                   : std::make_shared<SystemWallClock>()) {
    SetMainThread();
    previous_ = gCurrent;
    gCurrent = this;
    Paths::SetCurrent(paths_);
    settings_ = std::make_unique<Settings>(paths_.data / "settings.sqlite");
    Settings::SetCurrent(settings_.get());
}

Engine::~Engine() {
    // Scenes go first, while routines, services and settings still exist for the components'
    // OnDestroy. Saving comes last, so settings written during the teardown are kept.
    scenes_.UnloadAll();
    routines_.StopAll();
    delayed_.CancelAll();
    while (!services_.empty()) services_.pop_back();  // newest first
    settings_->Save();
    Settings::SetCurrent(nullptr);
    gCurrent = previous_;
    if (gCurrent) Settings::SetCurrent(&gCurrent->Prefs());
}

int Engine::AddFrameHook(FrameStage stage, std::function<void()> hook) {
    int id = nextHookId_++;
    hooks_.push_back({id, stage, std::move(hook)});
    return id;
}

void Engine::RemoveFrameHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(FrameStage stage) {
    // A hook removed during the pass still runs in it, and one added waits for the next pass.
    auto hooks = hooks_;  // a hook may add or remove hooks
    for (auto& h : hooks)
        if (h.stage == stage) Guarded("frame hook", h.fn);
}

std::vector<Ref<Component>> Engine::CollectComponents() {
    std::vector<Ref<Component>> list;
    for (Scene* scene : scenes_.AllScenes())
        for (int i = 0; i < scene->RootCount(); ++i)
            scene->Root(i)->VisitSubtree(
                [&](GameObject& o) {
                    for (auto& c : o.Components()) list.emplace_back(c.get());
                },
                false);
    return list;
}

void Engine::RunFrame() {
    struct FrameScope {
        bool& inFrame;
        explicit FrameScope(bool& f) : inFrame(f) { inFrame = true; }
        ~FrameScope() { inFrame = false; }
    } scope(inFrame_);
    double realDelta = frameClock_->NextFrameDelta();
    time_.frameCount++;
    time_.unscaledDeltaTime = static_cast<float>(realDelta);
    // Only the scaled delta is capped. With a maximum of 0.1 and a scale of 0.5, a frame of 0.4 s
    // gives a deltaTime of 0.05 and an unscaledDeltaTime of 0.4.
    time_.deltaTime =
        static_cast<float>(std::min<double>(realDelta, time_.maximumDeltaTime) * time_.timeScale);
    time_.time += time_.deltaTime;
    time_.unscaledTime += time_.unscaledDeltaTime;
    time_.realtimeSinceStartup = frameClock_->RealSinceStart();
    routines_.BeginFrame(time_.frameCount, time_.deltaTime, time_.unscaledDeltaTime);
    delayed_.SetNow(time_.time, time_.unscaledTime);

    RunHooks(FrameStage::Input);

    // One snapshot serves Start, Update and LateUpdate, so a component created during these waits
    // for the next frame. The Start pass is complete before the first Update, so an Update can
    // rely on the Start of the others in the list.
    auto components = CollectComponents();
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (c && !c->started_ && c->awoken_ && c->IsActiveAndEnabled()) {
            // Set before the call, so a Start that fails is not repeated.
            c->started_ = true;
            Guarded("Start", [c] { c->Start(); });
        }
    }
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (c && c->started_ && c->IsActiveAndEnabled()) Guarded("Update", [c] { c->Update(); });
    }

    routines_.Tick();

    delayed_.Advance();
    RunHooks(FrameStage::Animation);

    for (auto& ref : components) {
        Component* c = ref.Get();
        if (c && c->started_ && c->IsActiveAndEnabled())
            Guarded("LateUpdate", [c] { c->LateUpdate(); });
    }
    routines_.TickEndOfFrame();

    RunHooks(FrameStage::Layout);
    RunHooks(FrameStage::Render);

    // Runs after Render, so an object destroyed this frame is still drawn in it. The second pass
    // takes what the scene changes queued.
    ProcessDestroys();
    scenes_.ProcessPending();
    ProcessDestroys();
    RunHooks(FrameStage::EndOfFrame);
    // Saves once per frame at most, however many settings changed.
    if (settings_->Dirty()) settings_->Save();
}

void Engine::Run(std::optional<long> maxFrames) {
    bool realClock = dynamic_cast<RealFrameClock*>(frameClock_.get()) != nullptr;
    long frames = 0;
    while (!quit_ && (!maxFrames || frames < *maxFrames)) {
        auto begin = std::chrono::steady_clock::now();
        RunFrame();
        ++frames;
        // Sleeps away the rest of the frame's budget: at a target of 50 the budget is 20 ms, so a
        // frame that took 5 ms waits 15. A manual clock does not depend on elapsed time and runs
        // at full speed.
        if (realClock && targetFrameRate > 0) {
            auto budget = std::chrono::duration<double>(1.0 / targetFrameRate);
            auto spent = std::chrono::steady_clock::now() - begin;
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
}

void Engine::SetApplicationPaused(bool paused) {
    Log::Info(fmt::format("Application pause: {}", paused));
    for (auto& ref : CollectComponents())
        if (Component* c = ref.Get(); c && c->awoken_ && c->IsActiveAndEnabled())
            Guarded("OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void Engine::SetApplicationFocus(bool focused) {
    Log::Info(fmt::format("Application focus: {}", focused));
    for (auto& ref : CollectComponents())
        if (Component* c = ref.Get(); c && c->awoken_ && c->IsActiveAndEnabled())
            Guarded("OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
}

Engine::ConstructionScope::ConstructionScope() {
    Engine::Get().constructionDepth_++;
}

Engine::ConstructionScope::~ConstructionScope() {
    Engine& engine = Engine::Get();
    if (--engine.constructionDepth_ == 0) engine.FlushConstruction();
}

void Engine::FlushConstruction() {
    while (!constructed_.empty()) {
        // The list is moved out because an Awake may build more objects; the outer loop then picks
        // up what was added meanwhile.
        auto objects = std::move(constructed_);
        constructed_.clear();
        for (auto& ref : objects) {
            GameObject* o = ref.Get();
            if (!o || !o->activeInHierarchy()) continue;
            // Goes by index because an Awake may add components and reallocate the list.
            for (size_t i = 0; i < o->Components().size(); ++i) WakeComponent(*o->Components()[i]);
        }
    }
}

void Engine::WakeComponent(Component& c) {
    if (constructionDepth_ > 0) {
        // Records the object once for a run of its components. An object listed twice does no
        // harm, since the awoken and enabled flags stop a second call.
        if (constructed_.empty() || constructed_.back().Get() != c.gameObject())
            constructed_.emplace_back(c.gameObject());
        return;
    }
    Ref<Component> alive(&c);
    if (!c.awoken_) {
        c.awoken_ = true;
        Guarded("Awake", [&] { c.Awake(); });
    }
    // Checked afresh because Awake may have destroyed or disabled the component or deactivated its
    // object.
    if (alive && c.enabled_ && !c.onEnableCalled_ && c.gameObject()->activeInHierarchy()) {
        c.onEnableCalled_ = true;
        Guarded("OnEnable", [&] { c.OnEnable(); });
    }
}

void Engine::QueueDestroy(Object* object) {
    if (auto* o = dynamic_cast<GameObject*>(object)) {
        // Stops an object from being queued twice; for components, the Alive test in DestroyNow
        // does this.
        if (o->destroying_) return;
        o->destroying_ = true;
        destroyObjects_.emplace_back(o);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        destroyComponents_.emplace_back(c);
    }
}

void Engine::ProcessDestroys() {
    // Repeats until both lists stay empty, because OnDisable and OnDestroy can queue further
    // destruction.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components)
            if (Component* c = ref.Get()) DestroyNow(c);
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects)
            if (GameObject* o = ref.Get()) DestroyNow(o);
    }
}

void Engine::DestroyNow(Component* c) {
    if (!c || !c->Alive()) return;
    GameObject* owner = c->gameObject();
    routines_.StopOwnedBy(c);
    if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        Guarded("OnDisable", [c] { c->OnDisable(); });
    }
    if (c->awoken_) Guarded("OnDestroy", [c] { c->OnDestroy(); });
    c->MarkDestroyed();
    auto& list = owner->components_;
    // Looked up after the callbacks, which may have changed the list. Erasing frees the component,
    // so `c` must not be used afterwards.
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        list.erase(it);
        ++owner->componentsVersion_;
    }
}

void Engine::DestroyNow(GameObject* object) {
    if (!object || !object->Alive()) return;
    std::vector<Ref<GameObject>> nodes;
    object->VisitSubtree([&](GameObject& o) {
        o.destroying_ = true;
        nodes.emplace_back(&o);
    });
    // The whole subtree gets OnDisable before the first OnDestroy, so an OnDestroy does not meet a
    // component that is still running. The memory is released at the end, after the last callback.
    for (auto& ref : nodes) {
        GameObject* o = ref.Get();
        if (!o) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            routines_.StopOwnedBy(c);
            if (c->onEnableCalled_) {
                c->onEnableCalled_ = false;
                Guarded("OnDisable", [c] { c->OnDisable(); });
            }
        }
    }
    for (auto& ref : nodes) {
        GameObject* o = ref.Get();
        if (!o) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->awoken_ && c->Alive()) Guarded("OnDestroy", [c] { c->OnDestroy(); });
            c->MarkDestroyed();
        }
    }
    for (auto& ref : nodes)
        if (GameObject* o = ref.Get()) o->MarkDestroyed();
    // An object with neither parent nor scene has nothing to be detached from; it is marked
    // destroyed and left to whoever holds it.
    if (!object->parent_ && !object->GetScene()) return;
    std::unique_ptr<GameObject> owned = object->Detach();
    owned.reset();
}

namespace Time {
float deltaTime() {
    return Engine::Get().Time().deltaTime;
}
float unscaledDeltaTime() {
    return Engine::Get().Time().unscaledDeltaTime;
}
double time() {
    return Engine::Get().Time().time;
}
double unscaledTime() {
    return Engine::Get().Time().unscaledTime;
}
double realtimeSinceStartup() {
    // Asks the clock directly, so on the real clock it advances within a frame, while the other
    // times stay as RunFrame set them.
    return Engine::Get().Clock().RealSinceStart();
}
long frameCount() {
    return Engine::Get().Time().frameCount;
}
float timeScale() {
    return Engine::Get().Time().timeScale;
}
void SetTimeScale(float scale) {
    // Takes effect at the next frame, as this frame's delta is already computed. A scale of 0
    // stops game time while unscaled time goes on.
    Engine::Get().Time().timeScale = scale;
}
}  // namespace Time

}  // namespace engine
