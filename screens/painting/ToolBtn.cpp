/*
 * Keeps a tool button's count and visibility in step with the tool counts, the tutorial and the
 * guides, and plays the row's pop-in and pop-out. Enabling a button or receiving Msg_ReflashTool
 * leads to Reflash, which decides whether the object is active. The toggle works on scale alone,
 * so a button it has hidden stays active and goes on updating its count.
 */
#include "screens/painting/ToolBtn.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UITweens.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "screens/painting/ToolGuide.h"

using engine::Ease;
namespace UITweens = engine::UITweens;

namespace {

void ScaleSteps(engine::RectTransform* rt, std::initializer_list<std::pair<float, float>> steps) {
    // Stops the scale still running from an earlier tap, or two sequences would pull at the same
    // button. The SetTarget at the end is what lets the next call find this one.
    engine::Tween::KillTarget(rt);
    auto seq = engine::Sequence::Create();
    for (auto [end, seconds] : steps)
        seq->Append(UITweens::Scale(rt, end, seconds)->SetEase(Ease::InOutSine));
    seq->SetTarget(rt);
}

}  // namespace

void ToolBtn::Awake() {
    // The builder calls Awake by hand, so a second call must not register the listener twice.
    if (listening_) return;
    Torvesk::CWNotificationDelegateCenter::addEventListener(MsgEvent::Msg_ReflashTool,
                                                            {this, &ToolBtn::doEventReflashTool});
    listening_ = true;
}

void ToolBtn::OnDestroy() {
    if (listening_)
        Torvesk::CWNotificationDelegateCenter::removeEventListener(
            MsgEvent::Msg_ReflashTool, {this, &ToolBtn::doEventReflashTool});
}

void ToolBtn::Reflash() {
    if (engine::Text* text = TextValue.Get()) {
        text->SetText(std::to_string(DataManager::GetToolCount(tool)));
        FitBadge(*text);
    }
    bool shown = true;
    if (!DataManager::IsCompleteGameGuide() &&
        (tool == ToolType::Brush || tool == ToolType::Dropper))
        shown = false;
    // A guided button waits for its guide.
    if (ToolGuide* guide = ToolGuide::ShareInstance.Get(); guide && !guide->MayShow(this))
        shown = false;
    gameObject()->SetActive(shown);
}

void ToolBtn::FitBadge(engine::Text& text) {
    // Remembered on the first call, so that each refresh starts from the built size and a count
    // falling from 100 to 9 grows back.
    if (badgeFontSize_ == 0) badgeFontSize_ = text.fontSize();
    text.SetFontSize(badgeFontSize_);
    // Three digits and more would spill out of the round badge: they shrink until they leave
    // a rim of a tenth of the badge on either side.
    const float room = 0.8f * text.rectTransform()->rect().width;
    const float width = text.preferredWidth();
    // With a 64-unit badge the room is 51.2: a count 80 wide at size 36 becomes 36 * 51.2 / 80,
    // cut to 23.
    if (room > 0 && width > room)
        text.SetFontSize(std::max(1, static_cast<int>(badgeFontSize_ * room / width)));
}

void ToolBtn::ShowBtn() {
    ScaleSteps(engine::RectOf(gameObject()), {{1.1f, 0.25f}, {0.95f, 0.25f}, {1.0f, 0.15f}});
}

void ToolBtn::HideBtn() {
    ScaleSteps(engine::RectOf(gameObject()), {{1.1f, 0.25f}, {0.0f, 0.15f}});
}

void ToolBtnSwitch::OnClick() {
    flag_status = !flag_status;
    engine::Log::Info(flag_status ? "ToolBtnSwitch: the tool buttons are shown"
                                  : "ToolBtnSwitch: the tool buttons are hidden");
    for (const engine::Ref<ToolBtn>& b : ListBtn) {
        if (!b) continue;
        if (flag_status)
            b->ShowBtn();
        else
            b->HideBtn();
    }
    if (engine::Image* image = BtnImage.Get()) {
        const engine::SpritePtr& sprite = flag_status ? ShowSprite : HideSprite;
        if (sprite) image->SetSprite(sprite);
    }
    engine::RectTransform* rt = engine::RectOf(gameObject());
    engine::Tween::KillTarget(rt);
    auto seq = engine::Sequence::Create();
    for (auto [end, seconds] : {std::pair{1.3f, 0.25f}, {0.9f, 0.25f}, {1.0f, 0.15f}})
        seq->Append(UITweens::Scale(rt, end, seconds)->SetEase(Ease::InOutSine));
    // Inserted at 0, the turn runs beside the 0.65 s pulse instead of after it.
    seq->Insert(0, UITweens::LocalRotation(rt, rt->localRotation() + (flag_status ? 60 : -60), 0.5f)
                       ->SetEase(Ease::InOutSine));
    seq->SetTarget(rt);
}
