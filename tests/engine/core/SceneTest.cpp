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
