/*
 * Checks two helpers of the painting scene: a walker that hands out the catalogue's picture ids
 * one by one and opens a picture once its texture is there, and a probe that logs where a target
 * lies. The walker asks about textures and entries through static hooks, which the test fills with
 * lambdas over its own locals.
 */
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "painting/CameraConvert.h"
#include "painting/TestAllSVG.h"
#include "tests/painting/PaintingScene.h"

using namespace Calderwyn;
using namespace painting_test;

TEST(TestAllSVG, HandsOutTheCatalogueOnceAndOpensWhenTheTextureArrives) {
    PaintingScene s;
    auto catalogue = std::make_shared<MainGraphData>();
    for (const char* id : {"a", "b"}) catalogue->ListAllData.push_back(PaintingScene::Entry(id));
    DataManager::CData = catalogue;
    SpriteMaker m;
    Square(m, 0, 0, kRed, 100);
    s.bundles["b"] = Bundle({{"0", Layer(m)}});

    auto* walk = engine::GameObject::Create("TestAllSVG")->AddComponent<TestAllSVG>();
    EXPECT_EQ(TestAllSVG::ShareInstance.Get(), walk);
    EXPECT_FALSE(walk->AutoColor()) << "off until the switch is on";
    EXPECT_FALSE(walk->PlayTest());
    walk->Flag_Test = true;
    EXPECT_TRUE(walk->AutoColor());
    engine::LogCapture log;
    EXPECT_EQ(walk->GetTestSVGID(), "a");
    EXPECT_EQ(walk->GetTestSVGID(), "b");
    EXPECT_TRUE(log.Contains("测试图片 b"));
    EXPECT_FALSE(walk->AutoColor());
    log.Clear();
    // With both ids handed out the call returns no value, leaves Index at 2 and logs nothing.
    EXPECT_EQ(walk->GetTestSVGID(), std::nullopt);
    EXPECT_EQ(walk->Index, 2);
    EXPECT_FALSE(log.Contains("测试图片"));

    bool textureThere = false;
    int checks = 0, hides = 0;
    TestAllSVG::HasGraphTexture = [&](const std::string& id) {
        EXPECT_EQ(id, "b");
        ++checks;
        return textureThere;
    };
    TestAllSVG::GetCGraphData = [&](const std::string& id) { return catalogue->Find(id); };
    TestAllSVG::HideCoverAndGraphPanel = [&] { ++hides; };
    walk->_id = "b";
    ASSERT_TRUE(walk->StartUpdateGraphTexture());
    EXPECT_FALSE(walk->StartUpdateGraphTexture()) << "one wait at a time";
    // Six checks for five frames: the wait makes its first check as it starts, then one in each
    // frame.
    s.scene.harness.Step(5);
    EXPECT_EQ(checks, 6) << "one check a frame";
    EXPECT_TRUE(walk->Waiting());
    EXPECT_FALSE(s.manager->cGraphData);
    // The hook captured this flag by reference, so the check in the next frame sees the change.
    textureThere = true;
    s.scene.harness.Step();
    EXPECT_FALSE(walk->Waiting());
    EXPECT_EQ(hides, 1);
    ASSERT_TRUE(s.manager->cGraphData);
    EXPECT_EQ(s.manager->cGraphData->GraphID, "b");
    ASSERT_TRUE(s.scene.harness.StepUntil([&] { return s.manager->Flag_Playing; }, 600));

    // The hooks are static, so left set they would outlive the locals they refer to.
    TestAllSVG::HasGraphTexture = nullptr;
    TestAllSVG::GetCGraphData = nullptr;
    TestAllSVG::HideCoverAndGraphPanel = nullptr;
    DataManager::CData.reset();
}

TEST(CameraConvert, LogsTheTargetsWorldAndScreenPoint) {
    engine::test::UIScene scene;
    auto* parent = scene.Box("Parent", nullptr, {200, 200}, {100, 50});
    auto* target = scene.Box("Target", parent->gameObject(), {10, 10}, {20, 30});
    scene.harness.Step();
    engine::LogCapture log;
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<CameraConvert>();
    probe->Target = target;
    // Target must be set before this step, in which the probe logs. The offsets add up from the
    // centre: 540 + 100 + 20 = 660 and 960 + 50 + 30 = 1040.
    scene.harness.Step();
    // The overlay canvas has its world in screen pixels, the centre of 1080 x 1920 at (540, 960).
    EXPECT_TRUE(log.Contains("wld 660.00 1040.00"));
    EXPECT_TRUE(log.Contains("sld 660.00 1040.00"));
}
