/*
 * Follows a picture from its last fill to the closing card, with the services around it replaced
 * by recorders. WinScene appends the service calls to one shared list, so the tests check order
 * and timing by comparing that list after stepping the clock. The snapshot's answer decides
 * whether an upload follows, the fly-out then leads to the card, and closing the card goes through
 * the mask to the home panel and the ad.
 */
#include <gtest/gtest.h>

#include "PaintingScene.h"
#include "data/LocalFileManager.h"
#include "framework/CWSaveKey.h"
#include "painting/PaintingHooks.h"

using namespace Calderwyn;
using namespace painting_test;

namespace {

// Two red squares and a blue one, and the services of the completion recorded.
struct WinScene : PaintingScene {
    std::vector<std::string> calls;
    std::optional<std::string> snapshot = "snapshot.png";  // what the snapshot answers
    // Kept here and not called at once, so the card stays open until a test closes it.
    std::function<void()> closeCard;

    WinScene() {
        DataManager::SetGameData(CWSaveKey::Key_LayerColor, false);
        SpriteMaker m;
        Square(m, 0, 0, kRed, 100);
        Square(m, 120, 0, kRed, 100);
        Square(m, 0, 300, kBlue, 100);
        bundles["win"] = Bundle({{"0", Layer(m)}});
        EXPECT_TRUE(Open("win"));
        DataManager::SetToolCount(ToolType::Bucket, 5);
        PaintingHooks::TakePhoto = [this](const std::string& id, const std::string& name, auto done,
                                          float delay) {
            // std::to_string gives 0.250000 for 0.25; the first four characters keep the expected
            // text short.
            calls.push_back("photo " + id + " " + name + " " + std::to_string(delay).substr(0, 4));
            done(snapshot);
        };
        DataManager::UploadOneGraph = [this](const std::string& id) {
            calls.push_back("upload " + id);
        };
        PaintingHooks::ShowCompleteAnimationGraph = [this](const CGraphData& d, auto closed) {
            calls.push_back("card " + d.GraphID);
            closeCard = closed;
        };
        PaintingHooks::ShowMask = [this](float, auto done) {
            calls.push_back("mask");
            done();
        };
        PaintingHooks::ShowCoverPanel = [this] { calls.push_back("home"); };
        PaintingHooks::CloseMask = [this](float, auto done) { done(); };
        PaintingHooks::ShowInterstitial = [this](const std::string& p) {
            calls.push_back("ad " + p);
        };
    }
    // The hooks are global and capture this scene, so they have to go before it does.
    ~WinScene() {
        PaintingHooks::Clear();
        DataManager::UploadOneGraph = nullptr;
    }
    // There are two numbered colours, red with two regions and blue with one, so two passes fill
    // all three.
    void FillAll() {
        for (size_t i = 0; i < 2; ++i) {
            manager->ChooseColor(Numbered(i), false, false);
            manager->FillCurrentColor();
        }
    }
};

}  // namespace

TEST(Completion, TheLastFillRecordsOnceSavesAtOnceAndHandsThePictureToTheCard) {
    WinScene s;
    CWSVGManager& m = *s.manager;
    s.FillAll();
    ASSERT_TRUE(m.CompletionRequested());
    EXPECT_FALSE(m.Flag_Playing);
    const std::int64_t stamp = m.graphData->completionTimestamp;
    EXPECT_NE(stamp, 0);
    EXPECT_FALSE(s.saver->IsDirty());
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("win").size(), 3u) << "saved at once";
    // Asking for the completion again, directly or through the button update, must leave the first
    // timestamp in place.
    m.WinAnimation(1);
    m.UpdateButtonColor(false);
    EXPECT_EQ(m.graphData->completionTimestamp, stamp);

    s.scene.harness.StepSeconds(0.9);
    EXPECT_TRUE(s.calls.empty()) << "the snapshot waits the pause";
    s.scene.harness.StepSeconds(0.2);
    EXPECT_EQ(s.calls, (std::vector<std::string>{"photo win winc 0.25", "upload win"}));
    // The snapshot comes after about 1 s and the fly-out ends 4.1 s later: at 5.1 s in total the
    // card is still due, at 5.4 s it has come.
    s.scene.harness.StepSeconds(4.0);
    EXPECT_EQ(s.calls.size(), 2u) << "the fly-out takes 4.1 s";
    s.scene.harness.StepSeconds(0.3);
    ASSERT_EQ(s.calls.size(), 3u);
    EXPECT_EQ(s.calls.back(), "card win");
    s.closeCard();
    EXPECT_EQ(s.calls, (std::vector<std::string>{"photo win winc 0.25", "upload win", "card win",
                                                 "mask", "home", "ad CompleteColor"}));
}

// A snapshot that could not be taken uploads nothing but still leads to the card, so the
// player is not left on a hidden painting screen.
TEST(Completion, AFailedSnapshotStillEndsOnTheCardWithoutAnUpload) {
    WinScene s;
    // An empty optional is how the snapshot reports failure. The 6 s below cover the 1 s pause and
    // the 4.1 s fly-out.
    s.snapshot.reset();
    s.FillAll();
    s.scene.harness.StepSeconds(6);
    EXPECT_EQ(s.calls, (std::vector<std::string>{"photo win winc 0.25", "card win"}));
    EXPECT_NE(s.manager->graphData->completionTimestamp, 0);
}

TEST(Completion, ShowModeReplaysTheFlyOutWithoutRecordsOrSnapshot) {
    WinScene s;
    CWSVGManager& m = *s.manager;
    m.OnClickPlayWinanimation();
    EXPECT_EQ(m.graphData->completionTimestamp, 0);
    // Only the fly-out has to run here, so 4.5 s is enough: no pause for a snapshot comes before
    // it.
    s.scene.harness.StepSeconds(4.5);
    EXPECT_EQ(s.calls, (std::vector<std::string>{"card win"}));
}

TEST(Completion, TheQuickFillEverythingCompletesWithoutRevealsAndAShortPause) {
    WinScene s;
    CWSVGManager& m = *s.manager;
    float pause = 0;
    CWSVGManager::OnWinAnimation = [&](float t) { pause = t; };
    m.QuickCompletedGraph();
    s.scene.harness.StepSeconds(2.1);
    EXPECT_EQ(m.graphData->ListBlock.size(), 3u);
    EXPECT_FLOAT_EQ(m.graphData->CompletePercent, 1);
    for (size_t i = 0; i < 2; ++i)
        for (const BlockPtr& b : s.Numbered(i)->ListBlock) EXPECT_FALSE(b->Flag_Coloring);
    EXPECT_FALSE(m.CompletionRequested()) << "2 s after the fill";
    // The second wait starts when the fill lands at about 2 s, so 4.1 s in total is just past its
    // end.
    s.scene.harness.StepSeconds(2.0);
    EXPECT_TRUE(m.CompletionRequested());
    EXPECT_FLOAT_EQ(pause, 0.5f);
    EXPECT_NE(m.graphData->completionTimestamp, 0);
}

TEST(Completion, LeavingAddsThePlayTimeAndSavesIt) {
    WinScene s;
    CWSVGManager& m = *s.manager;
    const int before = m.graphData->PlayTime;
    s.scene.harness.StepSeconds(5.5);
    m.RecordBackTime();
    // Play time counts whole seconds, so 5.5 s adds 5. The saver is no longer dirty because
    // leaving saves at once and does not wait for the auto-save.
    EXPECT_EQ(m.graphData->PlayTime - before, 5);
    EXPECT_FALSE(s.saver->IsDirty());
}
