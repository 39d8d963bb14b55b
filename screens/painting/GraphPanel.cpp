#include "screens/painting/GraphPanel.h"

void GraphPanel::Open(View view, const std::string& id, CallBackFunction& callBack) {
    Current = view;
    GraphID = id;
    gameObject()->SetActive(true);
    if (callBack) callBack();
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
}

void GraphPanel::ShowAdsGet(const std::string& cGraphData, engine::Vector2, engine::Vector2,
                            engine::TexturePtr, engine::Vector2,
                            CallBackFunction callBackFunction) {
    Open(View::AdsGet, cGraphData, callBackFunction);
}

void GraphPanel::ShowAnimationComplete(const std::string& cGraphData,
                                       CallBackFunction callBackFunction) {
    CallBackFunction none;
    Open(View::AnimationComplete, cGraphData, none);
    onClosed_ = std::move(callBackFunction);
}

void GraphPanel::ShowAnimationComplete(const CGraphData& cGraphData,
                                       CallBackFunction callBackFunction) {
    if (GetTexture)
        if (engine::TexturePtr tex = GetTexture(cGraphData.GraphID)) Texture = std::move(tex);
    ShowAnimationComplete(cGraphData.GraphID, std::move(callBackFunction));
}

void GraphPanel::Close() {
    Current = View::None;
    auto callBack = std::move(onClosed_);
    onClosed_ = nullptr;
    gameObject()->SetActive(false);
    if (callBack) callBack();
}
