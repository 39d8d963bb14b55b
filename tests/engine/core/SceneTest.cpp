#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCount.h"
#include "engine/log/Log.h"
#include "engine/testing/Harness.h"

using namespace engine;

TEST(Scenes, AdditiveLoadAsyncUnloadAndSurvivors) {
    test::Harness h;
    auto& scenes = h.engine().Scenes();
    scenes.Register(0, "Boot", [](Scene&) {
        GameObject::Create("keeper");
        GameObject::Create("boot-only");
    });
    scenes.Register(1, "MainScene", [](Scene&) { GameObject::Create("main"); });
    Scene* boot = scenes.LoadScene(0);
    ASSERT_NE(boot, nullptr);
    Ref<GameObject> keeper(boot->Find("keeper")), bootOnly(boot->Find("boot-only"));
    DontDestroyOnLoad(keeper.Get());

    auto load = scenes.LoadSceneAsync(1, LoadSceneMode::Additive);
    ASSERT_TRUE(load);
    EXPECT_FALSE(load->isDone);
    h.Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(scenes.LoadedScenes().size(), 2u);
    EXPECT_NE(scenes.GetSceneByName("MainScene")->Find("main"), nullptr);

    auto unload = scenes.UnloadSceneAsync(0);
    ASSERT_TRUE(unload);
    h.Step();
    EXPECT_TRUE(unload->isDone);
    EXPECT_FALSE(bootOnly);
    EXPECT_TRUE(keeper) << "marked to survive scene changes";
    EXPECT_EQ(scenes.GetSceneByBuildIndex(0), nullptr);
    EXPECT_EQ(scenes.UnloadSceneAsync(0), nullptr) << "not loaded any more";

    scenes.LoadScene("MainScene", LoadSceneMode::Single);
    EXPECT_EQ(scenes.LoadedScenes().size(), 1u);
    EXPECT_TRUE(keeper);
}

namespace {
// Writes what happens to it into a shared list.
struct Recorder : Behaviour {
    std::vector<std::string>* events;
    explicit Recorder(std::vector<std::string>* e) : events(e) {}
    void Awake() override { events->push_back("awake"); }
    void OnEnable() override { events->push_back("enable"); }
    void Start() override { events->push_back("start"); }
};
}  // namespace

// The loaded notice comes once the builder has run and its objects are awake and enabled,
// before they start; the unloaded one once the scene's objects are gone.
TEST(Scenes, LoadedAndUnloadedNoticesFollowTheBuilder) {
    test::Harness h;
    auto& scenes = h.engine().Scenes();
    std::vector<std::string> events;
    scenes.Register(0, "Boot", [&events](Scene&) {
        GameObject::Create("boot")->AddComponent<Recorder>(&events);
        events.push_back("built");
    });
    scenes.Register(2, "Showcase", [](Scene&) { GameObject::Create("tree"); });
    int loadedId = scenes.AddLoadedListener([&](Scene& scene, LoadSceneMode mode) {
        events.push_back("loaded " + scene.name() +
                         (mode == LoadSceneMode::Additive ? " additive" : " single"));
    });
    scenes.AddUnloadedListener([&](Scene& scene) {
        events.push_back("unloaded " + scene.name() + (scene.isLoaded() ? " (still loaded)" : ""));
        EXPECT_EQ(scene.RootCount(), 0);
    });
    // A listener that leaves after its first notice, as a one-off wait for a scene does.
    int once = 0;
    int onceId = 0;
    onceId = scenes.AddLoadedListener([&](Scene&, LoadSceneMode) {
        ++once;
        scenes.RemoveLoadedListener(onceId);
    });

    scenes.LoadScene(0);
    h.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"built", "awake", "enable", "loaded Boot single",
                                                "start"}));
    EXPECT_EQ(once, 1);

    events.clear();
    auto load = scenes.LoadSceneAsync(2);
    scenes.AddLoadedListener([&](Scene&, LoadSceneMode) {
        EXPECT_FALSE(load->isDone) << "the operation is done after the notice";
    });
    h.Step();
    ASSERT_TRUE(load->isDone);
    EXPECT_FALSE(load->failed);
    EXPECT_EQ(scenes.ActiveScene(), scenes.GetSceneByBuildIndex(0)) << "additive leaves it";
    scenes.RemoveLoadedListener(loadedId);
    scenes.UnloadSceneAsync(2);
    h.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded Showcase additive", "unloaded Showcase"}));
    EXPECT_EQ(once, 1);
}

// A load that cannot happen ends failed with a log line, and nothing of it stays: a builder
// that throws half-way leaves the loaded scenes, the active scene and its objects as they
// were, wakes nothing it made and sends no notice.
TEST(Scenes, AnUnregisteredOrThrowingSceneEndsFailed) {
    struct Case {
        const char* name;
        std::function<AsyncOperationPtr(SceneManager&)> load;
        const char* logged;
    };
    const Case cases[] = {
        {"unregistered index", [](SceneManager& s) { return s.LoadSceneAsync(7); },
         "Scene with build index 7 is not registered"},
        {"unregistered name", [](SceneManager& s) { return s.LoadSceneAsync("Nowhere"); },
         "Scene 'Nowhere' is not registered"},
        {"throwing, additive", [](SceneManager& s) { return s.LoadSceneAsync(3); },
         "Scene 'Broken' failed to build"},
        {"throwing, single",
         [](SceneManager& s) { return s.LoadSceneAsync(3, LoadSceneMode::Single); },
         "Scene 'Broken' failed to build"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Harness h;
        auto& scenes = h.engine().Scenes();
        std::vector<std::string> events;
        scenes.Register(1, "MainScene", [](Scene&) { GameObject::Create("main"); });
        scenes.Register(3, "Broken", [&events](Scene&) {
            GameObject::Create("half")->AddComponent<Recorder>(&events);
            throw std::runtime_error("the builder broke");
        });
        Scene* main = scenes.LoadScene(1);
        int notices = 0;
        scenes.AddLoadedListener([&](Scene&, LoadSceneMode) { ++notices; });
        LogCapture log;
        Log::SetEcho(false);
        auto op = c.load(scenes);
        ASSERT_TRUE(op);
        h.Step();
        EXPECT_TRUE(op->isDone);
        EXPECT_TRUE(op->failed);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(scenes.LoadedScenes(), std::vector<Scene*>{main});
        EXPECT_EQ(scenes.ActiveScene(), main);
        EXPECT_NE(main->Find("main"), nullptr);
        EXPECT_EQ(notices, 0);
        EXPECT_TRUE(events.empty()) << "woke what a failed builder made";
    }
    test::Harness h;
    h.engine().Scenes().Register(3, "Broken", [](Scene&) { throw std::runtime_error("no"); });
    LogCapture log;
    Log::SetEcho(false);
    EXPECT_EQ(h.engine().Scenes().LoadScene(3), nullptr) << "a synchronous load says so too";
}

// DestroyImmediate takes the object out of its parent at once, so a look-up by name in the
// same frame finds only the child built in its place (a plain Destroy lasts the frame).
TEST(Scenes, ALookUpAfterDestroyImmediateFindsOnlyTheRebuiltChild) {
    test::Harness h;
    auto* parent = GameObject::Create("parent");
    Ref<GameObject> old(GameObject::Create("child", parent));
    DestroyImmediate(old.Get());
    auto* rebuilt = GameObject::Create("child", parent);
    EXPECT_FALSE(old);
    EXPECT_EQ(parent->ChildCount(), 1);
    EXPECT_EQ(parent->Find("child"), rebuilt);
    EXPECT_EQ(h.engine().Scenes().ActiveScene()->Find("parent/child"), rebuilt);

    Destroy(rebuilt);
    auto* next = GameObject::Create("child", parent);
    EXPECT_EQ(parent->Find("child"), rebuilt) << "a deferred destroy is still found this frame";
    h.Step();
    EXPECT_EQ(parent->Find("child"), next);
}

namespace {
// Moves its object to the scene root as it is disabled.
struct Runaway : Behaviour {
    void OnDisable() override { gameObject()->SetParent(nullptr); }
};
// Makes another of itself as it is destroyed, a bounded number of times.
struct Spawner : Behaviour {
    int* made;
    explicit Spawner(int* m) : made(m) {}
    void OnDestroy() override {
        if (++*made < 100) GameObject::Create("again")->AddComponent<Spawner>(made);
    }
};
}  // namespace

TEST(Scenes, AnObjectBeingDestroyedStaysInItsSubtree) {
    test::Harness h;
    auto& scenes = h.engine().Scenes();
    scenes.Register(0, "Boot", [](Scene&) {
        auto* parent = GameObject::Create("parent");
        GameObject::Create("child", parent)->AddComponent<Runaway>();
    });
    scenes.Register(1, "MainScene", [](Scene&) {});
    Scene* boot = scenes.LoadScene(0);
    Ref<GameObject> child(boot->Find("parent/child"));
    LogCapture log;
    Log::SetEcho(false);
    Destroy(boot->Find("parent"));
    h.Step();
    EXPECT_FALSE(child);
    EXPECT_TRUE(log.Contains("SetParent: 'child' is being destroyed and stays where it is"));
    ASSERT_EQ(boot->RootCount(), 0) << "no dead root left behind";
    scenes.LoadScene(1);
    EXPECT_EQ(scenes.GetSceneByBuildIndex(0), nullptr);
}

TEST(Scenes, UnloadEndsWhenDyingObjectsKeepMakingNewOnes) {
    test::Harness h;
    auto& scenes = h.engine().Scenes();
    int made = 0;
    scenes.Register(0, "Boot", [&made](Scene&) {
        GameObject::Create("spawner")->AddComponent<Spawner>(&made);
    });
    scenes.Register(1, "MainScene", [](Scene&) {});
    scenes.LoadScene(0);
    scenes.LoadScene(1, LoadSceneMode::Additive);
    LogCapture log;
    Log::SetEcho(false);
    scenes.UnloadSceneAsync(0);
    h.Step();
    EXPECT_EQ(scenes.GetSceneByBuildIndex(0), nullptr);
    EXPECT_LT(made, 100) << "the unload gave up on the endless objects";
    EXPECT_TRUE(log.Contains("Scene 'Boot': 1 objects made while it unloaded are dropped"));
}

// A pending load keeps the registration it was asked for while scenes are registered (and
// re-registered) before it runs, and a scene builder may register scenes as it runs.
TEST(Scenes, PendingLoadsAndRunningBuildersSurviveNewRegistrations) {
    test::Harness h;
    auto& scenes = h.engine().Scenes();
    int built = 0;
    scenes.Register(1, "MainScene", [&built, &scenes](Scene&) {
        for (int i = 10; i < 40; ++i) scenes.Register(i, "Extra" + std::to_string(i), {});
        ++built;  // a capture of the running builder, read after the list grew
        GameObject::Create("main");
    });
    scenes.Register(2, "Showcase", [](Scene&) { GameObject::Create("showcase"); });
    auto load = scenes.LoadSceneAsync(1);
    ASSERT_TRUE(load);
    scenes.Register(1, "MainScene", [](Scene&) { GameObject::Create("replaced"); });
    h.Step();
    ASSERT_TRUE(load->isDone);
    Scene* main = scenes.GetSceneByBuildIndex(1);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(scenes.GetSceneByBuildIndex(2), nullptr);
    EXPECT_NE(main->Find("main"), nullptr) << "the registration the load was asked for";
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(scenes.IsRegistered(39));
}

namespace {
// Switches to the main scene from a delayed call, as the start scene does.
struct SceneSwitcher : Behaviour {
    bool aliveAfterCall = false, loadedAtCall = true;
    Scene* returned = nullptr;
    void Start() override {
        Invoke(
            [this] {
                Ref<SceneSwitcher> self(this);
                Scene* scene = Engine::Get().Scenes().LoadScene("MainScene");
                if (!self) return;  // destroyed under its own call
                aliveAfterCall = gameObject()->name() == "switcher";
                returned = scene;
                loadedAtCall = scene && scene->isLoaded();
            },
            0.1);
    }
};
}  // namespace

TEST(Scenes, SingleLoadDuringAFrameSwitchesAtItsEnd) {
    test::Harness h(0.1);
    auto& scenes = h.engine().Scenes();
    scenes.Register(0, "Boot",
                    [](Scene&) { GameObject::Create("switcher")->AddComponent<SceneSwitcher>(); });
    scenes.Register(1, "MainScene", [](Scene&) { GameObject::Create("main"); });
    Scene* boot = scenes.LoadScene(0);
    ASSERT_EQ(scenes.LoadedScenes().size(), 1u) << "outside a frame it loads at once";
    Ref<SceneSwitcher> switcher(boot->Find("switcher")->GetComponent<SceneSwitcher>());
    bool alive = false, loaded = true;
    Scene* returned = nullptr;
    h.engine().AddFrameHook(FrameStage::Render, [&] {
        if (auto* s = switcher.Get(); s && s->returned) {
            alive = s->aliveAfterCall;
            loaded = s->loadedAtCall;
            returned = s->returned;
            EXPECT_EQ(scenes.GetSceneByBuildIndex(0), boot) << "the old scene lasts the frame";
        }
    });
    h.Step(3);
    EXPECT_TRUE(alive) << "the caller outlives its call";
    EXPECT_FALSE(loaded) << "built at the end of the frame";
    ASSERT_NE(returned, nullptr);
    EXPECT_FALSE(switcher);
    EXPECT_EQ(scenes.LoadedScenes(), std::vector<Scene*>{returned});
    EXPECT_EQ(scenes.ActiveScene(), returned);
    EXPECT_TRUE(returned->isLoaded());
    EXPECT_NE(returned->Find("main"), nullptr);
}

// The count a benchmark reads to see that a warm pool makes nothing: objects and components
// made, however briefly they lived.
TEST(Scenes, ObjectsMadeCountsEveryObjectAndComponentOnceMade) {
    test::Harness h;
    const long before = ObjectsMade();
    GameObject* parent = GameObject::Create("parent");
    GameObject::Create("child", parent)->AddComponent<Behaviour>();
    EXPECT_EQ(ObjectsMade() - before, 3);
    Destroy(parent);
    h.Step();
    EXPECT_EQ(ObjectsMade() - before, 3) << "destroying takes nothing off";
}
