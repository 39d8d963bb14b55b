// Continue in the event pop-up loads the showcase on top of the main scene; its "Closed"
// button unloads it again.
#include "EventFixture.h"
#include "engine/ui/Button.h"
#include "events/holiday/ChristmasSceneController.h"
#include "events/holiday/ChristmasTreeGamification.h"
#include "events/holiday/TreeVFXController.h"
#include "framework/TKHelper.h"

using namespace engine;
using GameAssets::ShowCase::_2025_Christmas::Scripts::ChristmasSceneController;

namespace {

// Plays the way from the home's floating button through the pop-up into scene 2 and back, with the
// loading overlay replaced by two callbacks that record its state, how often it was shown and when
// it last went away.
class ShowcaseFlowTest : public EventTest {
  protected:
    void SetUp() override {
        ChristmasEventManager::ShowLoadingGraphPanel = [this] {
            overlay = true;
            ++shown;
        };
        ChristmasEventManager::HideLoadingGraphPanel = [this] {
            overlay = false;
            hiddenAt = Time::time();
        };
        // Noon is not needed, only a moment inside the season's window, in which the manager
        // offers its floating button.
        At(Local(2025, 12, 15, 10));
    }
    void Open(std::function<void(Scene&)> showcase = ShowCaseScene::Build,
              std::function<void()> beforeContinue = {}) {
        // The main scene must load first: it creates the content client and the home, which the
        // completed pictures and the manager are then given.
        StartScenes(std::move(showcase));
        ids = CompletedInDecember(12);
        // The creation order p1 to p12 is replaced by the progress list's order, which is the one
        // the gallery is compared with.
        ids = ProgressOrder(12);
        MakeManager();
        h->Step(2);
        ASSERT_TRUE(manager && manager->floatingButtonRoot);
        manager->floatingButtonRoot->GetComponent<engine::Button>()->Press();
        h->Step();
        GameObject* go = TKHelper::FindDeepChild(manager->_uiFrame.Get(), "btnContinue");
        ASSERT_TRUE(go);
        // Runs after the pop-up is open and directly before Continue, so a test can queue
        // something ahead of the showcase's own load.
        if (beforeContinue) beforeContinue();
        go->GetComponent<engine::Button>()->Press();
    }
    Scene* Showcase() { return h->engine().Scenes().GetSceneByBuildIndex(2); }
    TreeVFXController* Tree() { return TreeVFXController::ShareInstance.Get(); }
    std::vector<std::string> GalleryNames() {
        std::vector<std::string> out;
        for (auto& t : Tree()->galleryTextures) out.push_back(t ? t->name() : "");
        return out;
    }

    bool overlay = false;
    int shown = 0;
    double hiddenAt = -1;
    std::vector<std::string> ids;
};

TEST_F(ShowcaseFlowTest, ContinueLoadsTheShowcaseOnTopAndClosedUnloadsOnlyIt) {
    // Another scene whose load lands first, in the same frame, does not take the hand-off.
    h->engine().Scenes().Register(3, "Other", [](Scene&) { GameObject::Create("Other"); });
    Open(ShowCaseScene::Build, [&] { h->engine().Scenes().LoadSceneAsync(3); });
    EXPECT_FALSE(home->activeSelf());
    EXPECT_TRUE(overlay);
    EXPECT_FALSE(manager->_uiFrame);
    h->Step(3);
    ASSERT_TRUE(Showcase());
    EXPECT_EQ(h->engine().Scenes().ActiveScene(), Showcase());
    EXPECT_TRUE(main->isLoaded());
    // The pictures reach the tree in the event's order, not sorted by id.
    ASSERT_TRUE(h->StepUntil([&] { return Tree() && Tree()->galleryTextures.size() == 12; }, 30));
    // The names are compared as a sequence, so the right pictures in another order would fail too.
    EXPECT_EQ(GalleryNames(), ids);
    EXPECT_TRUE(overlay);
    const double loaded = Time::time();
    ASSERT_TRUE(h->StepUntil([&] { return !overlay; }, 200));
    // The overlay stays for two seconds after the gallery is full, measured from the moment the
    // twelve textures were seen, with a tenth of a second of tolerance.
    EXPECT_NEAR(hiddenAt - loaded, 2, 0.1);
    EXPECT_TRUE(Tree()->playLightTree);
    EXPECT_TRUE(Tree()->_isLightTree);

    // Closed: the overlay again, scene 2 goes (the other one stays), the home is back.
    GameObject* closed = Showcase()->Find("TreeCanvas/Closed");
    ASSERT_TRUE(closed);
    // Scene 3 is made active before closing, so the later check that the main scene is active
    // shows that closing selects it, and not that it merely stayed so.
    h->engine().Scenes().SetActiveScene(h->engine().Scenes().GetSceneByBuildIndex(3));
    closed->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(overlay);
    h->Step(3);
    EXPECT_FALSE(Showcase());
    EXPECT_TRUE(h->engine().Scenes().GetSceneByBuildIndex(3));
    EXPECT_TRUE(main->isLoaded());
    EXPECT_EQ(h->engine().Scenes().ActiveScene(), main);
    EXPECT_TRUE(home->activeSelf());
    EXPECT_TRUE(overlay);
    // The home is back already, but the overlay covers it for about two seconds more: still there
    // after 1.9 s and gone 0.2 s later.
    h->StepSeconds(1.9);
    EXPECT_TRUE(overlay);
    h->StepSeconds(0.2);
    EXPECT_FALSE(overlay);
    // One showing for the way in and one for the way out.
    EXPECT_EQ(shown, 2);
    // The home's button recounts when it shows again.
    EXPECT_TRUE(manager->floatingButtonRoot->activeInHierarchy());
}

TEST_F(ShowcaseFlowTest, AShowcaseThatFailsToBuildGivesTheHomeBack) {
    // The builder throws in place of making the scene. The player must end up where they started:
    // home visible, overlay gone, main scene active and no scene 2 left behind.
    Open([](Scene&) { throw std::runtime_error("no tree today"); });
    ASSERT_TRUE(h->StepUntil([&] { return home->activeSelf(); }, 600));
    EXPECT_FALSE(overlay);
    EXPECT_FALSE(Showcase());
    EXPECT_EQ(h->engine().Scenes().ActiveScene(), main);
    EXPECT_TRUE(log.Contains("the showcase failed to load"));
}

TEST_F(ShowcaseFlowTest, APictureWhoseTextureNeverComesLeavesElevenPhotosAfterTenSeconds) {
    // The steps of Open are written out here because the twelfth picture has to exist, without a
    // texture, before the manager is made.
    StartScenes();
    ids = CompletedInDecember(11);
    Completed("lost", Local(2025, 12, 14), /*cached=*/false);
    // Completed appends its entry at the end of the catalogue, so removing the last one removes
    // exactly this picture's.
    content->mainGraphData->ListAllData.pop_back();  // no catalogue entry: nothing answers
    MakeManager();
    h->Step(2);
    manager->floatingButtonRoot->GetComponent<engine::Button>()->Press();
    h->Step();
    // Called directly, without pressing the pop-up's button.
    manager->ContinueToShowcase();
    h->Step(3);
    ASSERT_TRUE(Tree());
    // Nine seconds fall short of the ten-second limit, and the gallery stays empty rather than
    // partly filled. Another 1.2 s passes the limit, and the eleven pictures that did arrive are
    // handed over.
    h->StepSeconds(9);
    EXPECT_TRUE(Tree()->galleryTextures.empty()) << "still waiting";
    h->StepSeconds(1.2);
    EXPECT_EQ(Tree()->galleryTextures.size(), 11u);
    auto* layer = ChristmasSceneController::ShareInstance->gamification.Get();
    // Eleven is one below the goal, so the tree stays locked.
    EXPECT_EQ(layer->currentCompletedCount, 11);
    EXPECT_FALSE(layer->Unlocked());
    EXPECT_TRUE(log.Contains("did not arrive within"));
}

TEST_F(ShowcaseFlowTest, TexturesThatComeAfterTheOverlayStillLightTheTree) {
    StartScenes();
    ids = CompletedInDecember(11);
    Completed("slow", Local(2025, 12, 14), /*cached=*/false);
    content->mainGraphData->ListAllData.pop_back();
    MakeManager();
    h->Step(2);
    manager->ContinueToShowcase();
    h->Step(3);
    // The overlay does not wait for the missing texture: it goes while the twelfth picture is
    // still outstanding.
    ASSERT_TRUE(h->StepUntil([&] { return !overlay; }, 200));
    EXPECT_TRUE(Tree()->playLightTree);
    h->StepSeconds(1);
    // The last texture arrives three seconds in: the tree is rebuilt, full, and lit again.
    Cache("slow");
    // The texture is put into the cache before it is requested, so this request can be answered
    // from there, and the showcase gets the picture although it was the test that asked.
    content->GetGraphTexture2d("slow", "", false);
    h->Step(3);
    EXPECT_EQ(Tree()->galleryTextures.size(), 12u);
    // A rebuild of the spirals drops the light-up signal, so both flags being set here means that
    // the signal was given again after the last picture.
    EXPECT_TRUE(Tree()->_isLightTree);
    EXPECT_TRUE(Tree()->playLightTree);
}

}  // namespace
