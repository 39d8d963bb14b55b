#pragma once
// The tapped-picture sheet: it slides up from the bottom edge over the bottom inset and offers
// continue (share, for a finished picture), replay from scratch and delete.
#include <functional>
#include <vector>

#include "data/CGraphData.h"
#include "engine/core/Engine.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/CallBackFunction.h"

using CallBack_PlayImage = std::function<void()>;

class UImageClickTipsPanel : public engine::Behaviour {
  public:
    // The UI root's bottom safe-area inset (unset: 0).
    static inline std::function<float()> SafeAreaBottomHeight;
    // The restart and delete confirmations; unset, the action goes ahead unasked.
    static inline std::function<void(CallBackFunction)> ConfirmRestart, ConfirmDelete;

    engine::Ref<engine::RectTransform> FrameRect;
    engine::Ref<engine::GameObject> BtnShare, BtnContinue;
    CGraphDataPtr ImageData;
    CallBack_PlayImage callbackFunction;
    std::vector<engine::Ref<engine::ContentSizeFitter>> ListSizeFitter;
    std::vector<engine::Ref<engine::VerticalLayoutGroup>> ListLayoutGroup;
    bool flag_init = false;

    void ShowImage(const CGraphDataPtr& cGraphData, CallBack_PlayImage callBack);
    void Hide();
    void OnCancel();
    void OnClickContinue();
    void OnClickShare() { OnClickContinue(); }
    void OnClickReplay();
    void OnClickDelete();
    void Init();
    void EnableComponent(bool f);
    // The sheet's resting height: its own height plus the bottom inset.
    float ShownY() const;

  private:
    void DeleteProgress();
};
