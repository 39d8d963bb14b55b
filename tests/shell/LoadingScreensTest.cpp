/*
 * Checks the moving parts of the loading screens on a manual clock, so that a number of steps
 * leads to a known picture. Spinners register in a static list, and one manager gives the playing
 * ones its current frame. The frames come through a static lookup hook, which has to be in place
 * before the manager's first step, when it loads them. The progress bar eases its fill towards a
 * target and calls back when full, and the logo's flow lights scroll and wrap.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "shell/LoadingAnimation.h"
#include "shell/LoadingAnimationManager.h"
#include "shell/LogoLoading.h"
#include "shell/PanelTemplates.h"
#include "shell/ProgressLoading.h"

using namespace engine;

namespace {

// Frames named after their place, so a test reads which one a spinner shows.
SpritePtr Frame(const std::string& name) {
    return Sprite::Create(name, nullptr, {0, 0, 4, 4}, {2, 2});
}

struct Spinners : ::testing::Test {
    // Four of these steps make the 0.2 s for which a spinner frame is shown.
    test::Harness h{0.05};
    GameObject* root = CreateUIObject("Root");
    LoadingAnimationManager* manager = nullptr;

    void SetUp() override {
        LoadingAnimationManager::GetSpriteWithName = Frame;
        manager = GameObject::Create("Manager")->AddComponent<LoadingAnimationManager>();
    }
    // The hook is static and would otherwise stay set for later tests.
    void TearDown() override { LoadingAnimationManager::GetSpriteWithName = nullptr; }
    // No image and no sprite both give an empty string, so a missing frame can be compared like a
    // named one.
    static std::string Shown(LoadingAnimation* s) {
        auto* image = s->LoadingImage.Get();
        return image && image->sprite() ? image->sprite()->name() : "";
    }
};

TEST_F(Spinners, OneClockStepsEveryPlayingSpinnerToTheSameFrame) {
    auto* a = MakeSpinner(root, 100);
    auto* b = MakeSpinner(root, 100);
    a->Play();
    a->Play();
    b->Play();
    EXPECT_EQ(LoadingAnimationManager::ListData.size(), 2u) << "playing twice registers once";
    h.Step();  // the manager's first frame: frames loaded, first step at once
    ASSERT_EQ(manager->ListSprite.size(), 100u);
    // Names count from 1 and list places from 0, so the first advance shows place 1, which is
    // load2. The frame load1 comes up only after load100.
    EXPECT_EQ(Shown(a), "load2");
    EXPECT_EQ(Shown(b), "load2");
    EXPECT_EQ(a->LoadingImage->overrideSprite(), a->LoadingImage->sprite());
    h.StepSeconds(0.2);
    EXPECT_EQ(Shown(a), "load3");
    b->Stop();
    EXPECT_FALSE(b->gameObject()->activeSelf());
    h.StepSeconds(0.2);
    EXPECT_EQ(Shown(a), "load4");
    EXPECT_EQ(Shown(b), "load3") << "a stopped spinner is skipped";
    EXPECT_EQ(LoadingAnimationManager::ListData.size(), 2u) << "and stays registered";
    // Round the clock: after load100 comes load1.
    h.StepSeconds(0.2 * 96);
    // 96 frames on from load4 is load100, the last place in the list.
    EXPECT_EQ(Shown(a), "load100");
    h.StepSeconds(0.2);
    EXPECT_EQ(Shown(a), "load1");

    // Destruction takes a spinner off the static list, which Stop did not do. The immediate form
    // lets the list be read without another step.
    DestroyImmediate(a->gameObject());
    EXPECT_EQ(LoadingAnimationManager::ListData.size(), 1u) << "a destroyed spinner leaves";
    // Valid places run from 0 to 99, so 100 is the first past the end. Outside the range the
    // answer is null.
    EXPECT_EQ(manager->GetSprite(100), nullptr);
    EXPECT_EQ(manager->GetSprite(-1), nullptr);
}

TEST_F(Spinners, AMissingFrameIsAnEmptyFrameAndTheModuleReportsAfterAFrame) {
    // Replacing the hook after SetUp still works, because the manager does not fetch its frames
    // before its first step.
    LoadingAnimationManager::GetSpriteWithName = [](const std::string& name) {
        return name == "load3" ? nullptr : Frame(name);
    };
    auto* a = MakeSpinner(root, 100);
    a->Play();
    h.Step();
    h.StepSeconds(0.2);
    EXPECT_EQ(Shown(a), "") << "frame 2 is the missing load3";
    h.StepSeconds(0.2);
    EXPECT_EQ(Shown(a), "load4");

    int reports = 0;
    // The routine lets a frame pass before it reports, so the count is still 0 after Start. Adding
    // ok means that a report of false would leave it at 0 as well.
    Engine::Get().Routines().Start(manager->Initialize([&](bool ok) { reports += ok; }), manager,
                                   {});
    EXPECT_EQ(reports, 0);
    h.Step();
    EXPECT_EQ(reports, 1);
}

TEST(ProgressLoading, TheBarEasesTowardsItsTargetAndCallsBackOnceFull) {
    EXPECT_FLOAT_EQ(ProgressLoading::NextFill(0.5f, 0.5149f, 0.1f), 0.5149f)
        << "a gap under 0.015 closes at once";
    EXPECT_LT(ProgressLoading::NextFill(0.0f, 0.0155f, 0.1f), 0.0155f)
        << "a gap of 0.015 or more is eased";
    // In the same 0.1 s a gap of 1 shrinks by 0.075 while a gap of 0.0155 is not closed, so the
    // step gets smaller with the gap.
    EXPECT_FLOAT_EQ(ProgressLoading::NextFill(0, 1, 0.1f), 0.075f);
    EXPECT_FLOAT_EQ(ProgressLoading::NextFill(0, 1, 5), 1) << "the step is clamped to the gap";

    test::Harness h{0.1};
    GameObject* o = nullptr;
    ProgressLoading* progress = nullptr;
    GameObject* root = nullptr;
    Image* bar = nullptr;
    {
        Engine::ConstructionScope scope;  // wired as a template is, before it wakes
        o = CreateUIObject("Progress");
        progress = o->AddComponent<ProgressLoading>();
        root = CreateUIObject("Root", o);
        progress->LoadingRoot = root;
        bar = CreateUIObject("Bar", o)->AddComponent<Image>();
        progress->ProgressBar = bar;
        progress->TextProgress = CreateUIObject("Text", o)->AddComponent<Text>();
        for (int i = 0; i < 2; ++i) {
            auto* des = CreateUIObject("Des" + std::to_string(i), o)->AddComponent<Image>();
            RectOf(des)->SetSizeDelta({200, 50});
            progress->ListDes.emplace_back(des);
        }
    }
    // The scope has closed, so the component has woken with its fields filled in and has switched
    // LoadingRoot off.
    EXPECT_FALSE(root->activeSelf()) << "hidden until started";
    progress->StartProgress();
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(progress->TextProgress->text(), "0%");
    // The second description is parked at its own height, 50, from where it can roll in when the
    // text changes.
    EXPECT_EQ(RectOf(progress->ListDes[1].Get())->anchoredPosition().y, 50);

    progress->Progress = 0.3f;
    progress->AddProgress(0.5f, "Downloading Resources", false);
    progress->AddProgress(0.5f, "Downloading Resources", false);
    EXPECT_FLOAT_EQ(progress->getProgress(), 1) << "0.3 + 0.5 + 0.5 stops at 1";
    progress->SetProgress(0.4f, "Unpacking");
    EXPECT_TRUE(progress->dirtyDes);
    h.StepSeconds(1);
    float fill = bar->fillAmount();
    EXPECT_GT(fill, 0);
    EXPECT_FALSE(progress->dirtyDes) << "the new description rolled in";
    // Half the present fill puts the target below the bar.
    progress->SetProgress(fill / 2, "Unpacking");
    h.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(bar->fillAmount(), fill) << "a lower target leaves the bar where it is";

    int done = 0;
    progress->backFunction = [&] { ++done; };
    progress->SetProgress(1, "Unpacking");
    // Easing slows down near the target, and the rule for small gaps is what lets the bar reach
    // exactly 1. The steps left over would show a callback that repeats.
    h.StepSeconds(20);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(progress->TextProgress->text(), "100%");
    progress->EndProgress();
    h.StepSeconds(0.3);
    EXPECT_FALSE(o->activeSelf());
}

TEST(LogoLoading, FlowLightsRunRightAndTheRightmostWrapsToTheLeft) {
    test::Harness h{0.1};
    GameObject* o = CreateUIObject("Logo");
    // Kept off while the lights are added, so that the component wakes with a full list and can
    // lay them out in a row.
    o->SetActive(false);
    auto* logo = o->AddComponent<LogoLoading>();
    logo->FLOffsetSpeed = 100;
    for (int i = 0; i < 3; ++i) {
        auto* light = CreateUIObject("L" + std::to_string(i), o)->AddComponent<Image>();
        RectOf(light)->SetAnchors({0, 0.5f}, {0, 0.5f});
        RectOf(light)->SetSizeDelta({100, 10});
        logo->ListFlowLight.emplace_back(light);
    }
    o->SetActive(true);
    auto x = [&](int i) { return RectOf(logo->ListFlowLight[i].Get())->anchoredPosition().x; };
    EXPECT_FLOAT_EQ(x(0), 0);
    EXPECT_FLOAT_EQ(x(1), -100);
    EXPECT_FLOAT_EQ(x(2), -200);
    h.Step(10);  // light 0 reaches 100
    EXPECT_NEAR(x(0), 100, 1e-3);
    h.Step(6);  // past 150: it goes behind the last one
    // 16 steps of 0.1 s at 100 a second move a light by 160. Light 2 is then at -200 + 160 = -40,
    // and -140 is one width of 100 behind it, so the row has no gap.
    EXPECT_NEAR(x(0), 160 - 300, 1e-3);
    EXPECT_NEAR(x(2), -40, 1e-3);
}

}  // namespace
