#pragma once
// The home screen's side button that opens the daily ad-watch token ladder in a dimmed panel;
// the button is there only while the ladder has a reward to give and the tutorial is done.
#include <functional>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"

// What the panel needs of the ladder it shows; the ladder sets these when it exists.
struct ContinueRewardLadder {
    engine::Ref<engine::GameObject> Frame;  // the ladder's view
    std::function<bool()> HasRewardToGet;
    std::function<void()> Reflash;
    explicit operator bool() const { return Frame.Get() != nullptr; }
};

class UAdsDiamondContinueRewardPanel : public engine::Behaviour {
  public:
    static inline engine::Ref<UAdsDiamondContinueRewardPanel> ShareInstance;
    static constexpr float kSlideSeconds = 0.25f;

    engine::Ref<engine::GameObject> Btn;
    engine::Ref<engine::GameObject> BtnHideTips;
    ContinueRewardLadder RewardFrame;
    engine::Ref<engine::Image> Background;

    // The panel (hidden) and its side button under `buttonParent`.
    static UAdsDiamondContinueRewardPanel* Build(engine::GameObject* parent,
                                                 engine::GameObject* buttonParent);

    void Awake() override { ShareInstance = this; }
    void OnDestroy() override;
    void ShowRewardButton();
    bool CanShowRewardButton() const;
    void SwitchRewardButton(bool f);
    void DisplayRewardButton();
    void HideRewardButton();
    void OnClick();
    void OnClickClosed();

  private:
    bool closing_ = false;
};
