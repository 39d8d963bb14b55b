#include "shell/ModuleInitializationManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log/Guard.h"
#include "engine/log/Log.h"
#include "framework/IInitializable.h"
#include "framework/MainThreadQueue.h"
#include "framework/TKAssetBundleManager.h"

namespace ModuleInitializationManagerSpace {
namespace {

std::string Seconds(double value) {
    return fmt::format("{}", static_cast<float>(value));
}

}  // namespace

void ModuleInitializationManager::Awake() {
    if (!Instance) {
        Instance = this;
        sAlive.store(true, std::memory_order_release);
        engine::DontDestroyOnLoad(gameObject());
        Log("ModuleInitializationManager initialized");
    } else if (Instance.Get() != this) {
        engine::Destroy(gameObject());
        Log("ModuleInitializationManager destroyed");
    }
}

void ModuleInitializationManager::Start() {
    // Starts itself when nothing else does; a run already started makes this a no-op.
    Invoke([this] { InitializationModules(); }, 2.0);
}

void ModuleInitializationManager::Update() {
    DrainQueue();
}

void ModuleInitializationManager::OnDestroy() {
    if (Instance.Get() == this) sAlive.store(false, std::memory_order_release);
}

void ModuleInitializationManager::DrainQueue() {
    // What is queued now; actions queued while these run (one re-queuing itself included)
    // wait for the next frame, so a drain always ends.
    std::deque<std::function<void()>> actions = MainThreadQueue::TakeAll();
    for (auto& action : actions) {
        if (!action) continue;
        try {
            action();
        } catch (const std::exception& e) {
            Log(std::string("<color=red>主线程执行回调异常: ") + e.what() + "</color>");
            // The sequencer's own line is behind its log switch; the report never is.
            engine::ReportCurrentException("main-thread action");
        } catch (...) {
            Log("<color=red>主线程执行回调异常: unknown exception</color>");
            engine::ReportCurrentException("main-thread action");
        }
    }
}

void ModuleInitializationManager::EnqueueMainThread(std::function<void()> action) {
    MainThreadQueue::Enqueue(std::move(action));
}

void ModuleInitializationManager::StaticEnqueueMainThread(std::function<void()> action) {
    if (!sAlive.load(std::memory_order_acquire)) {
        engine::Log::Error("ModuleInitializationManager.Instance  is null");
        return;
    }
    EnqueueMainThread(std::move(action));
}

void ModuleInitializationManager::Log(const std::string& message) const {
    if (flagLog) engine::Log::Info(message);
}

void ModuleInitializationManager::PrintModuleLoadTimes() const {
    Log("各个模块加载时间统计：");
    for (auto& [name, seconds] : moduleLoadTimes)
        Log(fmt::format("模块 {0} 加载耗时: {1:.2f} 秒", name, seconds));
}

void ModuleInitializationManager::InitializationModules() {
    if (_initialized) return;
    _initialized = true;
    _initializationTcs.emplace();
    // An error in the table loading must not keep the player on the logo screen: it is
    // reported and the module run goes on.
    try {
        if (tableLoading) tableLoading();
    } catch (...) {
        engine::ReportCurrentException("LoadManager.Init");
    }
    StartRoutine(InitializeModulesRoutine());
}

engine::Routine ModuleInitializationManager::InitializeModulesRoutine() {
    TKAssetBundleManager::UnloadAllBundles();
    double overallStart = engine::Time::realtimeSinceStartup();
    int moduleNumber = 1;
    // Entries are read by index: a module may change the list while it starts.
    for (size_t i = 0; i < modulesToInitialize.size(); ++i) {
        engine::Component* entry = modulesToInitialize[i].Get();
        if (!entry) {
            ++moduleNumber;
            continue;
        }
        entry->gameObject()->SetActive(true);
        std::string name = entry->gameObject()->name();
        auto* module = dynamic_cast<IInitializable*>(entry);
        if (!module) {
            Log(name + " 没有实现 IInitializable 接口！");
            ++moduleNumber;
            continue;
        }
        Log(fmt::format("<color=green>{}开始初始化模块:{}</color>", moduleNumber, name));
        double moduleStart = engine::Time::realtimeSinceStartup();
        std::string typeName = entry->TypeName();
        co_await InitializeWithTimeout(moduleNumber, name, module, entry, initializationTimeout);
        float seconds = static_cast<float>(engine::Time::realtimeSinceStartup() - moduleStart);
        auto it = std::find_if(moduleLoadTimes.begin(), moduleLoadTimes.end(),
                               [&](auto& entry) { return entry.first == typeName; });
        if (it != moduleLoadTimes.end())
            it->second = seconds;
        else
            moduleLoadTimes.emplace_back(typeName, seconds);
        ++moduleNumber;
        // The next module starts on the frame after this one ended.
        if (i + 1 < modulesToInitialize.size()) co_await engine::NextFrame();
    }
    double elapsed = engine::Time::realtimeSinceStartup() - overallStart;
    if (minimumLoadTime > elapsed) {
        double wait = minimumLoadTime - elapsed;
        co_await engine::WaitSeconds(wait);
        Log("加载模块过快，需要等待:" + Seconds(wait));
    }
    PrintModuleLoadTimes();
    Log("所有模块初始化完成,耗时:" + Seconds(engine::Time::realtimeSinceStartup() - overallStart));
    _initializationTcs->Set(true);
}

engine::Routine ModuleInitializationManager::InitializeWithTimeout(int moduleNumber,
                                                                   std::string name,
                                                                   IInitializable* module,
                                                                   engine::Component* component,
                                                                   float timeout) {
    // The report is applied by a queued action, on the main thread, at the next draining;
    // a late report after a time-out changes nothing that is still read.
    auto report = std::make_shared<Report>();
    auto onComplete = [report](bool success) {
        EnqueueMainThread([report, success] {
            report->done = true;
            report->success = success;
        });
    };
    // The module's routine runs on the sequencer, and may outlive its time limit; it must also
    // stop when the module itself goes (its scene unloaded, say).
    engine::Ref<ModuleInitializationManager> self(this);
    engine::Ref<engine::Component> moduleRef(component);
    engine::Engine::Get().Routines().Start(module->Initialize(onComplete), this, [self, moduleRef] {
        return self && self->gameObject()->activeInHierarchy() && moduleRef;
    });
    float timer = 0;
    for (;;) {
        if (report->done) {
            if (report->success)
                Log(fmt::format("<color=green>{} {}加载成功</color>", moduleNumber, name));
            else
                Log(fmt::format("<color=red>{} {}加载失败</color>", moduleNumber, name));
            co_return;
        }
        if (timer < timeout) {
            timer += engine::Time::deltaTime();
            co_await engine::NextFrame();
            continue;
        }
        Log(fmt::format("<color=yellow>{} {}某模块初始化超时！{}</color>", moduleNumber, name,
                        timeout));
        co_return;
    }
}

engine::WaitAwaiter ModuleInitializationManager::WaitForInitializationAsync() {
    engine::Ref<ModuleInitializationManager> self(this);
    auto w = engine::WaitUntil([self] { return self && self->Completed(); });
    w.checkNow = true;
    return w;
}

engine::Routine ModuleInitializationManager::WaitUntilInitialized() {
    for (;;) {
        if (Instance && Instance->Completed()) co_return;
        co_await engine::NextFrame();
    }
}

}  // namespace ModuleInitializationManagerSpace
