// The tapped-picture sheet, the privacy consent and the interest choice on a canvas.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "screens/painting/FirstRunViews.h"
#include "screens/painting/UImageClickTipsPanel.h"
#include "tests/data/DataTestSupport.h"

using namespace engine;

namespace {

// Gives each test a fresh data harness and a 1080 x 1920 canvas.
struct Panels : ::testing::Test {
    DataHarness h;
    GameObject* canvas = nullptr;
    void SetUp() override {
        Log::SetEcho(false);
        canvas = CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        RectOf(canvas)->SetSizeDelta({1080, 1920});
    }
    void TearDown() override {
        // These hooks are static, so a lambda left here would still be called in the next test.
        UImageClickTipsPanel::SafeAreaBottomHeight = nullptr;
        GuidePanel::ShowGraph = nullptr;
        GuidePanel::LoadSprite = nullptr;
        GuidePanel::RandomIndex = nullptr;
        // Listeners of this test's panels must not receive events sent by a later test.
        Torvesk::CWNotificationDelegateCenter::removeAllEventListener();
    }
    CGraphDataPtr Picture(const std::string& id, GraphCategory category) {
        auto e = std::make_shared<CGraphData>();
        e->GraphID = id;
        e->ListCategory = {category};
        return e;
    }
};

// A sheet 300 high over a bottom inset of 34.
UImageClickTipsPanel* Sheet(GameObject* canvas) {
    // The frame hangs from the bottom edge by its top pivot, so its anchored y is the height of
    // its top above that edge: 0 puts it just out of sight, 300 shows all of it.
    GameObject* o = CreateStretchedUIObject("Sheet", canvas);
    auto* sheet = o->AddComponent<UImageClickTipsPanel>();
    GameObject* frame = CreateUIObject("FrameRect", o);
    auto* rt = RectOf(frame);
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, 300});
    sheet->FrameRect = rt;
    sheet->BtnShare = CreateUIObject("Share", frame);
    sheet->BtnContinue = CreateUIObject("Continue", frame);
    // Starts switched off, as ShowImage is what opens it.
    o->SetActive(false);
    return sheet;
}

// The rest position is the frame's height plus the inset, 300 + 34 = 334. On the way the sheet
// rises 10 beyond it to 344, then dips 5 below it to 329.
TEST_F(Panels, TheSheetOvershootsDipsAndRestsAboveTheBottomInset) {
    UImageClickTipsPanel::SafeAreaBottomHeight = [] { return 34.0f; };
    UImageClickTipsPanel* sheet = Sheet(canvas);
    auto entry = Picture("p", GraphCategory::animals);
    sheet->ShowImage(entry, nullptr);
    float high = 0, low = 1e9f;
    bool overshot = false;
    // Steps frame by frame, since the two turning points exist just for a moment.
    for (int i = 0; i < 60; ++i) {
        h.Step();
        const float y = sheet->FrameRect->anchoredPosition().y;
        high = std::max(high, y);
        // The lowest point counts from the peak on; otherwise the start of the slide would be
        // taken for the dip. The 0.1 of slack allows for rounding.
        if (y >= 343.9f) overshot = true;
        if (overshot) low = std::min(low, y);
    }
    EXPECT_NEAR(high, 344, 0.01);
    EXPECT_NEAR(low, 329, 0.01);
    EXPECT_FLOAT_EQ(sheet->FrameRect->anchoredPosition().y, 334);
    sheet->OnCancel();
    h.StepSeconds(0.45);
    EXPECT_FALSE(sheet->gameObject()->activeSelf());
    // Back at 0, the frame is ready to slide in again.
    EXPECT_FLOAT_EQ(sheet->FrameRect->anchoredPosition().y, 0);
}

TEST_F(Panels, AFinishedPictureOffersShareAndAnyOtherContinue) {
    UImageClickTipsPanel* sheet = Sheet(canvas);
    // 0.99 lies just under the limit: a nearly finished picture still offers Continue.
    for (auto [fraction, share] : {std::pair{1.0f, true}, std::pair{0.99f, false}}) {
        SCOPED_TRACE(fraction);
        // The progress is stored under the id, and the entry shown is a separate object with the
        // same id, so the sheet has to look the progress up.
        DataManager::CreateGraphData("p")->CompletePercent = fraction;
        sheet->ShowImage(Picture("p", GraphCategory::animals), nullptr);
        EXPECT_EQ(sheet->BtnShare->activeSelf(), share);
        EXPECT_EQ(sheet->BtnContinue->activeSelf(), !share);
        sheet->Hide();
    }
}

TEST_F(Panels, RefusingConsentQuitsAndClosingItQuitsFourTenthsLater) {
    UPrivacypanel* panel = BuildPrivacyPanel(canvas);
    panel->OnShow();
    h.Step();
    panel->OnClickRefuse();
    EXPECT_TRUE(h.engine().QuitRequested());

    // The first engine has already been asked to quit, so the second case needs an engine whose
    // flag is still clear.
    DataHarness fresh;
    GameObject* c = CreateUIObject("Canvas2");
    c->AddComponent<Canvas>();
    UPrivacypanel* again = BuildPrivacyPanel(c);
    again->OnShow();
    fresh.Step();
    again->OnClickClosed();
    // The checks at 0.35 and 0.45 seconds enclose the 0.4 seconds after which the quit comes.
    fresh.StepSeconds(0.35);
    EXPECT_FALSE(fresh.engine().QuitRequested()) << "the panel fades out first";
    fresh.StepSeconds(0.1);
    EXPECT_TRUE(fresh.engine().QuitRequested());
    EXPECT_FALSE(again->gameObject()->activeSelf());
}

TEST_F(Panels, AgreeingStoresTheConsentAndOpensTheInterestChoice) {
    bool guide = false;
    UPrivacypanel::ShowGuidePanel = [&] { guide = true; };
    UPrivacypanel* panel = BuildPrivacyPanel(canvas);
    panel->OnShow();
    h.Step();
    panel->OnClickAgree();
    h.StepSeconds(0.5);
    EXPECT_TRUE(DataManager::GetAgreePrivacy());
    EXPECT_TRUE(guide);
    EXPECT_FALSE(h.engine().QuitRequested());
    // TearDown does not clear this hook, and it refers to a local of this test.
    UPrivacypanel::ShowGuidePanel = nullptr;
}

TEST_F(Panels, ChosenCategoriesLeadThePageOrderAndPickTheFirstPicture) {
    // The colourful picture comes first in the list but its category is not chosen, so
    // "flower_one" can only come from the choice.
    DataManager::ListGuideGraph = {Picture("colour_one", GraphCategory::colorful),
                                   Picture("flower_one", GraphCategory::flowers),
                                   Picture("animal_one", GraphCategory::animals)};
    std::vector<std::string> shown;
    GuidePanel::ShowGraph = [&](const CGraphDataPtr& e, Vector2, Vector2, TexturePtr, Vector2) {
        shown.push_back(e->GraphID);
    };
    // Answers at once with a tiny sprite, so no picture files are needed.
    GuidePanel::LoadSprite = [](const CGraphDataPtr&, std::function<void(SpritePtr)> done) {
        done(Sprite::Create("s", Texture2D::Create(2, 2, TextureFormat::RGBA32, "t"), {0, 0, 2, 2},
                            {1, 1}));
    };
    // Always the first candidate, which makes the picture shown predictable.
    GuidePanel::RandomIndex = [](int) { return 0; };
    GuidePanel* panel = BuildGuidePanel(canvas);
    panel->gameObject()->SetActive(true);
    h.Step();
    EXPECT_EQ(DataManager::GetGuideIndex(), 1) << "the panel is showing";
    EXPECT_FALSE(panel->BtnContinue->activeSelf());
    auto tile = [&](GraphCategory c) {
        // The argument true includes inactive tiles in the search.
        for (auto* item : panel->gameObject()->GetComponentsInChildren<GuideItem>(true))
            if (item->graphCategory == c) return item;
        return static_cast<GuideItem*>(nullptr);
    };
    ASSERT_TRUE(tile(GraphCategory::flowers) && tile(GraphCategory::animals));
    // Flowers before animals: the order of the taps is the order expected in the list below.
    tile(GraphCategory::flowers)->OnClickGuideChoose();
    tile(GraphCategory::animals)->OnClickGuideChoose();
    // A tile counts as chosen when its wave is full, so the button needs some frames to appear.
    ASSERT_TRUE(h.StepUntil([&] { return panel->BtnContinue->activeSelf(); }, 120));
    panel->OnClickContinue();
    using G = GraphCategory;
    // The chosen categories move to the front in tap order and the others follow, each category
    // once; flowers and animals are not repeated further down.
    const std::vector<G> order = {G::flowers,     G::animals,    G::New,        G::birds,
                                  G::butterfiles, G::marine,     G::landscapes, G::life,
                                  G::food,        G::vehicles,   G::children,   G::travel,
                                  G::colorful,    G::c3,         G::c4,         G::c5,
                                  G::bonus,       G::Processing, G::None};
    EXPECT_EQ(DataManager::GetGraphCategories(), order);
    EXPECT_EQ(shown, std::vector<std::string>{"flower_one"}) << "the first pick's first picture";
    EXPECT_EQ(DataManager::GetGuideIndex(), 10);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

// The tile's wave: a tap fills it from the bottom and only a full tile counts as chosen; a
// second tap drains it and only an empty one counts as unchosen.
TEST_F(Panels, ChoosingAndUnchoosingATileHidesContinueAfterItsShrink) {
    GuidePanel* panel = BuildGuidePanel(canvas);
    panel->gameObject()->SetActive(true);
    h.Step();
    GuideItem* item = panel->gameObject()->GetComponentsInChildren<GuideItem>(true).front();
    VT2dWave* wave = item->Wave.Get();
    ASSERT_TRUE(wave && wave->targetSprite) << "built over the sized tile";
    const float height = RectOf(item)->rect().height;
    ASSERT_GT(height, 0);
    // Bottom and top points alternate in the list, so the odd entries are the wave's upper edge.
    auto tops = [&] {
        std::vector<float> y;
        for (size_t i = 1; i < wave->ListVectices.size(); i += 2)
            y.push_back(wave->ListVectices[i].y);
        return y;
    };
    // Compares exactly, so the wave must end precisely on 0 or on the tile's height. An empty list
    // would pass here, but then the check for a rising wave below would fail.
    auto all = [&](float y) {
        auto t = tops();
        return std::all_of(t.begin(), t.end(), [&](float v) { return v == y; });
    };
    EXPECT_TRUE(all(0)) << "empty before the first tap";
    item->OnClickGuideChoose();
    h.StepSeconds(0.2);
    EXPECT_FALSE(all(0) || all(height)) << "rising";
    EXPECT_FALSE(panel->BtnContinue->activeSelf()) << "not chosen until full";
    // The button is off while the wave moves, so a tap cannot turn it round halfway; its return is
    // the sign that the wave has ended.
    EXPECT_FALSE(item->Btn->interactable());
    ASSERT_TRUE(h.StepUntil([&] { return item->Btn->interactable(); }, 120));
    EXPECT_TRUE(all(height));
    EXPECT_TRUE(panel->BtnContinue->activeSelf());
    EXPECT_EQ(item->TextCategory->color(), Color::white()) << "white over the wave";
    item->OnClickGuideChoose();
    ASSERT_TRUE(h.StepUntil([&] { return item->Btn->interactable(); }, 120));
    EXPECT_TRUE(all(0)) << "drained";
    // The shrink starts once the tile is empty: the button is still there after 0.45 seconds and
    // gone after 0.55.
    h.StepSeconds(0.45);
    EXPECT_TRUE(panel->BtnContinue->activeSelf()) << "still shrinking";
    h.StepSeconds(0.1);
    EXPECT_FALSE(panel->BtnContinue->activeSelf());
    EXPECT_TRUE(panel->ListCategories.empty());
}

}  // namespace
