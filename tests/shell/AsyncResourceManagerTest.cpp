/*
 * Drives the asynchronous prefab loader and the UI manager's panels through real frames of a test
 * harness. The loader tests swap in a scripted source that can load, stall or yield nothing. They
 * then step game time and check the callback count, the copy handed over, the parent's children
 * and the log. The panel tests build a whole UI root and check how many copies it makes and which
 * one its references point to. A background request must be followed by at least one step before
 * its answer is checked.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "screens/home/HomePanels.h"
#include "shell/AsyncResourceManager.h"
#include "tests/shell/UIRootFixture.h"

using namespace engine;
using shell_test::ScriptedSource;

namespace {

struct Loader : ::testing::Test {
    // Declared first so that it is destroyed last: members go in reverse order, so the loader, the
    // source and the log capture are gone before the harness is.
    test::Harness h{0.1};
    LogCapture log;
    std::shared_ptr<ScriptedSource> source = std::make_shared<ScriptedSource>();
    AsyncResourceManager loader;
    GameObject* parent = nullptr;

    void SetUp() override {
        loader.source = source;
        auto* runner = GameObject::Create("Runner")->AddComponent<Behaviour>();
        loader.executor = runner;
        parent = CreateUIObject("Parent");
        RectOf(parent)->SetSizeDelta({400, 300});
        // Three older children give the sibling indices something to count against, and a child
        // count of 3 later means that no copy was made.
        for (int i = 0; i < 3; ++i) CreateUIObject("Old" + std::to_string(i), parent);
        Templates::Get().Register("Prefabs/UI/Panel/Box", [](GameObject* p) {
            GameObject* o = CreateUIObject("Box", p);
            RectOf(o)->SetAnchors({0, 0}, {1, 1});
            RectOf(o)->SetOffsetMin({10, 20});  // the loader stretches it over its parent
            // The scale of 2 and the inactive state are the opposite of what a finished copy must
            // have, so a loader that skipped either reset would be caught by the first test.
            RectOf(o)->SetLocalScale({2, 2, 2});
            o->SetActive(false);
            return o;
        });
    }
};

TEST_F(Loader, ACopyFillsItsParentAtItsSiblingIndexAndIsActive) {
    // Children run Old0, Old1, Old2 at first. This copy goes in at 1, giving Old0, now, Old1,
    // Old2. The background copy then goes in at 0 and pushes everything along by one, which leaves
    // this copy at 2.
    GameObject* now = loader.LoadSync("Prefabs/UI/Panel/Box", parent, 1);
    ASSERT_NE(now, nullptr);
    GameObject* later = nullptr;
    int calls = 0;
    loader.LoadResourceAsyncWithFullProcessAsync("Prefabs/UI/Panel/Box", parent, 0,
                                                 [&](GameObject* copy) {
                                                     later = copy;
                                                     ++calls;
                                                 });
    EXPECT_EQ(calls, 0) << "a background load answers on a later frame";
    h.Step();
    ASSERT_EQ(calls, 1);
    ASSERT_NE(later, nullptr);
    // Both ways of loading go through the same checks, so the immediate and the background path
    // have to place and reset a copy alike.
    for (GameObject* copy : {now, later}) {
        EXPECT_EQ(copy->Parent(), parent);
        EXPECT_TRUE(copy->activeSelf());
        EXPECT_EQ(RectOf(copy)->offsetMin(), (Vector2{0, 0}));
        EXPECT_EQ(RectOf(copy)->offsetMax(), (Vector2{0, 0}));
        EXPECT_EQ(RectOf(copy)->localScale().x, 1);
    }
    EXPECT_EQ(later->SiblingIndex(), 0);
    EXPECT_EQ(now->SiblingIndex(), 2) << "the later copy went in front of it";
    // No template is registered under this path, and the immediate load answers null for it.
    EXPECT_EQ(loader.LoadSync("Prefabs/UI/Panel/Missing", parent, 0), nullptr);
}

TEST_F(Loader, ATemplateNotLoadedWithinFiveSecondsOfGameTimeTimesOut) {
    source->modes["Prefabs/UI/Panel/Box"] = ScriptedSource::Mode::Stall;
    int calls = 0;
    // Starts as a non-null pointer so that the later null check proves the callback really
    // delivered null, and did not just leave the variable alone.
    GameObject* got = parent;
    loader.LoadResourceAsyncWithFullProcessAsync("Prefabs/UI/Panel/Box", parent, 0,
                                                 [&](GameObject* copy) {
                                                     got = copy;
                                                     ++calls;
                                                 });
    // 4.9 s is just short of the 5 s limit. The next 0.3 s brings the total to 5.2 s, past it, and
    // the callback must have run exactly once by then.
    h.StepSeconds(4.9);
    EXPECT_EQ(calls, 0) << "still within the limit";
    h.StepSeconds(0.3);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(
        log.Contains("Loading resource at Prefabs/UI/Panel/Box timed out after 5 seconds."));
    // A load that finishes after its time-out makes nothing.
    source->requests["Prefabs/UI/Panel/Box"]->asset = "Prefabs/UI/Panel/Box";
    // The source keeps its request under the path, so the test can finish the stalled load by hand
    // after the loader has given up on it. Neither a second callback nor a fourth child may
    // follow.
    source->requests["Prefabs/UI/Panel/Box"]->isDone = true;
    h.Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(parent->ChildCount(), 3);
}

TEST_F(Loader, ATemplateThatLoadsAsNothingIsAnErrorAndNoCopy) {
    source->modes["Prefabs/UI/Panel/Box"] = ScriptedSource::Mode::Nothing;
    int calls = 0;
    GameObject* got = parent;
    loader.LoadResourceAsyncWithFullProcessAsync("Prefabs/UI/Panel/Box", parent, 0,
                                                 [&](GameObject* copy) {
                                                     got = copy;
                                                     ++calls;
                                                 });
    // An empty callback is not called, and the load still ends cleanly.
    loader.LoadResourceAsyncWithFullProcessAsync("Prefabs/UI/Panel/Box", parent, 0, nullptr);
    // Two loads of the same path are pending here, one with a callback and one without. The count
    // of 1 belongs to the first, and the second must get through its failure with nothing to call.
    h.Step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(log.Contains("Failed to load resource"));
    EXPECT_EQ(parent->ChildCount(), 3);

    // Loading without copying hands over the template, or nothing with the path named.
    std::vector<std::string> answers;
    // This request is made while the source still yields nothing, and the modes are cleared before
    // any frame runs. The expected answers, an empty string and then the path, therefore depend on
    // the mode being taken when a load is requested, not when it ends.
    loader.LoadResourceAsync("Prefabs/UI/Panel/Box",
                             [&](const std::string& t) { answers.push_back(t); });
    source->modes.clear();
    loader.LoadResourceAsync("Prefabs/UI/Panel/Box",
                             [&](const std::string& t) { answers.push_back(t); });
    h.Step(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"", "Prefabs/UI/Panel/Box"}));
    EXPECT_TRUE(log.Contains("Failed to load resource at Prefabs/UI/Panel/Box"));
}

TEST_F(Loader, AParentGoneBeforeTheLoadEndsGetsNoCopy) {
    int calls = 0;
    GameObject* got = nullptr;
    loader.LoadResourceAsyncWithFullProcessAsync("Prefabs/UI/Panel/Box", parent, 0,
                                                 [&](GameObject* copy) {
                                                     got = copy;
                                                     ++calls;
                                                 });
    // The parent goes between the request and the frame that answers it, so the loader has to
    // notice the loss when the load ends. The callback still runs, with null, so a caller waiting
    // for it is not left hanging.
    DestroyImmediate(parent);
    h.Step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
}

TEST_F(Loader, LoadingWithoutCopyingLogsProgressAndTimesOut) {
    source->modes["Prefabs/UI/Panel/Box"] = ScriptedSource::Mode::Stall;
    int calls = 0;
    loader.LoadResourceAsync("Prefabs/UI/Panel/Box", [&](const std::string& t) {
        EXPECT_EQ(t, "");
        ++calls;
    });
    // 5.3 s is past the 5 s limit. The template-only load reports a time-out as an empty string,
    // where the copying load reports null.
    h.StepSeconds(5.3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("Loading progress: 50%"));
    EXPECT_TRUE(log.Contains("timed out after 5 seconds."));
}

// The UI root's panel table: the copies it makes and the references it keeps.
TEST(PanelTable, TwoTipsInOneFrameMakeTwoCopiesAndTheLaterStays) {
    shell_test::UIRoot root;
    UIManager* ui = root.ui;
    ui->ShowTipPanel(TipType::TokenReward, {{"reward", 5}});
    ui->ShowTipPanel(TipType::TokenReward, {{"reward", 7}});
    root.harness.Step();
    // Both tips are requested before a frame runs, so neither call can find a panel to reuse and
    // two copies are made. The reference ends on the later one, with value 7 at sibling index 1.
    EXPECT_EQ(ui->Parent_TipsPanel->ChildCount(), 2);
    ASSERT_TRUE(ui->UTipPanel);
    EXPECT_EQ(ui->UTipPanel->_TokenRewardValue, 7);
    EXPECT_EQ(ui->UTipPanel->gameObject()->SiblingIndex(), 1);

    // The shop page is made once; a second call only scrolls the open page.
    int copies = 0;
    // Registering the path again puts a counting template in place of the shop page, so the test
    // can see how often one is made.
    Templates::Get().Register("Prefabs/UI/Panel/ShopPanel", [&](GameObject* p) {
        ++copies;
        GameObject* o = CreateUIObject("ShopPanel", p);
        o->AddComponent<UShopPanel>();
        return o;
    });
    ui->ShowShopWithTag(ShopTag::Diamond, 0.5f);
    root.harness.Step();
    ASSERT_TRUE(ui->ShopPanel_NewVersion);
    // The page is already open, so the count stays at 1 while the tag and the scroll time change
    // to the values of this call.
    ui->ShowShopWithTag(ShopTag::Hint, 0.25f);
    root.harness.Step();
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(ui->ShopPanel_NewVersion->Tag, ShopTag::Hint);
    EXPECT_FLOAT_EQ(ui->ShopPanel_NewVersion->ScrollSeconds, 0.25f);

    // A panel whose template makes nothing is not shown, and nothing else changes.
    Templates::Get().Register("Prefabs/UI/Panel/MonthlyCalendarDisplay",
                              [](GameObject*) -> GameObject* { return nullptr; });
    // The capture starts here, after the tip and shop steps, so the failure message must come from
    // the calendar request.
    LogCapture log;
    ui->ShowCalendarPanel();
    root.harness.Step();
    EXPECT_TRUE(log.Contains("Failed to load resource"));
    EXPECT_EQ(ui->parentCalendarPanel->ChildCount(), 0);
}

TEST(PanelTable, TheCardAndThePaintingEngineAreMadeOnceOnFirstUse) {
    shell_test::UIRoot root;
    UIManager* ui = root.ui;
    // The first call makes the card under its own parent and the second returns the same pointer.
    // The painting engine below follows the same pattern, but is checked as a descendant of the UI
    // manager's object.
    GraphPanel* card = ui->UGraphPanel();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->gameObject()->Parent(), ui->Parent_UGraphPanelPanel.Get());
    EXPECT_EQ(ui->UGraphPanel(), card);
    Calderwyn::CWSVGManager* engine = ui->GameManager();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(ui->GameManager(), engine);
    EXPECT_TRUE(engine->gameObject()->IsChildOf(ui->gameObject()));
}

}  // namespace
