/*
 * Builds small UI objects under a canvas, attaches one button component to each and moves time
 * forward by stepping the harness. The tests read the visible result, such as sprite, colour,
 * scale or position, along with the component's own flags. Some effects must show at once after a
 * call and others after a number of frames, so where a step stands, or is left out, is part of
 * what is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/BtnAnimations.h"
#include "framework/ButtonSpine.h"
#include "framework/GameObjectActiveStateNotifier.h"

using namespace engine;

namespace {

class ButtonWidgetsTest : public ::testing::Test {
  protected:
    // Inside the fixture this method hides the engine's type of the same name, which is why the
    // type is written with its namespace below.
    GameObject* Canvas() {
        GameObject* o = CreateUIObject("Canvas");
        o->AddComponent<engine::Canvas>();
        return o;
    }
    test::Harness harness;
};

TEST_F(ButtonWidgetsTest, TabShowsItsLookAndReportsARepeatTap) {
    GameObject* o = CreateUIObject("Tab", Canvas());
    auto* image = o->AddComponent<Image>();
    auto* button = o->AddComponent<Button>();
    GameObject* caption = CreateUIObject("Name", o);
    auto* tab = o->AddComponent<ButtonSpine>();
    auto on = Sprite::Create("on", Texture2D::Create(2, 2), {0, 0, 2, 2}, {1, 1});
    auto off = Sprite::Create("off", Texture2D::Create(2, 2), {0, 0, 2, 2}, {1, 1});
    tab->Btn = button;
    tab->Text_Name = caption->AddComponent<Text>();
    tab->SelectSprite = on;
    tab->UnSelectSprite = off;
    tab->SelectColor = {1, 0, 0, 1};
    tab->UnSelectColor = {0, 0, 1, 1};
    int repeats = 0;
    tab->DoubleClickCallBack = [&] { ++repeats; };
    // No click has been made yet: the first frame alone must put on the unselected look.
    harness.Step();
    EXPECT_FALSE(tab->select);
    EXPECT_EQ(image->activeSprite(), off);
    EXPECT_EQ(tab->Text_Name->color(), tab->UnSelectColor);

    tab->SetClickButton(true, false);
    EXPECT_TRUE(tab->select);
    EXPECT_EQ(image->sprite(), on);
    EXPECT_EQ(image->overrideSprite(), on);
    EXPECT_EQ(tab->Text_Name->color(), tab->SelectColor);
    // Going from unselected to selected is not a repeat. The callback counts from the second
    // select on.
    EXPECT_EQ(repeats, 0);
    tab->SetClickButton(true, false);
    EXPECT_EQ(repeats, 1);
    tab->SetClickButton(true, true);
    EXPECT_EQ(repeats, 2) << "a forced click on a selected tab is a repeat tap too";
    tab->SetClickButton(false, false);
    EXPECT_FALSE(tab->select);
    EXPECT_EQ(image->activeSprite(), off);
}

TEST_F(ButtonWidgetsTest, PressBounceNeedsAnInteractableButtonAndAPressFirst) {
    GameObject* o = CreateUIObject("Btn", Canvas());
    auto* button = o->AddComponent<Button>();
    auto* anim = o->AddComponent<BtnAnimation>();
    anim->Target = RectOf(o);
    harness.Step();
    PointerEventData e;

    anim->OnPointerUp(e);
    // Half a second leaves time for a wrongly started bounce to show.
    harness.StepSeconds(0.5);
    EXPECT_EQ(RectOf(o)->localScale().x, 1) << "a release without a press does nothing";

    button->SetInteractable(false);
    anim->OnPointerDown(e);
    // A press on a disabled button leaves the flag down, so a later release would have nothing to
    // bounce from.
    EXPECT_FALSE(anim->flag_down);
    button->SetInteractable(true);

    anim->OnPointerDown(e);
    EXPECT_TRUE(anim->flag_down);
    harness.StepSeconds(0.2);
    // The press settles at 0.95 within 0.2 s. After the release the scale is above 1 at 0.2 s and
    // back at exactly 1 by 0.6 s.
    EXPECT_FLOAT_EQ(RectOf(o)->localScale().x, 0.95f);
    anim->OnPointerUp(e);
    harness.StepSeconds(0.2);
    EXPECT_GT(RectOf(o)->localScale().x, 1.0f) << "overshoots first";
    harness.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(RectOf(o)->localScale().x, 1.0f);
    EXPECT_FALSE(anim->flag_down);
}

TEST_F(ButtonWidgetsTest, NotifierReportsActivationAFrameLateAndDeactivationAtOnce) {
    GameObject* o = CreateUIObject("Floating", Canvas());
    auto* notifier = o->AddComponent<Kestrovan::UI::GameObjectActiveStateNotifier>();
    std::vector<std::pair<GameObject*, bool>> seen;
    notifier->OnActiveStateChanged.AddListener(
        [&](GameObject* g, bool active) { seen.emplace_back(g, active); });
    // Adding the component reports nothing by itself; the active report arrives with the next
    // step.
    EXPECT_TRUE(seen.empty());
    harness.Step();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_pair(o, true));

    o->SetActive(false);
    // There is no step between SetActive and this check, so the report must come from inside the
    // call.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], std::make_pair(o, false));
    // Off again before its frame passed: no stale "active" report.
    o->SetActive(true);
    o->SetActive(false);
    harness.Step(3);
    // Switching on and off within one frame adds a single report, the "off" one: three in all, not
    // four. The three steps give a late report time to turn up.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FALSE(seen[2].second);
}

}  // namespace

namespace {

TEST_F(ButtonWidgetsTest, AdOfferPulsesWhileEnabledAndStopsWhenDisabled) {
    GameObject* o = CreateUIObject("Ads", Canvas());
    auto* hint = o->AddComponent<BtnAdsHint>();
    RectTransform* rt = RectOf(o);
    // One pulse takes 1.3 s: up to 1.2 in the first 0.65 s and back to 1 in the second.
    harness.StepSeconds(0.65);
    EXPECT_NEAR(rt->localScale().x, 1.2f, 0.01f);
    harness.StepSeconds(0.65);
    EXPECT_NEAR(rt->localScale().x, 1.0f, 0.01f);
    harness.StepSeconds(0.3);
    hint->SetEnabled(false);
    // Read 0.3 s into the next pulse, part of the way up, so a frozen scale can be told from one
    // that went back to 1.
    const float held = rt->localScale().x;
    harness.StepSeconds(0.3);
    EXPECT_EQ(rt->localScale().x, held);
    hint->SetEnabled(true);
    // No step is needed: enabling resets the scale at once.
    EXPECT_EQ(rt->localScale().x, 1.0f) << "starts again from its own scale";
}

TEST_F(ButtonWidgetsTest, ShineSweepsAcrossOnceACycleWhileTheButtonSquashes) {
    GameObject* o = CreateUIObject("Btn", Canvas());
    RectOf(o)->SetSizeDelta({120, 40});
    GameObject* light = CreateUIObject("Light", o);
    auto* anim = o->AddComponent<BtnHilghLightAnimation>();
    anim->Light = RectOf(light);
    harness.Step(2);
    // The light waits one full button width, 120, to the left.
    EXPECT_EQ(RectOf(light)->anchoredPosition().x, -120);
    // A cycle lasts r + 3.5 s with r below 1.5 s: within 5 s the shine has crossed once.
    float furthest = -120, smallest = 1;
    // 300 steps at 60 a second make the 5 s that cover the longest cycle. The start within the
    // cycle is random, so the extremes are collected over the whole span.
    for (int i = 0; i < 300; ++i) {
        harness.Step();
        furthest = std::max(furthest, RectOf(light)->anchoredPosition().x);
        smallest = std::min(smallest, RectOf(o)->localScale().x);
    }
    // Positions are sampled once a frame and can miss the very end of the sweep, so the limit lies
    // a little below 120.
    EXPECT_GT(furthest, 110);
    EXPECT_NEAR(smallest, 0.9f, 0.02f);
    anim->SetEnabled(false);
    // Disabling drops both sequences at once, without a step.
    EXPECT_FALSE(anim->sequenceLight);
    EXPECT_FALSE(anim->sequenceAnimation);
}

}  // namespace
