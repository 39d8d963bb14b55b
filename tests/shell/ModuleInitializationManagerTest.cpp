/*
 * Runs the start-up sequencer on a manual clock with fake modules and follows it through its flags
 * and the log. A run calls the table loading, then starts the modules one after another, moving on
 * when one reports or has been silent for three seconds, and pads the time to five seconds before
 * it counts as complete. A separate static queue takes actions for the main thread and is drained
 * once a frame. UStartScene waits for a manager's run, if there is one, before it replaces the
 * start scene with the main scene.
 */
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "framework/StringHelper.h"
#include "framework/TKGlobalExceptionHandler.h"
#include "shell/ModuleInitializationManager.h"
#include "shell/UStartScene.h"
#include "tessera/BuildVersion.h"

using namespace engine;

namespace {

// A start-up module that reports after a number of seconds (never when negative).
struct FakeModule : Behaviour, IInitializable {
    double reportAfter = 0;
    bool result = true;
    int starts = 0;
    Routine Initialize(std::function<void(bool)> onComplete) override {
        ++starts;
        // The routine ends without calling back, so the sequencer has only its time-out to go by.
        if (reportAfter < 0) co_return;
        // At 0 there is no wait, and the report comes within the very step that starts the
        // routine.
        if (reportAfter > 0) co_await WaitSeconds(reportAfter);
        onComplete(result);
    }
};
// Same behaviour under a second type name, because load times are kept by type.
struct OtherModule : FakeModule {};
// Lacks IInitializable, so the sequencer has to skip it.
struct NotAModule : Behaviour {};

class Sequencer : public ::testing::Test {
  protected:
    test::Harness h{0.1};
    LogCapture log;

    // The manager does not wake before the scope closes on return, so the log flag and the module
    // list are already set when it does. The run itself is left to the test, which calls
    // InitializationModules or lets the self-start come.
    ModuleInitializationManager* Make(std::vector<Component*> modules = {}) {
        Engine::ConstructionScope scope;
        auto* m = GameObject::Create("Manager")->AddComponent<ModuleInitializationManager>();
        m->flagLog = true;
        for (auto* c : modules) m->modulesToInitialize.emplace_back(c);
        return m;
    }
    template <class T = FakeModule>
    T* Module(const std::string& name, double reportAfter, bool result = true) {
        auto* object = GameObject::Create(name);
        // Created switched off, so that a test can see the sequencer activate it.
        object->SetActive(false);
        auto* module = object->AddComponent<T>();
        module->reportAfter = reportAfter;
        module->result = result;
        return module;
    }
    // Index of the first log line containing `text`, or -1.
    int LineOf(const std::string& text) {
        auto lines = log.Lines();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(Sequencer, EmptyListWaitsTheFullMinimumAndCompletes) {
    auto* m = Make();
    m->InitializationModules();
    EXPECT_FALSE(m->Completed());
    // Looking at 4.9 s and again at 5.1 s leaves a step of slack on both sides of the minimum, so
    // the rounding of summed 0.1 s steps does not decide the result.
    h.StepSeconds(4.9);
    EXPECT_FALSE(m->Completed());
    h.StepSeconds(0.2);
    EXPECT_TRUE(m->Completed());
    EXPECT_TRUE(log.Contains("加载模块过快，需要等待:5"));
    // The heading of the load times is written even when there is no module to list under it.
    EXPECT_EQ(log.Count("各个模块加载时间统计："), 1);
    EXPECT_EQ(log.Count("加载耗时"), 0);
    EXPECT_TRUE(log.Contains("所有模块初始化完成,耗时:"));
}

TEST_F(Sequencer, ReportInFirstStepTakesEffectAtNextDrain) {
    auto* module = Module("Audio", 0);
    auto* m = Make({module});
    m->InitializationModules();
    // The run goes as far as the first module inside the call, so the module has started and
    // reported by now. The report is held until the next step's drain.
    EXPECT_EQ(module->starts, 1);
    EXPECT_TRUE(module->gameObject()->activeSelf()) << "the entry's object is activated";
    EXPECT_TRUE(log.Contains("<color=green>1开始初始化模块:Audio</color>"));
    EXPECT_FALSE(log.Contains("加载成功")) << "never in the same step";
    h.Step();
    EXPECT_TRUE(log.Contains("<color=green>1 Audio加载成功</color>"));
}

TEST_F(Sequencer, ThreeOneSecondModulesThenTwoSecondsOfPadding) {
    auto* a = Module("A", 1.0);
    auto* b = Module("B", 1.0, false);
    auto* c = Module<OtherModule>("C", 1.0);
    auto* m = Make({a, b, c});
    m->InitializationModules();
    // Each module: 1 s, one frame until its report is applied, one frame before the next.
    h.StepSeconds(3.6);
    EXPECT_TRUE(log.Contains("<color=red>2 B加载失败</color>"))
        << "a failure does not stop the run";
    EXPECT_TRUE(log.Contains("3 C加载成功"));
    EXPECT_FALSE(m->Completed());
    // This makes 4.8 s in all, still under the minimum, and the 0.4 s that follow bring it to 5.2
    // s.
    h.StepSeconds(1.2);
    EXPECT_FALSE(m->Completed());
    h.StepSeconds(0.4);
    EXPECT_TRUE(m->Completed());
    int wait = LineOf("加载模块过快，需要等待:");
    ASSERT_GE(wait, 0);
    // The line begins with the label, so cutting off the label's size in bytes leaves the number
    // in front, and stof stops at whatever follows it.
    float waited =
        std::stof(log.Lines()[wait].substr(std::string("加载模块过快，需要等待:").size()));
    EXPECT_NEAR(waited, 1.5, 0.25);  // 5 s less the three modules
    // Two modules of one type share one entry, holding the later time.
    ASSERT_EQ(m->moduleLoadTimes.size(), 2u);
    // Entries stand in the order in which their types first ran: A and B share the first, and C
    // has the second.
    EXPECT_EQ(m->moduleLoadTimes[0].first, "FakeModule");
    EXPECT_EQ(m->moduleLoadTimes[1].first, "OtherModule");
    EXPECT_TRUE(log.Contains("模块 FakeModule 加载耗时: 1."));
}

TEST_F(Sequencer, SilentModuleTimesOutAfterThreeSecondsAndNextStartsNextFrame) {
    auto* silent = Module("Silent", -1);
    auto* next = Module("Next", 0);
    auto* skipped = GameObject::Create("Plain")->AddComponent<NotAModule>();
    auto* m = Make({skipped, silent, next});
    m->InitializationModules();
    EXPECT_TRUE(log.Contains("Plain 没有实现 IInitializable 接口！"));
    EXPECT_TRUE(log.Contains("2开始初始化模块:Silent")) << "skipped entries count";
    h.StepSeconds(2.95);
    EXPECT_FALSE(log.Contains("超时"));
    const char* timeoutLine = "<color=yellow>2 Silent某模块初始化超时！3</color>";
    // Stepping until the line appears stops in the very frame of the time-out, which the next
    // check depends on.
    ASSERT_TRUE(h.StepUntil([&] { return LineOf(timeoutLine) >= 0; }, 5));
    EXPECT_EQ(next->starts, 0) << "not in the frame of the time-out";
    h.Step();
    EXPECT_EQ(next->starts, 1);
    EXPECT_GT(LineOf("3开始初始化模块:Next"), LineOf(timeoutLine));
}

TEST_F(Sequencer, DoubleStartRunsOnceAndSelfStartAfterTwoSeconds) {
    int loads = 0;
    auto* module = Module("Once", 0);
    auto* m = Make({module});
    m->tableLoading = [&] { ++loads; };
    h.Step();  // Start schedules the self-start
    // The delay counts from Start, which ran in the step before, so 1.85 s is still short of it
    // and 0.2 s more is past it.
    h.StepSeconds(1.85);
    EXPECT_FALSE(m->Initialized());
    h.StepSeconds(0.2);
    EXPECT_TRUE(m->Initialized()) << "self-start 2.0 s after activation";
    // The self-start has already begun the run, so this call must change nothing. The 6 s that
    // follow are long enough for a second run to show in the counts.
    m->InitializationModules();
    h.StepSeconds(6);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(module->starts, 1);
    EXPECT_TRUE(m->Completed());
}

TEST_F(Sequencer, PaddingIsMeasuredFromAfterTheTableLoading) {
    auto* m = Make();
    // The table loading takes 4 s of real time; it must not count towards the 5 s.
    m->tableLoading = [&] {
        // One large delta is taken from the clock directly, which moves time on without running a
        // frame, and then the usual step is restored. If the padding were measured from before the
        // loading, the run would be complete well before the check at 4.9 s.
        h.clock().SetDelta(4.0);
        h.clock().NextFrameDelta();
        h.clock().SetDelta(0.1);
    };
    m->InitializationModules();
    h.StepSeconds(4.9);
    EXPECT_FALSE(m->Completed());
    h.StepSeconds(0.2);
    EXPECT_TRUE(m->Completed());
}

TEST_F(Sequencer, ErrorInTableLoadingIsReportedAndRunGoesOn) {
    // Has to exist before the run starts, since the table loading throws inside the call below and
    // this handler writes the report.
    GameObject::Create("Handler")->AddComponent<TKGlobalExceptionHandler>();
    auto* m = Make();
    m->tableLoading = [] { throw std::runtime_error("tables broken"); };
    m->InitializationModules();
    EXPECT_TRUE(log.Contains("🔥捕获到未处理异常：tables broken\n"));
    h.StepSeconds(5.1);
    EXPECT_TRUE(m->Completed());
}

TEST_F(Sequencer, WaitUntilInitializedBeforeSequencerExists) {
    // A plain behaviour hosts the routine, as there is no manager yet. The wait picks up a manager
    // created later, but goes on until that manager's run is complete.
    auto* host = GameObject::Create("host")->AddComponent<Behaviour>();
    auto wait = host->StartRoutine(ModuleInitializationManager::WaitUntilInitialized());
    h.Step(3);
    EXPECT_FALSE(wait.IsDone());
    auto* m = Make();
    h.Step(3);
    EXPECT_FALSE(wait.IsDone()) << "the run has not started";
    m->InitializationModules();
    h.StepSeconds(5.2);
    EXPECT_TRUE(wait.IsDone());
}

TEST_F(Sequencer, SecondSequencerDestroysItselfAndFirstStays) {
    auto* first = Make();
    // The second manager destroys itself, so it is held in a Ref, which reads as false once the
    // object is gone. A plain pointer would dangle after the step.
    Ref<ModuleInitializationManager> second(Make());
    EXPECT_TRUE(log.Contains("ModuleInitializationManager destroyed"));
    h.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(ModuleInitializationManager::Instance.Get(), first);
    // Being in the persistent scene is what keeps the manager alive when the scene it was made in
    // is unloaded.
    EXPECT_EQ(first->gameObject()->GetScene(), &h.engine().Scenes().Persistent());
}

TEST_F(Sequencer, MainThreadQueueRunsQueuedActionsAndSurvivesThrows) {
    std::vector<int> ran;
    // This queue is static and accepts actions without a manager, so 1 waits there for the first
    // drain. The call after it needs an instance and drops its action, so 99 does not turn up
    // below.
    ModuleInitializationManager::EnqueueMainThread(
        [&] { ran.push_back(1); });  // before any sequencer
    ModuleInitializationManager::StaticEnqueueMainThread([&] { ran.push_back(99); });
    EXPECT_TRUE(log.Contains("ModuleInitializationManager.Instance  is null"));
    Make();
    // The null action and the throwing one stand ahead of the others, so 2 and 4 run only if the
    // drain gets past both.
    ModuleInitializationManager::EnqueueMainThread(nullptr);
    ModuleInitializationManager::EnqueueMainThread([] { throw std::runtime_error("bad"); });
    ModuleInitializationManager::StaticEnqueueMainThread([&] {
        ran.push_back(2);
        // Queued while a drain is under way. The drain handles what was waiting when it began, so
        // 3 is left for the next frame.
        ModuleInitializationManager::EnqueueMainThread([&] { ran.push_back(3); });
    });
    std::thread worker(
        [&] { ModuleInitializationManager::EnqueueMainThread([&] { ran.push_back(4); }); });
    // Joining before the step makes sure that 4 is in the queue, behind 2, when the drain begins.
    worker.join();
    h.Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 4})) << "3 was queued by a running action";
    EXPECT_TRUE(log.Contains("<color=red>主线程执行回调异常: bad</color>"));
    h.Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 4, 3}));
}

// An action that queues itself again runs once a frame instead of holding the frame.
TEST_F(Sequencer, AnActionThatRequeuesItselfRunsOnceAFrame) {
    Make();
    int runs = 0;
    // The lambda refers to itself and to the counter by reference, so no copy may stay queued once
    // the test returns.
    std::function<void()> again = [&] {
        // Bounded, so that a drain that never ends shows as a count, not a hang.
        if (++runs < 1000) ModuleInitializationManager::EnqueueMainThread(again);
    };
    ModuleInitializationManager::EnqueueMainThread(again);
    h.Step();
    EXPECT_EQ(runs, 1);
    h.Step(3);
    EXPECT_EQ(runs, 4);
    runs = 1000;  // the queue outlives the test: let the last one end it
    h.Step();
}

TEST_F(Sequencer, BootLoadsMainSceneOnTopAndUnloadsBootScene) {
    auto& scenes = h.engine().Scenes();
    // The manager is created before UStartScene, which therefore finds an instance to wait for.
    scenes.Register(0, "StartScene", [](Scene&) {
        auto* m = GameObject::Create("ModuleInitializationManager")
                      ->AddComponent<ModuleInitializationManager>();
        m->flagLog = true;
        GameObject::Create("UStartScene")->AddComponent<UStartScene>();
    });
    scenes.Register(1, "MainScene", [](Scene&) { GameObject::Create("UIRoot"); });
    scenes.LoadScene(0);
    // The self-start after 2 s and the 5 s minimum would end at about 7 s. The main scene is there
    // by 5.5 s, so the boot itself starts the run.
    h.StepSeconds(4.5);
    EXPECT_EQ(scenes.GetSceneByBuildIndex(1), nullptr) << "waits for the sequencer";
    h.StepSeconds(1.0);
    EXPECT_NE(scenes.GetSceneByBuildIndex(1), nullptr);
    EXPECT_EQ(scenes.GetSceneByBuildIndex(0), nullptr);
    EXPECT_TRUE(log.Contains("第一个场景卸载完成"));
    EXPECT_TRUE(ModuleInitializationManager::Instance) << "the sequencer survives the unload";
    EXPECT_LT(LineOf("所有模块加载完成，开始执行其他操作..."), LineOf("第一个场景卸载完成"));
}

TEST_F(Sequencer, BootWithoutSequencerLoadsMainSceneAtOnce) {
    auto& scenes = h.engine().Scenes();
    scenes.Register(0, "StartScene",
                    [](Scene&) { GameObject::Create("Boot")->AddComponent<UStartScene>(); });
    scenes.Register(1, "MainScene", [](Scene&) {});
    scenes.LoadScene(0);
    // With no manager to wait for, two steps are enough for the load.
    h.Step(2);
    EXPECT_NE(scenes.GetSceneByBuildIndex(1), nullptr);
    EXPECT_FALSE(log.Contains("waiting for manager"));
}

}  // namespace

namespace {
// A module that never reports and keeps stepping, as a slow module may after its time-out.
struct Endless : Behaviour, IInitializable {
    // The counter belongs to the test, so it can still be read after the module is destroyed.
    int* steps;
    explicit Endless(int* s) : steps(s) {}
    Routine Initialize(std::function<void(bool)>) override {
        // The loop has no exit of its own, so it stops only when the routine is no longer resumed.
        for (;;) {
            ++*steps;
            co_await NextFrame();
        }
    }
};
}  // namespace

TEST_F(Sequencer, ModuleRoutineStopsWhenTheModuleGoes) {
    int steps = 0;
    auto* object = GameObject::Create("Endless");
    auto* module = object->AddComponent<Endless>(&steps);
    auto* m = Make({module});
    m->InitializationModules();
    h.Step(3);
    EXPECT_GT(steps, 0);
    Destroy(object);
    h.Step();
    // The step before lets the destruction take effect, so the five steps after this must add
    // nothing to the count.
    int before = steps;
    h.Step(5);
    EXPECT_EQ(steps, before) << "the routine no longer steps a destroyed module";
}

TEST_F(Sequencer, BootKeepsItsSceneWhenTheMainSceneIsMissing) {
    auto& scenes = h.engine().Scenes();
    scenes.Register(0, "StartScene",
                    [](Scene&) { GameObject::Create("Boot")->AddComponent<UStartScene>(); });
    scenes.LoadScene(0);
    h.Step(3);
    // Index 1 is not registered, so the load fails. The start scene is given up only for a loaded
    // main scene, and stays here.
    EXPECT_NE(scenes.GetSceneByBuildIndex(0), nullptr);
    EXPECT_TRUE(log.Contains("is not registered"));
}

TEST(LoadManager, StartGivesTheGameDataTheBuildsVersion) {
    test::Harness h;
    DataManager::AppVersion.clear();
    // The flag is static and may be left set by an earlier test, in which case Init would do
    // nothing and the version would stay empty.
    LoadManager::flaginit = false;
    LoadManager::Init();
    EXPECT_TRUE(LoadManager::flaginit);
    EXPECT_EQ(DataManager::AppVersion, TESSERA_VERSION);
    EXPECT_TRUE(Torvesk::StringHelper::TryParseFloat(DataManager::AppVersion))
        << "the update check reads it as a number";
}
