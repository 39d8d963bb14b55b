#include <gtest/gtest.h>

#include "engine/core/Engine.h"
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

TEST(Scenes, UnknownSceneIsLoggedNotLoaded) {
    test::Harness h;
    LogCapture log;
    EXPECT_EQ(h.engine().Scenes().LoadSceneAsync(7), nullptr);
    EXPECT_TRUE(log.Contains("not registered"));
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
    LogCapture log;
    Log::SetEcho(false);
    scenes.LoadScene(1);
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
