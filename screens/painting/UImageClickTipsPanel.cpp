/*
 * Shows a picture's options on a sheet that rests at ShownY and hides at y 0. ShowImage stores the
 * picture and the play callback, lets the layout settle and then slides the sheet up; OnCancel
 * slides it down, while Hide drops it at once. Continue plays directly, and replay deletes the
 * saved progress first. Slides are tied to the frame as their tween target, so killing that target
 * stops whichever one is running before another begins.
 */
#include "screens/painting/UImageClickTipsPanel.h"

#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UITweens.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"

void UImageClickTipsPanel::ShowImage(const CGraphDataPtr& cGraphData, CallBack_PlayImage callBack) {
    ImageData = cGraphData;
    callbackFunction = std::move(callBack);
    GraphDataPtr record =
        cGraphData ? DataManager::LoadGraphData(cGraphData->GraphID, false) : nullptr;
    // A picture with no saved record counts as unfinished, so it offers continue rather than
    // share.
    const bool finished = record && record->CompletePercent >= 1;
    if (auto* share = BtnShare.Get()) share->SetActive(finished);
    if (auto* go = BtnContinue.Get()) go->SetActive(!finished);
    engine::Tween::KillTarget(this);
    gameObject()->SetActive(true);
    auto* frame = FrameRect.Get();
    if (!frame) return;
    engine::Tween::KillTarget(frame);
    frame->SetAnchoredPosition({0, 0});
    Init();
    // The fitters and layout groups work only while the sheet waits below the edge. They size the
    // frame for the buttons just switched on, and are turned off for the slide.
    EnableComponent(true);
    engine::Ref<UImageClickTipsPanel> self(this);
    auto sequence = engine::Sequence::Create();
    // The wait gives the layout time to run; ShownY is read only afterwards, since it depends on
    // the frame's height.
    sequence->AppendInterval(0.25f);
    sequence->AppendCallback([self] {
        if (!self || !self->FrameRect) return;
        engine::RectTransform* rt = self->FrameRect.Get();
        const float h = self->ShownY();
        auto slide = engine::Sequence::Create();
        // The sheet overshoots and settles: with a height of 600 and an inset of 40 it goes to
        // 650, back to 635 and rests at 640.
        slide->Append(
            engine::UITweens::AnchorPosY(rt, h + 10, 0.25f)->SetEase(engine::Ease::InOutSine));
        slide->Append(
            engine::UITweens::AnchorPosY(rt, h - 5, 0.15f)->SetEase(engine::Ease::InOutSine));
        slide->Append(engine::UITweens::AnchorPosY(rt, h, 0.15f)->SetEase(engine::Ease::InOutSine));
        const std::string id = self->ImageData ? self->ImageData->GraphID : std::string();
        slide->AppendCallback(
            [id] { engine::Log::Info("UImageClickTipsPanel: options of " + id); });
        // This sequence is separate from the one that starts it, so it needs the frame as its own
        // target; otherwise Hide or OnCancel could not stop it.
        slide->SetTarget(rt);
        self->EnableComponent(false);
    });
    sequence->SetTarget(frame);
}

float UImageClickTipsPanel::ShownY() const {
    const float inset = SafeAreaBottomHeight ? SafeAreaBottomHeight() : 0.0f;
    return (FrameRect ? FrameRect->rect().height : 0.0f) + inset;
}

void UImageClickTipsPanel::Hide() {
    if (auto* frame = FrameRect.Get()) {
        engine::Tween::KillTarget(frame);
        frame->SetAnchoredPosition({0, 0});
    }
    gameObject()->SetActive(false);
}

void UImageClickTipsPanel::OnCancel() {
    auto* frame = FrameRect.Get();
    if (!frame) {
        Hide();
        return;
    }
    engine::Tween::KillTarget(frame);
    const float h = ShownY();
    engine::Ref<UImageClickTipsPanel> self(this);
    auto slide = engine::Sequence::Create();
    slide->Append(
        engine::UITweens::AnchorPosY(frame, h + 5, 0.15f)->SetEase(engine::Ease::InOutSine));
    slide->Append(engine::UITweens::AnchorPosY(frame, 0, 0.25f)->SetEase(engine::Ease::InOutSine));
    // The panel stays active until the slide has ended, then Hide deactivates it. The Ref covers a
    // panel destroyed in the meantime.
    slide->AppendCallback([self] {
        if (self) self->Hide();
    });
    slide->SetTarget(frame);
}

void UImageClickTipsPanel::OnClickContinue() {
    // The callback is copied because it may open this sheet again, and ShowImage would then
    // replace callbackFunction while it is running.
    CallBack_PlayImage play = callbackFunction;
    Hide();
    if (play) play();
}

void UImageClickTipsPanel::DeleteProgress() {
    if (!ImageData) return;
    DataManager::DeleteGraphData(ImageData->GraphID, true);
    if (auto* content = TKGameManager::ShareInstance.Get())
        content->DeleteCSpriteTexture2d(ImageData->GraphID);
    // Listeners are told last, so when they refresh their items the record and the cached picture
    // have already been dropped.
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_UpdateItem);
}

void UImageClickTipsPanel::OnClickDelete() {
    engine::Ref<UImageClickTipsPanel> self(this);
    // A confirmation may answer much later, so the action checks that the panel still exists
    // before touching it.
    auto remove = [self] {
        if (!self) return;
        self->DeleteProgress();
        self->OnCancel();
    };
    if (ConfirmDelete)
        ConfirmDelete(remove);
    else
        remove();
}

void UImageClickTipsPanel::OnClickReplay() {
    engine::Ref<UImageClickTipsPanel> self(this);
    auto replay = [self] {
        if (!self) return;
        // Progress is deleted before play is called, so the picture opens without its old record.
        self->DeleteProgress();
        CallBack_PlayImage play = self->callbackFunction;
        self->Hide();
        if (play) play();
    };
    if (ConfirmRestart)
        ConfirmRestart(replay);
    else
        replay();
}

void UImageClickTipsPanel::Init() {
    // The components are gathered once, on the first showing; ones added to the sheet later are
    // not switched by EnableComponent.
    if (flag_init) return;
    for (auto* fitter : gameObject()->GetComponentsInChildren<engine::ContentSizeFitter>(true))
        ListSizeFitter.emplace_back(fitter);
    for (auto* group : gameObject()->GetComponentsInChildren<engine::VerticalLayoutGroup>(true))
        ListLayoutGroup.emplace_back(group);
    flag_init = true;
}

void UImageClickTipsPanel::EnableComponent(bool f) {
    for (auto& fitter : ListSizeFitter)
        if (auto* c = fitter.Get()) c->SetEnabled(f);
    for (auto& group : ListLayoutGroup)
        if (auto* c = group.Get()) c->SetEnabled(f);
}
