/*
 * Opens pictures built in memory through the painting controller and checks what it shows, counts,
 * logs and saves. PaintingScene serves the bundles by picture id, and the tests step its frames
 * until the opener's callback reports success or failure. The controller's path is to load the
 * layers, read them after a short wait, search the labels, number the colours, restore saved fills
 * and only then report. Tests that need saved progress or settings write them before opening,
 * since the controller picks them up on the way. The hooks on the controller are static, so
 * whatever a test installs has to be cleared before its locals go away.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "PaintingScene.h"
#include "data/LocalFileManager.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "framework/CWSaveKey.h"
#include "painting/NumberLabel.h"

using namespace Calderwyn;
using namespace painting_test;

namespace {

const Color32 kGreen{30, 200, 30};

// Layer 0: red squares at x = -200 and 0, a blue one, a white one and black line work.
// Layer 1: a red and a green square.
SpriteMaker LayerZero() {
    SpriteMaker m;
    Square(m, -300, 0, kRed, 100);
    Square(m, 0, 0, kRed, 100);
    Square(m, 300, 0, kBlue, 100);
    Square(m, 0, 200, kWhite);
    Square(m, 0, -200, kBlack);
    return m;
}
SpriteMaker LayerOne() {
    SpriteMaker m;
    Square(m, -400, -400, kRed, 100);
    Square(m, 400, 400, kGreen, 100);
    return m;
}
// Joins the label texts group by group, skipping regions without a label object. "11123" thus
// reads as three regions of colour 1, one of colour 2 and one of colour 3.
std::string Labels(const CWSVGManager& m) {
    std::string out;
    for (const auto& g : m.ListSVGColorGroup)
        for (const auto& b : g->ListBlock)
            if (b->TextObject) out += b->TextObject->GetComponent<NumberLabel>()->text;
    return out;
}

}  // namespace

TEST(OpenPicture, LayersLoadInOrderAndWaitBeforeLabelsNumberedLikeThePalette) {
    PaintingScene s;
    DataManager::SetGameData(CWSaveKey::Key_LayerColor, false);
    s.bundles["pic"] = Bundle({{"0", Layer(LayerZero(), 1000, 500)},
                               {"1", Layer(LayerOne(), 1000, 500)},
                               {"l0", Layer(LayerOne(), 1000, 500)},
                               {"3", Layer(LayerOne(), 1000, 500)}});
    s.Play("pic");
    CWSVGManager& m = *s.manager;
    // Numbered layers are taken from "0" upwards until a name is absent, here "2", and then the
    // line layers from "l0": two plus one.
    ASSERT_EQ(m.ListSVG.size(), 3u) << "\"3\" is never looked at";
    EXPECT_EQ(m.ListSVG[0]->layerID, 0);
    EXPECT_EQ(m.ListSVG[1]->layerID, 1);
    EXPECT_TRUE(m.ListSVG[2]->flag_Line);
    // The 1000 x 500 picture is scaled by 2.048 so that its longer side becomes 2048, which makes
    // the height 1024.
    EXPECT_EQ(engine::RectOf(m.TargetRoot)->sizeDelta(), Vector2(2048, 1024));
    s.scene.harness.StepSeconds(0.2);
    EXPECT_FALSE(m.flag_ReadImage) << "the read waits 0.25 s after the last layer reported";
    s.scene.harness.StepSeconds(0.1);
    EXPECT_TRUE(m.flag_ReadImage);
    EXPECT_EQ(Labels(m), "") << "labels come after the search";
    ASSERT_TRUE(s.scene.harness.StepUntil([&] { return s.opened == 1; }, 100));
    EXPECT_TRUE(m.Flag_Playing);
    // Without "LayerColor" one colour is one palette colour across layers: red, blue, green.
    ASSERT_EQ(m.NumberedGroups().size(), 3u);
    EXPECT_EQ(s.Numbered(0)->c, static_cast<Color>(kRed));
    EXPECT_EQ(s.Numbered(0)->ListBlock.size(), 3u);
    // Three red, one blue and one green region; the white square and the black line work are not
    // counted.
    EXPECT_EQ(m.BlockCount, 5);
    EXPECT_EQ(Labels(m), "11123") << "white and black take no number";
    ASSERT_EQ(m.ListBtn.size(), 3u);
    EXPECT_EQ(m.ListBtn[2].Number, 3);
    EXPECT_EQ(m.TextProgress, "0%");
    s.scene.harness.Step(5);
    EXPECT_EQ(s.opened, 1) << "the callback runs once";
    EXPECT_TRUE(std::filesystem::exists(engine::Paths::Current().data / "picd"))
        << "the label cache is written on the first opening";
}

TEST(OpenPicture, NumberingPerLayerAndWorkerThreads) {
    PaintingScene s(/*jobs=*/false);
    DataManager::SetGameData(CWSaveKey::Key_LayerColor, true);
    s.bundles["pic"] = Bundle({{"0", Layer(LayerZero())}, {"1", Layer(LayerOne())}});
    ASSERT_TRUE(s.Open("pic", 200000)) << "worker threads run on the real clock";
    CWSVGManager& m = *s.manager;
    ASSERT_EQ(m.NumberedGroups().size(), 4u) << "red of layer 0, blue, red of layer 1, green";
    EXPECT_EQ(s.Numbered(2)->LayerID, 1);
    // The red of layer 1 is now a colour of its own: the two reds of layer 0 share 1, blue is 2,
    // the other red 3 and green 4.
    EXPECT_EQ(Labels(m), "11234");
}

TEST(OpenPicture, RestoredProgressFillsRegionsAndDropsFinishedColoursFromThePalette) {
    PaintingScene s;
    s.bundles["pic"] = Bundle({{"0", Layer(LayerZero())}});
    // Both red squares, ids of no region and a repeat.
    auto record = DataManager::CreateGraphData("pic");
    record->ListBlock = {0, 99, -1, 1, 872477749, 0};
    ASSERT_TRUE(DataManager::SaveSinglePainting(record));
    engine::LogCapture log;
    ASSERT_TRUE(s.Open("pic"));
    CWSVGManager& m = *s.manager;
    EXPECT_TRUE(s.Numbered(0)->ListBlock[0]->Flag_Color);
    // A filled region keeps its label object, only switched off.
    EXPECT_FALSE(s.Numbered(0)->ListBlock[0]->TextObject->activeSelf());
    ASSERT_EQ(m.ListBtn.size(), 1u) << "red is finished: numbered, without a slot";
    // Finishing red does not renumber the others: blue stays 2 although it now sits in the first
    // slot.
    EXPECT_EQ(m.ListBtn[0].Number, 2);
    EXPECT_EQ(m.graphData->ListBlock, (std::vector<int>{0, 1}));
    // The share is cut, not rounded: 2 of 3 is 66.7 percent and shows as 66.
    EXPECT_EQ(m.TextProgress, "66%") << "only regions of the picture count: 2 of 3";
    int said = 0;
    // One line has to name all four dropped entries, the second 0 among them, because a repeat is
    // dropped just like an id of no region.
    for (auto& line : log.Lines()) said += line.find("99, -1, 872477749, 0") != std::string::npos;
    EXPECT_EQ(said, 1) << "said once";
    // The next save writes what counts.
    s.manager->FillRegion(*s.Numbered(1)->ListBlock[0], {});
    s.saver->PerformSaveImmediate();
    // Read back from the file rather than from memory, which shows that the dropped ids do not
    // return with the next save.
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("pic"),
              (std::vector<int>{0, 1, s.Numbered(1)->ListBlock[0]->BlockID}));
}

TEST(OpenPicture, TheFillsOfADamagedFillFileAreSavedAnewBesideItsCopy) {
    PaintingScene s;
    s.bundles["pic"] = Bundle({{"0", Layer(LayerZero())}});
    DataManager::CreateGraphData("pic");
    // Counts five ids and holds two: set aside when read, its two fills kept.
    const std::string damaged("\x05\0\0\0\0\0\0\0\x01\0\0\0", 12);
    const auto path = LocalFileManager::GetPath("pic");
    ASSERT_TRUE(engine::WriteFileAtomic(path, damaged));
    ASSERT_TRUE(s.Open("pic"));
    EXPECT_EQ(s.manager->graphData->ListBlock, (std::vector<int>{0, 1}));
    // The test neither fills nor saves anything itself. Stepping past three seconds is enough for
    // the kept fills to be written again, while the damaged bytes stay in the copy beside them.
    s.scene.harness.StepSeconds(3.1);
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("pic"), (std::vector<int>{0, 1}));
    EXPECT_EQ(engine::ReadFile(path.string() + ".corrupt").value_or(""), damaged);
}

TEST(OpenPicture, PicturesThatCannotBePaintedFailCleanly) {
    PaintingScene s;
    // A background alone is not enough to paint on; there is no layer "0".
    s.bundles["empty"] = Bundle({{"bg", Layer(LayerOne())}});
    SpriteMaker plain;
    Square(plain, 0, 0, kWhite);
    Square(plain, 100, 0, kBlack);
    Square(plain, 200, 0, kGreyInvisible);
    s.bundles["plain"] = Bundle({{"0", Layer(plain)}});
    engine::LogCapture log;
    for (const char* id : {"empty", "plain", "missing"}) {
        log.Clear();
        // Open also returns false when the 200 frames run out. The count of failures below is what
        // tells a reported failure from a callback that never came.
        EXPECT_FALSE(s.Open(id, 200)) << id;
        EXPECT_EQ(s.failed, 1) << id << ": the callback reports the failure once";
        EXPECT_FALSE(s.manager->Flag_Playing);
        EXPECT_TRUE(log.Contains("it cannot be painted")) << id;
        // Set back so that each picture is expected to report exactly one failure of its own.
        s.failed = 0;
    }
    // A server picture without its bundle goes to the no-network path instead.
    int noNetwork = 0;
    CWSVGManager::CantGetNetWork = [&] { ++noNetwork; };
    s.Play("missing", GraphLocation::Internet);
    s.scene.harness.Step(30);
    EXPECT_EQ(noNetwork, 1);
    // The opener's callback stays silent on this path; the hook is the only notice given.
    EXPECT_EQ(s.opened + s.failed, 0);
}

TEST(OpenPicture, ShowModeSkipsTheLabelsAndAsksForTheCompletion) {
    PaintingScene s;
    float delay = 0;
    CWSVGManager::OnWinAnimation = [&](float d) { delay = d; };
    s.bundles["pic"] = Bundle({{"0", Layer(LayerZero())}});
    // Called directly because Play passes false for the last argument, which selects show mode
    // here.
    s.manager->PlayGraph(
        PaintingScene::Entry("pic"), [&](bool ok) { s.opened += ok; }, true);
    ASSERT_TRUE(s.scene.harness.StepUntil([&] { return s.opened == 1; }, 100));
    EXPECT_EQ(Labels(*s.manager), "");
    EXPECT_FLOAT_EQ(delay, 1.5f);
}

TEST(OpenPicture, ABundleArrivingAfterAnotherPictureWasOpenedIsDropped) {
    PaintingScene s;
    s.bundles["a"] = Bundle({{"0", Layer(LayerZero())}});
    s.bundles["b"] = Bundle({{"0", Layer(LayerOne())}});
    std::function<void()> late;
    // A copy of the scene's own loader, taken before it is replaced, so that "b" still loads at
    // once.
    auto direct = CWSVGManager::LoadPictureBundle;
    CWSVGManager::LoadPictureBundle = [&](const CGraphData& data, auto done) {
        // For "a" only the completion callback is kept. The bundle is delivered when the test
        // calls late, after "b" has opened.
        if (data.GraphID == "a")
            late = [&s, done] { done(engine::AssetBundle::LoadFromMemory(s.bundles["a"])); };
        else
            direct(data, done);
    };
    s.Play("a");
    ASSERT_TRUE(s.Open("b"));
    late();
    s.scene.harness.Step(30);
    EXPECT_EQ(s.manager->cGraphData->GraphID, "b");
    EXPECT_EQ(s.manager->ListSVG.size(), 1u);
    EXPECT_EQ(s.manager->BlockCount, 2) << "b's two squares only";
    // The one callback is that of "b"; the overtaken opening of "a" reports neither success nor
    // failure.
    EXPECT_EQ(s.opened + s.failed, 1);
}

TEST(OpenPicture, LayersBeyondThePoolOfFifteenAreLeftOutWithALogLine) {
    PaintingScene s;
    std::map<std::string, engine::SpritePayload> layers;
    for (int i = 0; i < 15; ++i) layers[std::to_string(i)] = Layer(LayerOne());
    // Layers "0" to "14" already use up all fifteen places, so the line layer would be the
    // sixteenth.
    layers["l0"] = Layer(LayerOne());
    s.bundles["many"] = Bundle(layers);
    engine::LogCapture log;
    ASSERT_TRUE(s.Open("many"));
    EXPECT_EQ(s.manager->ListSVG.size(), 15u);
    EXPECT_TRUE(log.Contains("l0 and later ones are left out"));
}

TEST(OpenPicture, TheBackgroundPictureShowsBehindTheLayersAndTheScreenStepsFollowTheLabels) {
    PaintingScene s;
    std::vector<std::pair<std::string, double>> steps;
    // Notes the scene's time with each step, so that both the order and the delays can be checked
    // afterwards.
    auto record = [&](const char* what) { steps.emplace_back(what, engine::Time::time()); };
    CWSVGManager::ResetGuide = [&] { record("reset guide"); };
    CWSVGManager::ShowNextGuide = [&] { record("next guide"); };
    CWSVGManager::ShowToolGuide = [&](float delay) {
        EXPECT_FLOAT_EQ(delay, 3.5f);
        record("tool guide");
    };
    CWSVGManager::ShowInterstitial = [&] { record("interstitial"); };
    s.bundles["bg"] = Bundle({{"0", Layer(LayerZero())}, {"bg", Layer(LayerOne())}});
    s.bundles["plain"] = Bundle({{"0", Layer(LayerZero())}});
    ASSERT_TRUE(s.Open("bg"));
    CWSVGManager& m = *s.manager;
    EXPECT_TRUE(m.flag_GraphBG);
    ASSERT_TRUE(m.SVGBgImage->gameObject()->activeSelf());
    ASSERT_TRUE(m.SVGBgImage->sprite());
    EXPECT_EQ(m.SVGBgImage->overrideSprite(), m.SVGBgImage->sprite());
    EXPECT_LT(m.SVGBgImage->gameObject()->SiblingIndex(), m.GraphRoot->SiblingIndex())
        << "drawn behind the layers";

    const double opened = engine::Time::time();
    s.scene.harness.StepSeconds(4);
    const std::vector<std::string> order = {"reset guide", "tool guide", "interstitial",
                                            "next guide"};
    ASSERT_EQ(steps.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(steps[i].first, order[i]);
    const double frame = 1.0 / 60;
    // Two seconds plus two frames, give or take one and a half frames, that is 0.025 s.
    EXPECT_NEAR(steps[2].second - opened, 2 + 2 * frame, 1.5 * frame) << "the interstitial";
    EXPECT_NEAR(steps[3].second - opened, 3.25, 1.5 * frame) << "the tutorial's next step";

    steps.clear();
    ASSERT_TRUE(s.Open("plain"));
    EXPECT_FALSE(m.flag_GraphBG);
    EXPECT_FALSE(m.SVGBgImage->gameObject()->activeSelf());
    ASSERT_TRUE(s.Open("bg"));
    s.scene.harness.StepSeconds(1);
    ASSERT_TRUE(s.Open("plain")) << "a new opening stops the old one's screen steps";
    s.scene.harness.StepSeconds(4);
    // Three openings follow the clearing, but each of the first two is replaced before its two
    // seconds are over, so only the last one gets as far as the interstitial.
    EXPECT_EQ(std::count_if(steps.begin(), steps.end(),
                            [](auto& p) { return p.first == "interstitial"; }),
              1);
    // These hooks refer to locals of this test, and the scene's destructor clears others but not
    // these, so they must be emptied here.
    for (auto* hook :
         {&CWSVGManager::ResetGuide, &CWSVGManager::ShowNextGuide, &CWSVGManager::ShowInterstitial})
        *hook = nullptr;
    CWSVGManager::ShowToolGuide = nullptr;
}
