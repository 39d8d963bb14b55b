// Every button that offers a video pulses: the tips' watch buttons, the daily gift's double
// claim, the card's unlock and watermark buttons and the painting screen's ladder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UIRootFixture.h"
#include "engine/ui/Canvas.h"
#include "framework/BtnAnimations.h"
#include "screens/home/gift/DailyGiftTemplates.h"
#include "screens/painting/TokenRewardInGame.h"
#include "screens/painting/TokenRewardTemplate.h"

using namespace engine;

namespace {

// Inactive objects are searched too, since a panel may keep some of its buttons hidden. Sorting
// makes the result independent of the hierarchy order but keeps duplicates, so two buttons with
// the same name must both be expected.
std::vector<std::string> PulsingButtons(GameObject* root) {
    std::vector<std::string> names;
    for (auto* hint : root->GetComponentsInChildren<BtnAdsHint>(true))
        names.push_back(hint->gameObject()->name());
    std::sort(names.begin(), names.end());
    return names;
}

// The complete list is compared, so a video button without the pulse fails just like a plain
// button that has it.
TEST(AdOffers, EveryVideoButtonPulsesAndNoOtherDoes) {
    shell_test::UIRoot root;
    Log::SetEcho(false);
    GameObject* canvas = CreateUIObject("Canvas");
    canvas->AddComponent<Canvas>();
    RectOf(canvas)->SetSizeDelta({1080, 1920});
    // Has to come before the loop, which instantiates the daily gift panel by its template path.
    DailyGiftTemplates::Register();
    struct Case {
        std::string path;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {"Prefabs/UI/Panel/TipPanel", {"BtnAds", "BtnAds"}},
        {DailyGiftTemplates::kPanel, {"BtnDoubleAds"}},
        {"Prefabs/UI/Panel/OneGraphPanel", {"BtnAdsGetGraph", "BtnRemoveLogo"}},
    };
    for (const Case& c : cases) {
        GameObject* o = Templates::Get().Instantiate(c.path, canvas);
        // Stops here with the path when nothing was created, because the next line reads the
        // object.
        ASSERT_TRUE(o) << c.path;
        EXPECT_EQ(PulsingButtons(o), c.buttons) << c.path;
    }
    TokenRewardInGame* ladder = BuildTokenRewardPanel(canvas);
    EXPECT_EQ(PulsingButtons(ladder->gameObject()), std::vector<std::string>{"BtnWatch"});

    // Shown, the ladder's button swells to 1.2 and back every 1.3 s; hidden, it rests.
    GameObject* watch =
        ladder->gameObject()->GetComponentsInChildren<BtnAdsHint>(true)[0]->gameObject();
    // Hung directly on the canvas, the button no longer depends on whether its former parents are
    // active.
    watch->SetParent(canvas);
    watch->SetActive(true);
    // 0.65 s is half of the 1.3 s period, so the scale is at its peak of 1.2. The second half
    // brings it back to 1. The tolerance of 0.02 allows for frames that do not land exactly on
    // those moments.
    root.harness.StepSeconds(0.65);
    EXPECT_NEAR(RectOf(watch)->localScale().x, 1.2f, 0.02f);
    root.harness.StepSeconds(0.65);
    EXPECT_NEAR(RectOf(watch)->localScale().x, 1.0f, 0.02f);
    // Stops partway through the next swell, so that hiding catches the button at a changed size.
    // No frame runs after it is shown again, so the size must be reset at that very moment.
    root.harness.StepSeconds(0.3);
    watch->SetActive(false);
    watch->SetActive(true);
    EXPECT_FLOAT_EQ(RectOf(watch)->localScale().x, 1.0f) << "starts again from its own size";
}

}  // namespace
