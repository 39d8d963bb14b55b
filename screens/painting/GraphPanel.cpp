#include "screens/painting/GraphPanel.h"

#include "engine/ui/RectTransform.h"
#include "framework/ParticleHelper.h"

void GraphPanel::Open(View view, const std::string& id, CallBackFunction& callBack) {
    Current = view;
    GraphID = id;
    gameObject()->SetActive(true);
    // Switching the replay off ends a time-lapse of an earlier opening.
    if (auto* replay = Replay.Get())
        replay->gameObject()->SetActive(view == View::Complete || view == View::AnimationComplete);
    if (callBack) callBack();
}

CGraphData GraphPanel::EntryOf(const std::string& id) const {
    if (FindEntry)
        if (CGraphDataPtr entry = FindEntry(id)) return *entry;
    CGraphData entry;
    entry.GraphID = id;
    entry.location = GraphLocation::Local;
    return entry;
}

void GraphPanel::StartReplay(const CGraphData& entry) {
    Calderwyn::CWSVGFill* replay = Replay.Get();
    // The callback may have closed the card or moved on to another view.
    if (!replay || !replay->gameObject()->activeInHierarchy() || entry.GraphID != GraphID) return;
    replay->ShowGraph(entry, ReplaySize, nullptr, nullptr);
}

void GraphPanel::ShowLoading(const std::string& cGraphData, engine::Vector2, engine::Vector2,
                             engine::TexturePtr, engine::Vector2,
                             CallBackFunction callBackFunction) {
    Open(View::Loading, cGraphData, callBackFunction);
    if (StartPainting) StartPainting(cGraphData);
}

void GraphPanel::ShowComplete(const std::string& cGraphData, engine::Vector2, engine::Vector2,
                              engine::TexturePtr, engine::Vector2,
                              CallBackFunction callBackFunction) {
    Open(View::Complete, cGraphData, callBackFunction);
    StartReplay(EntryOf(cGraphData));
}

void GraphPanel::ShowAdsGet(const std::string& cGraphData, engine::Vector2, engine::Vector2,
                            engine::TexturePtr, engine::Vector2,
                            CallBackFunction callBackFunction) {
    Open(View::AdsGet, cGraphData, callBackFunction);
}

void GraphPanel::ShowAnimationComplete(const std::string& cGraphData,
                                       CallBackFunction callBackFunction) {
    ShowAnimationComplete(EntryOf(cGraphData), std::move(callBackFunction));
}

void GraphPanel::ShowAnimationComplete(const CGraphData& cGraphData,
                                       CallBackFunction callBackFunction) {
    if (GetTexture)
        if (engine::TexturePtr tex = GetTexture(cGraphData.GraphID)) Texture = std::move(tex);
    CallBackFunction none;
    Open(View::AnimationComplete, cGraphData.GraphID, none);
    onClosed_ = std::move(callBackFunction);
    if (auto* ps = CompletePS.Get()) {
        if (auto* top = TopPos.Get())
            engine::RectOf(ps)->SetPosition(engine::RectOf(top)->position());
        ParticleHelper::Play(ps);
    }
    StartReplay(cGraphData);
}

void GraphPanel::Close() {
    if (auto* ps = CompletePS.Get()) ps->SetActive(false);
    Current = View::None;
    auto callBack = std::move(onClosed_);
    onClosed_ = nullptr;
    gameObject()->SetActive(false);
    if (callBack) callBack();
}
