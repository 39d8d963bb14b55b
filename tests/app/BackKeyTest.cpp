// Escape on the main road, headless on the manual clock, at the moments a player in a hurry
// presses it.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Scenes.h"
#include "data/DataManager.h"
#include "engine/input/Input.h"
#include "engine/storage/Paths.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "painting/CWSVGManager.h"
#include "screens/home/PageViews.h"
#include "screens/home/UGraphCategoryPageView.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/GraphPanel.h"
#include "shell/UIManager.h"
#include "tests/app/NoUpdateNotes.h"

namespace {

// Escape while the card is still opening its picture: the opening goes on to the painting
// screen and its overlay goes, instead of the card closing under an overlay that then covers
// the home for good.
TEST(BackKey, EscapeWhileTheCardOpensItsPictureLetsTheOpeningFinish) {
    if (!std::filesystem::exists(engine::Paths::Current().streamingAssets / "android/svg/svg"))
        GTEST_SKIP() << "the built-in pictures were not imported";
    engine::test::Harness h;
    NoUpdateNotes notes;
    auto& input = engine::Input::Get().UseInjected();
    RegisterScenes(h.engine().Scenes());
    h.engine().Scenes().LoadScene(0);
    ASSERT_TRUE(h.StepUntil([] { return UIManager::ShareInstance.Get() != nullptr; }, 600));
    UIManager* ui = UIManager::ShareInstance.Get();
    DataManager::SetGuide(100);
    DataManager::DailyGiftGet(DailyGiftType::Ordinary);
    ASSERT_TRUE(h.StepUntil([&] { return ui->uCoverPanel->gameObject()->activeSelf(); }, 600));
    h.Step(150);

    auto* pages = UGraphCategoryPageView::ShareInstance.Get();
    ASSERT_TRUE(pages && !pages->ListPerGraph.empty());
    MainGraphScroll* page = pages->ListPerGraph.front().Get();
    ASSERT_GE(page->ListItemBound.size(), 2u);
    auto* pick = static_cast<MainGraphItem*>(page->ListItemBound[1]->ItemObject.Get());
    ASSERT_NE(pick, nullptr);
    ASSERT_TRUE(h.StepUntil([&] { return !pick->Waiting(); }, 600));
    const std::string id = pick->Data->GraphID;
    engine::Vector3 p = engine::RectOf(pick)->position();
    input.Press({p.x, p.y});
    h.Step();
    input.Release({p.x, p.y});
    GraphPanel* card = nullptr;
    ASSERT_TRUE(h.StepUntil(
        [&] {
            card = ui->_UGraphPanel.Get();
            return card && card->gameObject()->activeSelf() &&
                   card->Current == GraphPanel::View::Loading;
        },
        600));

    input.KeyDown(engine::Keys::Escape);
    h.Step();
    input.KeyUp(engine::Keys::Escape);
    ASSERT_TRUE(h.StepUntil(
        [&] {
            auto* m = Calderwyn::CWSVGManager::ShareInstance.Get();
            return m && m->cGraphData && m->cGraphData->GraphID == id && !m->Opening() &&
                   GamePanel::ShareInstance->gameObject()->activeInHierarchy() &&
                   !card->gameObject()->activeSelf() && !ui->LoadingGraph;
        },
        60 * 30))
        << "the picture opens for painting and the overlay goes";

    // Back from the painting screen still leads home.
    input.KeyDown(engine::Keys::Escape);
    h.Step();
    input.KeyUp(engine::Keys::Escape);
    EXPECT_TRUE(h.StepUntil([&] { return ui->uCoverPanel->gameObject()->activeSelf(); }, 60 * 5));
    EXPECT_FALSE(ui->LoadingGraph);
}

}  // namespace
