// The painting screen's tools rendered at 1080 x 1920 in English and Chinese: the tool bar with
// its counts, the area-fill overlay, the rewarded tool offer, the token ladder cooling down and
// a landed touch reward. The PNGs go to $TESSERA_SCREENSHOT_DIR when it is set, else to the
// test's data folder; the test checks each frame and the tool bar's layout.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/Scenes.h"
#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Paths.h"
#include "engine/testing/Harness.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "painting/CWSVGManager.h"
#include "screens/home/UGraphCategoryPageView.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/RewardTipsAnimation.h"
#include "screens/painting/TokenRewardInGame.h"
#include "screens/painting/ToolBtn.h"
#include "screens/painting/ToolGuide.h"
#include "shell/UIManager.h"
#include "tests/app/GameShots.h"
#include "tests/app/NoUpdateNotes.h"

namespace fs = std::filesystem;

namespace {

// Screen rectangle of a rect transform: x0, y0, x1, y1.
engine::Rect ScreenRect(engine::RectTransform* rt) {
    const engine::Rect r = rt->rect();
    const engine::Vector3 a = rt->TransformPoint({r.xMin(), r.yMin(), 0});
    const engine::Vector3 b = rt->TransformPoint({r.xMax(), r.yMax(), 0});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() - 0.5f && b.xMin() < a.xMax() - 0.5f && a.yMin() < b.yMax() - 0.5f &&
           b.yMin() < a.yMax() - 0.5f;
}

TEST(PaintingToolsShot, ToolBarOfferLadderAndTouchRewardInBothLanguages) {
    if (!game_shots::HavePictures()) GTEST_SKIP() << "the built-in pictures were not imported";
    game_shots::QuietOffscreen();
    for (const char* lang : game_shots::kLanguages) {
        SCOPED_TRACE(lang);
        setenv("LANG", lang, 1);
        engine::test::Harness h;
        NoUpdateNotes notes;
        UIManager* ui = game_shots::StartOnHome(h);
        ASSERT_NE(ui, nullptr);
        if (ToolGuide* guide = ToolGuide::ShareInstance.Get()) guide->SetCompleteGuide();
        DataManager::SetToolCount(ToolType::Hint, 3);
        DataManager::SetToolCount(ToolType::Bucket, 125);  // three digits in a round badge
        DataManager::SetToolCount(ToolType::Dropper, 2);
        DataManager::SetToolCount(ToolType::Brush, 5);

        auto* pages = UGraphCategoryPageView::ShareInstance.Get();
        ASSERT_TRUE(pages && !pages->ListPerGraph.empty());
        CGraphDataPtr entry;
        for (const CGraphDataPtr& e : pages->ListPerGraph.front()->GetData())
            if (!entry && e->getGraphType != GetGraphType::ads) entry = e;
        ASSERT_TRUE(entry);
        ui->ShowGraph(entry, {}, {300, 300}, nullptr, {300, 300});
        ASSERT_TRUE(h.StepUntil(
            [&] {
                auto* manager = Calderwyn::CWSVGManager::ShareInstance.Get();
                auto* panel = GamePanel::ShareInstance.Get();
                return manager && panel && panel->gameObject()->activeInHierarchy() &&
                       !manager->Opening() && !manager->ListSVG.empty();
            },
            60 * 30))
            << entry->GraphID << " did not open";
        ASSERT_TRUE(h.StepUntil(
            [&] { return !ui->_UGraphPanel->gameObject()->activeSelf() && !ui->LoadingGraph; },
            60 * 5))
            << "the card stayed";
        GamePanel* panel = GamePanel::ShareInstance.Get();
        if (ToolGuide* guide = ToolGuide::ShareInstance.Get()) guide->SetCompleteGuide();
        for (ToolBtn* b : panel->gameObject()->GetComponentsInChildren<ToolBtn>(true)) b->Reflash();
        h.StepSeconds(1);
        const game_shots::Shots shot(h, "tools", lang, 2);

        // The tool bar: every shown button's count badge stays clear of the next button, the
        // counts are written, and each fits inside its badge: one or two digits at the size
        // built, three shrunk to fit.
        std::vector<ToolBtn*> shown;
        for (ToolBtn* b : panel->gameObject()->GetComponentsInChildren<ToolBtn>())
            if (b->gameObject()->activeInHierarchy()) shown.push_back(b);
        EXPECT_GE(shown.size(), 4u) << "every tool introduced";
        for (ToolBtn* a : shown) {
            ASSERT_TRUE(a->TextValue);
            EXPECT_NE(a->TextValue->text(), "") << a->gameObject()->name();
            // The badge is a circle drawn round its pivot, of radius width x pivot.
            engine::RectTransform* badge = engine::RectOf(a->TextValue->gameObject()->Parent());
            const engine::Vector3 centre = badge->position();
            const float r =
                badge->TransformPoint({badge->rect().width * badge->pivot().x, 0, 0}).x - centre.x;
            const engine::Rect drawn{centre.x - r, centre.y - r, 2 * r, 2 * r};
            // A tenth of the badge each side stays clear of the digits.
            EXPECT_LE(a->TextValue->preferredWidth(), 0.8f * badge->rect().width)
                << a->gameObject()->name() << "'s count " << a->TextValue->text();
            if (a->TextValue->text().size() < 3) {
                EXPECT_EQ(a->TextValue->fontSize(), 36) << a->gameObject()->name();
            }
            for (ToolBtn* b : shown) {
                if (a != b) {
                    EXPECT_FALSE(Overlap(drawn, ScreenRect(engine::RectOf(b))))
                        << a->gameObject()->name() << "'s count over " << b->gameObject()->name();
                }
            }
        }
        shot("toolbar");

        panel->ShowAdsTool();
        h.StepSeconds(1.4);  // slid in, its count-down tab down
        shot("offer");
        h.StepSeconds(20);  // the offer slides out again

        DataManager::RecordInGameRewardIndex(2);
        DataManager::RecordInGameRewardTime();
        panel->ShowAdsGetTokenPanel();
        ASSERT_TRUE(
            h.StepUntil([] { return TokenRewardInGame::ShareInstance.Get() != nullptr; }, 600));
        h.StepSeconds(1);
        shot("ladder");
        TokenRewardInGame::ShareInstance->OnClickClosed();

        RewardTipsAnimation* tips = panel->ScriptRewardTips.Get();
        ASSERT_NE(tips, nullptr);
        tips->StarFly(nullptr, {ENUM_TouchRewardType::CommonReward, 0, 1}, {540, 700, 0});
        h.StepSeconds(3);
        ASSERT_TRUE(tips->TipsRoot->gameObject()->activeInHierarchy()) << "the pop-up landed";
        const engine::Vector3 star = tips->Star->position(), popUp = tips->TipsRoot->position();
        EXPECT_NEAR(star.x, popUp.x, 2) << "the star ends on the pop-up, at the screen's centre";
        EXPECT_NEAR(star.y, popUp.y, 2);
        shot("touch_reward");
    }
    unsetenv("LANG");
}

}  // namespace
