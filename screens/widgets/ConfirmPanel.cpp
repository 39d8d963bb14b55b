/*
 * Shows the group for one question, animates the sheet in and waits for an answer. ShowPanel
 * stores the callback and clears done_. Confirm and OnClickClosed both test and set done_, so the
 * first answer wins until ShowPanel is called again. Either answer ends with the object destroyed:
 * at once on confirm, after the closing animation on cancel.
 */
#include "screens/widgets/ConfirmPanel.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UITweens.h"

void ConfirmPanel::Awake() {
    rt = engine::RectOf(gameObject());
}

void ConfirmPanel::ShowPanel(ConfirmType confirm, CallBackFunction callBackFunction) {
    CallBackfunction = std::move(callBackFunction);
    done_ = false;
    for (auto& group : ListConfirmGroup)
        if (auto* root = group.GameRoot.Get()) root->SetActive(group.confirm == confirm);
    engine::RectTransform* frame = FrameRoot.Get();
    engine::Image* bg = BgImage.Get();
    if (frame) frame->SetAnchoredPosition({0, 0});
    if (bg) bg->SetColor({0, 0, 0, 0});
    gameObject()->SetActive(true);
    // Stops an earlier opening or closing run on this panel, so two sequences don't move the same
    // frame.
    engine::Tween::KillTarget(this);
    auto sequence = engine::Sequence::Create();
    // Appended steps run in turn: 0.25 s of dimming, then 0.25 s of sliding, so the sheet is up
    // after 0.5 s.
    if (bg) sequence->Append(engine::UITweens::Fade(bg, 0.5f, kSlideSeconds));
    if (frame)
        sequence->Append(
            engine::UITweens::AnchorPos(frame, {0, frame->rect().height}, kSlideSeconds));
    sequence->AppendCallback([confirm] {
        engine::Log::Info("ConfirmPanel: " + std::to_string(static_cast<int>(confirm)) + " up");
    });
    sequence->SetTarget(this);
}

void ConfirmPanel::Confirm() {
    if (done_) return;
    done_ = true;
    // Taken first: a callback that opens another sheet must not find this one's still set.
    CallBackFunction callBack = std::move(CallBackfunction);
    CallBackfunction = nullptr;
    engine::Tween::KillTarget(this);
    if (callBack) callBack();
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
}

void ConfirmPanel::OnClickClosed() {
    if (done_) return;
    done_ = true;
    CallBackfunction = nullptr;
    engine::Tween::KillTarget(this);
    // The closing callback runs later, so it holds a Ref it can test, not a bare pointer.
    engine::Ref<ConfirmPanel> self(this);
    auto sequence = engine::Sequence::Create();
    if (auto* frame = FrameRoot.Get())
        sequence->Append(engine::UITweens::AnchorPos(frame, {0, 0}, kSlideSeconds));
    if (auto* bg = BgImage.Get()) sequence->Append(engine::UITweens::Fade(bg, 0, kSlideSeconds));
    sequence->AppendCallback([self] {
        if (!self) return;
        self->gameObject()->SetActive(false);
        engine::Destroy(self->gameObject());
    });
    sequence->SetTarget(this);
}
