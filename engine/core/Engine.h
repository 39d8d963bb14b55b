#pragma once
// The engine: scenes, clocks, routines, delayed calls, stored settings and the frame loop.
//
// One frame, always in this order:
//   1. input: poll and dispatch pointer events            (hooks of FrameStage::Input)
//   2. updates: Start for new components, then Update
//   3. routines resume
//   4. tweens and delayed calls                            (hooks of FrameStage::Animation)
//   5. late updates, then routines waiting for the end of the frame
//   6. UI layout and graphic rebuild                       (hooks of FrameStage::Layout)
//   7. render                                              (hooks of FrameStage::Render)
//   8. deferred destroys, scene loads and unloads (single-mode loads asked for during the
//      frame included), then stored settings made durable
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clocks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"

namespace engine {

enum class FrameStage { Input, Animation, Layout, Render, EndOfFrame };

struct EngineOptions {
    Paths paths = Paths::Defaults();
    // Null: the real clock. Tests and headless runs pass a ManualClock.
    std::unique_ptr<FrameClock> frameClock;
    // Null: the system wall clock.
    std::shared_ptr<WallClock> wallClock;
};

struct TimeState {
    double time = 0;  // game time, scaled
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    long frameCount = 0;
};

class Engine {
  public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; one at a time.
    static Engine* Current();
    static Engine& Get();

    SceneManager& Scenes() { return scenes_; }
    RoutineScheduler& Routines() { return routines_; }
    DelayedCalls& Delayed() { return delayed_; }
    Settings& Prefs() { return *settings_; }
    const Paths& GetPaths() const { return paths_; }
    TimeState& Time() { return time_; }
    FrameClock& Clock() { return *frameClock_; }
    WallClock& Wall() { return *wallClock_; }
    void SetWallClock(std::shared_ptr<WallClock> clock) { wallClock_ = std::move(clock); }

    // A routine that belongs to no object, like an asynchronous task: it goes on across
    // scene changes until it ends or is stopped.
    RoutineHandle StartTask(Routine routine) {
        return routines_.Start(std::move(routine), nullptr, {});
    }

    void RunFrame();
    // Whether a frame is running (the caller is inside a callback of one).
    bool InFrame() const { return inFrame_; }
    // Runs frames until Quit, or until `maxFrames` have run. With `targetFrameRate` > 0 and
    // a real clock, it sleeps to hold that rate.
    void Run(std::optional<long> maxFrames = std::nullopt);
    void Quit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }
    int targetFrameRate = -1;

    int AddFrameHook(FrameStage stage, std::function<void()> hook);
    void RemoveFrameHook(int id);

    // The application going to the background and back (pause), and losing and regaining
    // input focus. Each call is logged ("Application pause: true") and delivered at once, in
    // scene order, to every awake component that is active and enabled (disabled and inactive
    // ones miss it). The window calls them from FrameStage::Input, once per change: minimised
    // or hidden pauses, restored or shown again resumes, and focus follows the keyboard focus.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocus(bool focused);

    // Objects and components created while a scope is open get their Awake and OnEnable
    // when the outermost scope closes, so a builder can add every component first.
    class ConstructionScope {
      public:
        ConstructionScope();
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
    };

    // Per-engine services (tween manager, event system, ...), created on first use and
    // destroyed with the engine, after its scenes.
    template <class T>
    T& Service();
    template <class T>
    T* FindService() const;

    // Called by GameObject and Component.
    void QueueDestroy(Object* object);
    void DestroyNow(GameObject* object);
    void DestroyNow(Component* component);
    void WakeComponent(Component& component);
    bool Constructing() const { return constructionDepth_ > 0; }

  private:
    struct Hook {
        int id;
        FrameStage stage;
        std::function<void()> fn;
    };
    void RunHooks(FrameStage stage);
    std::vector<Ref<Component>> CollectComponents();
    void FlushConstruction();
    void ProcessDestroys();

    Paths paths_;
    std::unique_ptr<FrameClock> frameClock_;
    std::shared_ptr<WallClock> wallClock_;
    std::unique_ptr<Settings> settings_;
    TimeState time_;
    SceneManager scenes_;
    RoutineScheduler routines_;
    DelayedCalls delayed_;
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    bool quit_ = false;
    bool inFrame_ = false;
    int constructionDepth_ = 0;
    std::vector<Ref<GameObject>> constructed_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
    Engine* previous_ = nullptr;
};

template <class T>
T& Engine::Service() {
    if (auto* found = FindService<T>()) return *found;
    auto created = std::make_shared<T>(*this);
    services_.emplace_back(std::type_index(typeid(T)), created);
    return *created;
}

template <class T>
T* Engine::FindService() const {
    for (auto& [type, ptr] : services_)
        if (type == std::type_index(typeid(T))) return static_cast<T*>(ptr.get());
    return nullptr;
}

// Static views of the running engine's clocks, for game code.
namespace Time {
float deltaTime();
float unscaledDeltaTime();
double time();
double unscaledTime();
double realtimeSinceStartup();
long frameCount();
float timeScale();
void SetTimeScale(float scale);
}  // namespace Time

}  // namespace engine
