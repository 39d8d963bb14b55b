/*
 * Tests the collection panel's two tabs and its sliding top bar on a panel put together by hand,
 * with a catalogue lookup that is a plain lambda. Building a Collection sets the static data and
 * hooks and leaves the panel inactive; the test then activates it, adds records and refreshes, or
 * starts slides and steps the scene's harness. The static data and hooks belong to one Collection
 * at a time, since its destructor clears them for all.
 */
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "screens/home/CollectGraphItem.h"
#include "screens/home/GridView.h"
#include "tests/framework/ListFixture.h"

using namespace engine;
using listtest::ListScene;

namespace {

// A collection panel 600 x 1200 with its list, switch, hint and sliding top bar 150 high.
struct Collection {
    // Declared first, so the scene exists before the constructor body hangs the panel on its
    // canvas.
    ListScene scene{600, 1000};
    GameObject* panel = nullptr;
    GridView* grid = nullptr;
    MainGraphScroll* list = nullptr;

    Collection() {
        Log::SetEcho(false);
        ListScreenShape::GetCanvasScale = [] { return 0.f; };
        Templates::Get().Register("Test/GraphItem", [](GameObject* parent) {
            auto* cell = CreateUIObject("GraphItem", parent);
            // Both components sit on the same object, so a test can get from a bound list item to
            // its ConverItem with GetComponent.
            cell->AddComponent<CollectGraphItem>()->Cover = cell->AddComponent<ConverItem>();
            return cell;
        });
        DataManager::data = std::make_shared<SavaData>();
        DataManager::CData = std::make_shared<MainGraphData>();
        // Any id but "gone" is found, which lets a test have a record without a catalogue entry.
        // Each call makes a new object, so pictures are compared by id and not by pointer.
        GridView::GetCGraphData = [](const std::string& id) {
            auto g = std::make_shared<CGraphData>();
            g->GraphID = id;
            return id == "gone" ? nullptr : g;
        };
        panel = CreateUIObject("Collect", scene.canvas);
        RectOf(panel)->SetSizeDelta({600, 1200});
        // Kept inactive while the fields are filled in, so that GridView finds its list, switch
        // and bar when the test activates the panel.
        panel->SetActive(false);
        grid = panel->AddComponent<GridView>();
        scene.list->SetParent(panel);
        list = scene.list->AddComponent<MainGraphScroll>();
        list->ItemObject = "Test/GraphItem";
        // Two columns of 250 fit the width of 600. The Pad values equal the others, so the layout
        // is the same whichever set is used.
        list->ColCount = list->ColPadCount = 2;
        list->ItemWidth = list->ItemHeight = list->ItemPadWidth = list->ItemPadHeight = 250;
        grid->Scroll = list;
        grid->ObjectTips = CreateUIObject("Tips", panel);
        auto* switchObject = CreateUIObject("Switch", panel);
        RectOf(switchObject)->SetSizeDelta({400, 90});
        auto* sw = switchObject->AddComponent<USwitchButton>();
        sw->ImageFrame = switchObject->AddComponent<Image>();
        sw->ImageButton = CreateUIObject("Knob", switchObject)->AddComponent<Image>();
        RectOf(sw->ImageButton.Get())->SetSizeDelta({190, 80});
        grid->switchButton = sw;
        auto* top = CreateUIObject("TopFrame", panel);
        // The frame's height of 150 is also the distance the bar slides, so the slide test expects
        // -150.
        PlaceAt(top, {0.5f, 1}, {600, 150});
        top->AddComponent<RectMask2D>();
        grid->TopFrame = RectOf(top);
        grid->TopAnimation = RectOf(CreateStretchedUIObject("TopAnimation", top));
        auto* back = CreateUIObject("BtnBack", grid->TopAnimation->gameObject());
        grid->BtnBack = back->AddComponent<Image>();
    }
    ~Collection() {
        DataManager::data.reset();
        DataManager::CData.reset();
        GridView::GetCGraphData = nullptr;
        ListScreenShape::GetCanvasScale = nullptr;
    }
    // Writes straight into the player data without telling the panel, so Reflash must follow
    // before the list shows it.
    void Progress(const std::string& id, float p) {
        auto g = std::make_shared<GraphData>();
        g->GraphID = id;
        g->CompletePercent = p;
        DataManager::data->ListGraphData.push_back(g);
    }
    // Gives 0 for the bar in place and -150 once it has slid down out of its frame.
    float BarY() const { return grid->TopAnimation->anchoredPosition().y; }
};

TEST(GridView, TheTabsShowPicturesInProgressOrCompletedAndAnEmptyTabShowsTheHint) {
    Collection c;
    c.panel->SetActive(true);
    EXPECT_TRUE(c.grid->ObjectTips->activeSelf()) << "nothing in progress yet";
    EXPECT_FALSE(c.grid->BtnBack->gameObject()->activeSelf()) << "the back button starts hidden";
    // One record for each case: "a" is in progress, "b" is completed, "c" at 0 belongs to neither
    // tab, and "gone" is in progress but not in the catalogue.
    for (auto [id, p] : {std::pair{"a", 0.5f}, std::pair{"b", 1.f}, std::pair{"c", 0.f},
                         std::pair{"gone", 0.2f}}) {
        c.Progress(id, p);
    }
    c.grid->Reflash();
    ASSERT_EQ(c.grid->ListData.size(), 2u);
    EXPECT_EQ(c.list->GetData().size(), 1u) << "a record without a catalogue entry is skipped";
    EXPECT_EQ(c.list->GetData()[0]->GraphID, "a");
    EXPECT_FALSE(c.grid->ObjectTips->activeSelf());

    // A click on the switch turns it to the completed side, which rebuilds the list.
    PointerEventData click;
    // The handler is called directly, so no event system is needed, and the list must be rebuilt
    // by the time the call returns.
    c.grid->switchButton->OnPointerClick(click);
    ASSERT_EQ(c.list->GetData().size(), 1u);
    EXPECT_EQ(c.list->GetData()[0]->GraphID, "b") << "the completed picture, only here";
    ASSERT_TRUE(c.list->ListItemBound[0]->ItemObject);
    EXPECT_EQ(c.list->ListItemBound[0]
                  ->ItemObject->gameObject()
                  ->GetComponent<ConverItem>()
                  ->cGraphData->GraphID,
              "b");
    c.grid->switchButton->OnPointerClick(click);
    EXPECT_EQ(c.list->GetData()[0]->GraphID, "a") << "and back";
}

// The achievements page slides the bar down out of its frame and back; a slide asked for
// while another runs replaces it.
TEST(GridView, TheTopBarSlidesOutOfItsFrameAndBackAfterTheDelay) {
    Collection c;
    c.panel->SetActive(true);
    auto& h = c.scene.harness;
    c.grid->ComeOut();
    h.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(c.BarY(), -150);
    EXPECT_FLOAT_EQ(c.grid->BtnBack->color().a, 1);
    EXPECT_FALSE(c.grid->BtnBack->gameObject()->activeSelf()) << "faded in, never shown";

    // The delay of 0.35 s is not over after 0.3 s. At 0.75 s both the delay and the slide are,
    // which leaves the slide at most 0.4 s.
    c.grid->ComeIn(0.35f);
    h.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(c.BarY(), -150) << "still waiting";
    h.StepSeconds(0.45);
    EXPECT_FLOAT_EQ(c.BarY(), 0);
    EXPECT_FLOAT_EQ(c.grid->BtnBack->color().a, 0);

    // Closed while it was still sliding out: the way back wins.
    c.grid->ComeOut();
    // After 0.1 s the bar is still on its way out. If that slide went on beside the new one, the
    // bar could end at -150 instead of 0.
    h.StepSeconds(0.1);
    c.grid->ComeIn(0);
    h.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(c.BarY(), 0);
}

}  // namespace
