// The end of a picture: the completion sequence (records, snapshot, upload request, the
// finished image's flight to the picture card), the HUD slides, the play time taken when the
// player leaves, and the fill-everything routine of the debug controls.
#include <algorithm>

#include "data/AutoSaveManager.h"
#include "data/DataManager.h"
#include "data/GConfigure.h"
#include "data/GameRecords.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "painting/CWSVGManager.h"
#include "painting/PaintingHooks.h"
#include "painting/ScorllZoom.h"

namespace Calderwyn {

using engine::Vector2;
using engine::Vector3;

namespace {
// Other changes only mark the data dirty. Finishing or leaving a picture also saves at once, so
// the result does not wait for a later save.
void SaveNow() {
    if (AutoSaveManager* saver = AutoSaveManager::Instance.Get()) {
        saver->MarkDirty();
        saver->PerformSaveImmediate();
    } else {
        engine::Log::Error("AutoSaveManager.Instance is null");
    }
}
}  // namespace

// Runs in two stages: the records and the save happen at once, while the snapshot and
// CompleteColor follow after t seconds through Invoke.
void CWSVGManager::WinAnimation(float t) {
    // The last colour's hand-over, a full fraction and a tool's end step may all lead here.
    if (flag_hasShowWin) return;
    // A picture that was already finished when opened does not complete again by itself; only a
    // replay through OnClickPlayWinanimation passes.
    if (openedFinished_ && !flag_ShowWin) return;
    Flag_Playing = false;
    // Set before the hooks and records below, so that a call coming back here while they run stops
    // at the first test.
    flag_hasShowWin = true;
    const std::string id = cGraphData ? cGraphData->GraphID : std::string();
    engine::Log::Info("WinAnimation " + id);
    if (OnWinAnimation) OnWinAnimation(t);
    // A replay leaves the completion data as it was recorded the first time. For a first
    // completion the record must precede SaveNow, or the save would miss it.
    if (!flag_ShowWin && graphData) graphData->RecordCompleteData();
    SaveNow();
    if (PaintingHooks::StopFinderHelper) PaintingHooks::StopFinderHelper();
    if (DMonthDailyPtr daily = DataManager::IsMonthDailyGraph(id)) {
        engine::Log::Info("<color=green>  complete monthdaily </color>");
        DataManager::AddMonthDailyComplete(*daily, id);
    }
    if (ThemeDataPtr theme = DataManager::IsGraphInTheme(id)) {
        auto table = std::make_shared<Torvesk::NotificationTable>();
        (*table)["id"] = theme->ID;
        Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_CompleteThemeGraph,
                                                             table);
    }
    const std::string suffix = DataManager::GetAnalyticsSuffix(id);
    DataManager::AddGraphAnalytices(AnalyticsGraphType::Complete, id);
    if (PaintingHooks::EventCompleteGraph) PaintingHooks::EventCompleteGraph(id, suffix);
    DataManager::AddRecord_CompleteGraph(id);
    if (PaintingHooks::HideBanner) PaintingHooks::HideBanner();
    HideHUD(0.75f);
    CloseNumbers();
    if (ScorllZoom) ScorllZoom->SetEnabled(false);

    engine::Ref<CWSVGManager> self(this);
    // The delayed steps run only if this manager still exists and no other picture has been opened
    // since; openSerial_ tells the second case.
    const long serial = openSerial_;
    Invoke(
        [self, serial] {
            if (!self || self->openSerial_ != serial) return;
            // The highlight masks go and the background turns white before TakePhoto, so that
            // neither shows up in the snapshot as it looked during play.
            for (CWSVGIMAGE* image : self->ListSVG)
                if (image->Layer) image->Layer->HideHightLightMask();
            if (self->BackgroundImage)
                if (auto* g = self->BackgroundImage->GetComponent<engine::Graphic>())
                    g->SetColor({1, 1, 1, 1});
            // A replay needs no new snapshot or upload and goes straight to the card.
            if (self->flag_ShowWin) {
                self->CompleteColor();
                return;
            }
            if (PaintingHooks::HideSettingPanel) PaintingHooks::HideSettingPanel();
            if (PaintingHooks::PanelInCapCanvas) PaintingHooks::PanelInCapCanvas();
            self->TakePhoto(
                [self, serial](std::optional<std::string> path) {
                    if (!self || self->openSerial_ != serial) return;
                    const std::string graph = self->cGraphData->GraphID;
                    // Without a snapshot there is nothing to upload, but the player still
                    // gets the card: the completion is recorded and saved already.
                    if (path)
                        DataManager::UploadGraphData(graph);
                    else
                        engine::Log::Warning("WinAnimation: no snapshot of " + graph +
                                             "; the upload waits for the next save");
                    // CompleteColor resets the regions' fill flags, so it has to come after the
                    // snapshot callback, never before it.
                    self->Invoke(
                        [self, serial] {
                            if (self && self->openSerial_ == serial) self->CompleteColor();
                        },
                        0.1);
                },
                false, 0.25f);
        },
        t);
}

// The flag must be set before the call, because WinAnimation reads it to let a finished picture
// through and to skip the recording and the snapshot. Once a completion has run, flag_hasShowWin
// still turns the call away.
void CWSVGManager::OnClickPlayWinanimation() {
    flag_ShowWin = true;
    WinAnimation(0.1f);
}

// Clears the numbers and the HUD off the screen before asking for the snapshot. The HUD is not
// turned on again here; ShowHUD does that.
void CWSVGManager::TakePhoto(std::function<void(std::optional<std::string>)> callBackFunction,
                             bool Zoom, float delay) {
    const std::string id = cGraphData ? cGraphData->GraphID : std::string();
    if (Zoom && ScorllZoom) ScorllZoom->TakePhotoZoom(id);
    CloseNumbers();
    if (HUD) HUD->SetActive(false);
    if (!PaintingHooks::TakePhoto) {
        engine::Log::Error("TakePhoto: no snapshot service for " + id);
        // The callback runs at once with no path, so a caller that waits for it, as WinAnimation
        // does, still goes on.
        if (callBackFunction) callBackFunction(std::nullopt);
        return;
    }
    PaintingHooks::TakePhoto(id, id + "c", std::move(callBackFunction), delay);
}

// Fits the picture into a box of 600 by 900 and returns the scale for it. A 1000 by 1000 picture
// would be 600 high at full width, so it gets 600 / 1000 = 0.6. One of 1000 by 2000 would be 1200
// high, so its width becomes 450 and the scale 0.45, which makes it 900 high. A side of zero or
// less gives 1.
float CWSVGManager::CompleteTargetScale(float w, float h) {
    if (w <= 0 || h <= 0) return 1;
    const float display = h * 600 / w >= 900 ? w * 900 / h : 600;
    return display / w;
}

// Swaps the painted picture for a finished copy, lays the copy exactly over it, then flies it to
// the card's place. The regions' flags are cleared only in memory: graphData is not touched, so
// the recorded progress stays.
void CWSVGManager::CompleteColor() {
    for (const GroupPtr& g : ListSVGColorGroup)
        for (const BlockPtr& b : g->ListBlock) {
            b->Flag_Color = false;
            b->Flag_Coloring = false;
            b->alpha = flag_GraphBG ? 1.0f : 0.0f;
        }
    for (auto* go : {CompleteFrame.Get(), CompleteLight.Get(), CompleteRoot.Get()})
        if (go) go->SetActive(true);
    // Only hidden: its rectangle is still read below as the place and size the copy starts from.
    if (CompleteMaskImage) CompleteMaskImage->SetActive(false);
    const std::string id = cGraphData ? cGraphData->GraphID : std::string();
    if (CompleteImage && PaintingHooks::GetTexture)
        if (engine::TexturePtr tex = PaintingHooks::GetTexture(id))
            if (auto* raw = CompleteImage->GetComponent<engine::RawImage>()) raw->SetTexture(tex);

    engine::RectTransform* root = CompleteRoot ? engine::RectOf(CompleteRoot.Get()) : nullptr;
    engine::RectTransform* mask =
        CompleteMaskImage ? engine::RectOf(CompleteMaskImage.Get()) : nullptr;
    if (root && mask) {
        const Vector2 size = mask->sizeDelta();
        if (CompleteImage) {
            // The image becomes a square on the longer side: a mask of 400 by 600 gives 600 by
            // 600.
            const float side = std::max(size.x, size.y);
            engine::RectOf(CompleteImage.Get())->SetSizeDelta({side, side});
        }
        Vector3 at = mask->position();
        at.z = 0;
        root->SetPosition(at);
        // Depth is cleared twice, because a zero world z can still be a nonzero local z under a
        // shifted parent.
        Vector3 local = root->localPosition();
        local.z = 0;
        root->SetLocalPosition(local);
        root->SetSizeDelta(size);
        // The copy starts at the picture's size on screen, whatever zoom sits above it.
        const float maskScale = mask->lossyScale().x;
        engine::RectTransform* rootParent = root->parent();
        const float rootParentScale = rootParent ? rootParent->lossyScale().x : 1;
        // Dividing out the parent's scale makes the world scales match: a mask at 3 under a root
        // parent at 1.5 needs a local scale of 2. A parent scale of zero falls back to 1.
        const float s = rootParentScale != 0 ? maskScale / rootParentScale : 1;
        root->SetLocalScale({s, s, 1});
    }
    const float target =
        cGraphData ? CompleteTargetScale(cGraphData->SvgWidth, cGraphData->SvgHeight) : 1;
    if (PaintingHooks::PlaySound) {
        PaintingHooks::PlaySound("begin");
        PaintingHooks::PlaySound("happy");
    }
    engine::RectTransform* light = CompleteLight ? engine::RectOf(CompleteLight.Get()) : nullptr;
    engine::RectTransform* lightParent =
        light && CompleteLight->Parent() ? engine::RectOf(CompleteLight->Parent()) : nullptr;
    if (light && lightParent) {
        // The light is made twice as high as its parent and starts one parent width to the left.
        // The sweep below takes it to one and a half widths: for a parent 750 wide, from -750 to
        // 1125.
        light->SetSizeDelta({light->sizeDelta().x, lightParent->rect().height * 2});
        light->SetAnchoredPositionX(-lightParent->rect().width);
    }

    engine::Ref<CWSVGManager> self(this);
    const long serial = openSerial_;
    auto seq = engine::Sequence::Create();
    if (root) {
        const std::optional<Vector3> anchor =
            PaintingHooks::GetCompleteRootPos ? PaintingHooks::GetCompleteRootPos() : std::nullopt;
        // The tween outlives this call, so its getter and setter hold a Ref and do nothing harmful
        // once the root is gone.
        engine::Ref<engine::RectTransform> r(root);
        if (anchor)
            seq->Append(engine::Tween::To(
                root, [r] { return r ? r->position() : Vector3{}; },
                [r](Vector3 v) {
                    if (r) r->SetPosition(v);
                },
                *anchor, 0.6f));
        else
            seq->AppendInterval(0.6f);
        // Joined to whatever came just before, flight or plain interval, so the copy shrinks or
        // grows during the same 0.6 seconds.
        seq->Join(engine::UITweens::Scale(root, target, 0.6f));
    } else {
        // The missing parts are replaced by pauses of equal length, so the closing callback comes
        // at 0.6 + 1.5 + 1 + 1 = 4.1 seconds in every case.
        seq->AppendInterval(0.6f);
    }
    seq->AppendInterval(1.5f);
    if (light && lightParent)
        seq->Append(engine::UITweens::AnchorPosX(light, lightParent->rect().width * 1.5f, 1));
    else
        seq->AppendInterval(1);
    seq->AppendInterval(1);
    seq->AppendCallback([self, serial] {
        if (!self || self->openSerial_ != serial) return;
        if (PaintingHooks::HidePaintingPanel) PaintingHooks::HidePaintingPanel();
        if (!PaintingHooks::ShowCompleteAnimationGraph || !self->cGraphData) return;
        // Each step waits in the callback of the one before: the completion animation, the mask,
        // the cover panel behind it, the mask's closing and the interstitial. A hook that is not
        // set for a mask step ends the chain there.
        PaintingHooks::ShowCompleteAnimationGraph(*self->cGraphData, [] {
            if (!PaintingHooks::ShowMask) return;
            PaintingHooks::ShowMask(1, [] {
                if (PaintingHooks::ShowCoverPanel) PaintingHooks::ShowCoverPanel();
                if (PaintingHooks::CloseMask)
                    PaintingHooks::CloseMask(1, [] {
                        if (PaintingHooks::ShowInterstitial)
                            PaintingHooks::ShowInterstitial("CompleteColor");
                    });
            });
        });
    });
    seq->SetTarget(this);
}

// Adds the time since StartTime in whole seconds, so 95.8 counts as 95. StartTime itself is left
// unchanged.
void CWSVGManager::RecordBackTime() {
    if (!graphData) return;
    graphData->AddPlayTime(static_cast<int>(engine::Time::time() - StartTime));
    SaveNow();
}

void CWSVGManager::HideHUD(float t) {
    if (HUD) StartRoutine(Ie_HideHUD(t));
}

engine::Routine CWSVGManager::Ie_HideHUD(float t) {
    engine::Ref<engine::GameObject> hud = HUD;
    float elapsed = 0;
    while (elapsed < t && hud) {
        const float dt = engine::Time::deltaTime();
        const float step = 500 / t * dt;
        engine::RectTransform* rt = engine::RectOf(hud.Get());
        rt->SetOffsetMin(rt->offsetMin() - Vector2{0, step});
        rt->SetOffsetMax(rt->offsetMax() + Vector2{0, step});
        elapsed += dt;
        co_await engine::NextFrame();
    }
}

// Sets both edges outright, where Ie_HideHUD moves them by steps. The last step of a hide may
// overshoot 500, and starting from a fixed offset keeps that from adding up.
void CWSVGManager::SetHUDOffset(float offset) {
    if (!HUD) return;
    engine::RectTransform* rt = engine::RectOf(HUD.Get());
    rt->SetOffsetMin({rt->offsetMin().x, -offset});
    rt->SetOffsetMax({rt->offsetMax().x, offset});
}

void CWSVGManager::ShowHUD(float delay) {
    if (!HUD) {
        if (PaintingHooks::ShowBanner) PaintingHooks::ShowBanner();
        return;
    }
    // Moved out before the sequence turns the HUD on, so it slides in from outside and does not
    // flash at its resting place.
    SetHUDOffset(500);
    engine::Ref<CWSVGManager> self(this);
    auto seq = engine::Sequence::Create();
    seq->AppendInterval(delay);
    seq->AppendCallback([self] {
        if (self && self->HUD) self->HUD->SetActive(true);
    });
    seq->Append(engine::Tween::Virtual(500, 0, 0.65f, [self](float v) {
                    if (self) self->SetHUDOffset(v);
                })->SetEase(engine::Ease::OutSine));
    // The banner comes after the 0.65 second slide. With HideGameUI set, the HUD is turned off
    // again only here, at the end.
    seq->AppendCallback([self] {
        if (PaintingHooks::ShowBanner) PaintingHooks::ShowBanner();
        GConfigure* config = GConfigure::ShareInstance.Get();
        if (self && self->HUD && config && config->HideGameUI) self->HUD->SetActive(false);
    });
    seq->SetTarget(this);
}

}  // namespace Calderwyn
