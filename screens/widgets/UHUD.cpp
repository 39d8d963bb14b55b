/*
 * Writes DataManager's token and tool counts into the counter texts. Each counter subscribes to
 * its own message in Start and re-reads the count when that message arrives, so the notification's
 * content is not used. The token bar also refreshes on enable, and it slides its money frame aside
 * to make room for a back button. FindTool gives the reward fly-in the object of a tool's counter.
 */
#include "screens/widgets/UHUD.h"

#include "data/DataManager.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UITweens.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"

using Torvesk::CWNotificationDelegateCenter;

namespace {

// The text's rectangle is as wide as its words, so the counter grows with the count.
void FitWidth(engine::Text* text, float width) {
    if (!text) return;
    engine::RectTransform* rt = engine::RectOf(text->gameObject());
    rt->SetSizeDelta({width, rt->sizeDelta().y});
}

}  // namespace

void TokenHUD::Awake() {
    // Read in Awake, before ShowBack can move the frame, since both slides compute their targets
    // from this resting x.
    if (auto* frame = MoneyFrame.Get()) MoneyFrameDefaultX = frame->anchoredPosition().x;
}

void TokenHUD::Start() {
    rt = engine::RectOf(gameObject());
    flag_init = true;
    CWNotificationDelegateCenter::addEventListener(MsgEvent::Msg_TokenChange,
                                                   {this, &TokenHUD::doEventTokenChange});
    listening_ = true;
}

void TokenHUD::OnEnable() {
    Reflash();
}

void TokenHUD::OnDestroy() {
    // Unsubscribes with the same object and method pair that Start registered, and skips this if
    // Start never ran.
    if (listening_)
        CWNotificationDelegateCenter::removeEventListener(MsgEvent::Msg_TokenChange,
                                                          {this, &TokenHUD::doEventTokenChange});
}

void TokenHUD::doEventTokenChange(const Torvesk::Notification&) {
    Reflash();
}

void TokenHUD::Reflash() {
    engine::Text* text = TextMoney.Get();
    if (!text) return;
    text->SetText(std::to_string(DataManager::GetToken()));
    float width = text->preferredWidth();
    FitWidth(text, width);
    if (engine::Text* shadow = TextMoneyShadow.Get()) {
        shadow->SetText(text->text());
        shadow->SetFontSize(text->fontSize());
        FitWidth(shadow, width);
    }
}

void TokenHUD::ShowBack() {
    engine::Image* back = BtnBack.Get();
    engine::RectTransform* frame = MoneyFrame.Get();
    if (!back || !frame) return;
    // Made transparent before it is activated, so the button fades in instead of first appearing
    // at full strength.
    back->SetColor({1, 1, 1, 0});
    back->gameObject()->SetActive(true);
    float backWidth = engine::RectOf(back->gameObject())->rect().width;
    auto sequence = engine::Sequence::Create();
    sequence->Append(engine::UITweens::Fade(back, 1, 0.5f)->SetEase(engine::Ease::InOutSine));
    // Measured from the resting x, not the current one, so repeated calls don't add up: a rest of
    // 30 and a button 80 wide give 30 + 80 + 20 = 130.
    sequence->Join(engine::UITweens::AnchorPosX(frame, MoneyFrameDefaultX + backWidth + 20, 0.5f)
                       ->SetEase(engine::Ease::InOutSine));
    sequence->SetTarget(this);
}

void TokenHUD::HideBack() {
    engine::Image* back = BtnBack.Get();
    engine::RectTransform* frame = MoneyFrame.Get();
    if (!back || !frame) return;
    engine::Ref<engine::Image> backRef(back);
    auto sequence = engine::Sequence::Create();
    sequence->Append(engine::UITweens::Fade(back, 0, 0.5f)->SetEase(engine::Ease::InOutSine));
    sequence->Join(engine::UITweens::AnchorPosX(frame, MoneyFrameDefaultX, 0.5f)
                       ->SetEase(engine::Ease::InOutSine));
    // Deactivated after the fade, and through a Ref because the button may be gone by then.
    sequence->AppendCallback([backRef] {
        if (backRef) backRef->gameObject()->SetActive(false);
    });
    sequence->SetTarget(this);
}

void TokenHUD::OnClickShop() {
    // Calling an empty std::function throws, so the click does nothing while no handler is set.
    if (ShowShopPanel) ShowShopPanel();
}

void ToolHUD::Start() {
    CWNotificationDelegateCenter::addEventListener(MsgEvent::Msg_ReflashTool,
                                                   {this, &ToolHUD::doEventReflashTool});
    listening_ = true;
    Reflash();
}

void ToolHUD::OnDestroy() {
    if (listening_)
        CWNotificationDelegateCenter::removeEventListener(MsgEvent::Msg_ReflashTool,
                                                          {this, &ToolHUD::doEventReflashTool});
}

void ToolHUD::doEventReflashTool(const Torvesk::Notification&) {
    Reflash();
}

void ToolHUD::Reflash() {
    if (engine::Text* text = Text_Value.Get())
        text->SetText("x" + std::to_string(DataManager::GetToolCount(tool)));
}

engine::GameObject* UHUD::FindTool(ToolType tool) const {
    // Null entries are skipped, and the first match wins if two counters share a tool.
    for (const auto& hud : ListHUD)
        if (hud && hud->tool == tool) return hud->gameObject();
    return nullptr;
}
