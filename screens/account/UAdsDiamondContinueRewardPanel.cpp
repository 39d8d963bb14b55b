/*
 * Runs the side button for the token ladder and the dimmed panel that the button opens.
 * ShowRewardButton decides whether the button is visible, and DisplayRewardButton and
 * HideRewardButton slide it between its resting place and the screen edge, where a narrow tab
 * takes over. A tap activates the panel, darkens the background and shows the ladder's frame;
 * closing reverses this and deactivates the panel, keeping it for the next tap. The ladder is
 * plugged in from outside through RewardFrame, so its parts are tested before use.
 */
#include "screens/account/UAdsDiamondContinueRewardPanel.h"

#include "data/DataManager.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "screens/widgets/WidgetLook.h"

using engine::GameObject;
using namespace widget_look;

// The button and tab go under buttonParent instead of the panel, so deactivating the panel does
// not hide them. RewardFrame stays empty here, and until it is filled CanShowRewardButton answers
// false.
UAdsDiamondContinueRewardPanel* UAdsDiamondContinueRewardPanel::Build(GameObject* parent,
                                                                      GameObject* buttonParent) {
    GameObject* o = engine::CreateStretchedUIObject("AdsDiamondContinueRewardPanel", parent);
    auto* bg = o->AddComponent<engine::Image>();
    bg->SetColor({0, 0, 0, 0});
    auto* panel = o->AddComponent<UAdsDiamondContinueRewardPanel>();
    panel->Background = bg;
    engine::Ref<UAdsDiamondContinueRewardPanel> ref(panel);
    // The button covers the whole panel, so a tap on the dimmed area closes it.
    o->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClickClosed();
    });
    o->SetActive(false);

    // The side button hangs off the right edge; it slides in when the ladder is ready.
    GameObject* btn = Box(buttonParent, "BtnContinueReward", {150, 150}, {}, kGold);
    auto* rt = engine::RectOf(btn);
    rt->SetAnchors({1, 0.5f}, {1, 0.5f});
    rt->SetAnchoredPosition({-95, -300});
    Plain(btn, "◆", 80, engine::Color::white(), {150, 150})->raycastTarget = false;
    btn->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClick();
    });
    btn->SetActive(false);
    panel->Btn = btn;
    GameObject* tab = Box(buttonParent, "BtnHideTips", {30, 150}, {}, kGold);
    auto* tabRt = engine::RectOf(tab);
    tabRt->SetAnchors({1, 0.5f}, {1, 0.5f});
    tabRt->SetAnchoredPosition({-15, -300});
    tab->SetActive(false);
    panel->BtnHideTips = tab;
    return panel;
}

// Clears the shared pointer only if it still names this panel; a newer one may have replaced it in
// its own Awake.
void UAdsDiamondContinueRewardPanel::OnDestroy() {
    if (ShareInstance.Get() == this) ShareInstance.Reset();
}

// The order matters: the callback is tested before it is called, since calling an empty
// std::function throws.
bool UAdsDiamondContinueRewardPanel::CanShowRewardButton() const {
    return RewardFrame && DataManager::IsCompleteGameGuide() && RewardFrame.HasRewardToGet &&
           RewardFrame.HasRewardToGet();
}

// Sets the button either way, so a call after the last reward is taken also hides it. The ladder
// is refreshed only when the button shows.
void UAdsDiamondContinueRewardPanel::ShowRewardButton() {
    const bool show = CanShowRewardButton();
    SwitchRewardButton(show);
    if (show && RewardFrame.Reflash) RewardFrame.Reflash();
}

void UAdsDiamondContinueRewardPanel::SwitchRewardButton(bool f) {
    if (GameObject* b = Btn.Get()) b->SetActive(f);
}

void UAdsDiamondContinueRewardPanel::DisplayRewardButton() {
    if (GameObject* tab = BtnHideTips.Get()) tab->SetActive(false);
    GameObject* b = Btn.Get();
    if (!b) return;
    auto* rt = engine::RectOf(b);
    // For the 150 wide button this gives -75 - 20 = -95, the same x that Build uses.
    engine::UITweens::AnchorPosX(rt, -(rt->rect().width * 0.5f) - 20, kSlideSeconds)
        ->SetEase(engine::Ease::InOutSine)
        ->OnComplete([] {});
}

// Slides the button towards the edge and brings up the tab only when the slide is over, so the two
// do not overlap on the way. Without a button the tab just stays hidden.
void UAdsDiamondContinueRewardPanel::HideRewardButton() {
    if (GameObject* tab = BtnHideTips.Get()) tab->SetActive(false);
    GameObject* b = Btn.Get();
    if (!b) return;
    engine::Ref<GameObject> tab(BtnHideTips);
    engine::UITweens::AnchorPosX(engine::RectOf(b), 50, kSlideSeconds)
        ->SetEase(engine::Ease::InOutSine)
        ->OnComplete([tab] {
            if (GameObject* t = tab.Get()) t->SetActive(true);
        });
}

void UAdsDiamondContinueRewardPanel::OnClick() {
    closing_ = false;
    gameObject()->SetActive(true);
    if (engine::Image* bg = Background.Get())
        engine::UITweens::Fade(bg, 0.8f, kSlideSeconds)->SetTarget(this);
    if (GameObject* frame = RewardFrame.Frame.Get()) {
        // Closing shrinks the frame to zero, so its scale has to be restored or the panel would
        // reopen with an invisible ladder.
        engine::RectOf(frame)->SetLocalScale({1, 1, 1});
        frame->SetActive(true);
    }
}

// The flag ignores further taps until OnClick clears it. Fade and shrink are joined to run
// together, and the panel is deactivated only after them; with neither part present it goes at
// once.
void UAdsDiamondContinueRewardPanel::OnClickClosed() {
    if (closing_) return;
    closing_ = true;
    engine::Ref<UAdsDiamondContinueRewardPanel> self(this);
    auto sequence = engine::Sequence::Create();
    if (engine::Image* bg = Background.Get())
        sequence->Join(engine::UITweens::Fade(bg, 0, kSlideSeconds));
    if (GameObject* frame = RewardFrame.Frame.Get())
        sequence->Join(engine::UITweens::Scale(engine::RectOf(frame), 0, kSlideSeconds)
                           ->SetEase(engine::Ease::InSine));
    sequence->AppendCallback([self] {
        if (self) self->gameObject()->SetActive(false);
    });
    sequence->SetTarget(this);
}
