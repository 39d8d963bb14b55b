#pragma once
// The counter bars: a token counter and tool counters that follow the player's state through
// the bus, and the places reward icons fly into.
#include <functional>
#include <vector>

#include "data/ToolType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Notification.h"

class TokenHUD : public engine::Behaviour {
  public:
    // The shop page; set by the UI root.
    static inline std::function<void()> ShowShopPanel;

    engine::Ref<engine::Image> BtnBack;
    engine::Ref<engine::RectTransform> MoneyFrame;
    float MoneyFrameDefaultX = 0;
    engine::Ref<engine::Text> TextMoney;
    engine::Ref<engine::Text> TextMoneyShadow;  // optional
    engine::Ref<engine::RectTransform> RewardAnchors;
    engine::Ref<engine::RectTransform> rt;
    bool flag_init = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Reflash();
    void ShowBack();
    void HideBack();
    void OnClickShop();
    void doEventTokenChange(const Torvesk::Notification& notification);

  private:
    bool listening_ = false;
};

class ToolHUD : public engine::Behaviour {
  public:
    ToolType tool = ToolType::None;
    engine::Ref<engine::Text> Text_Value;

    void Start() override;
    void OnDestroy() override;
    void Reflash();
    void doEventReflashTool(const Torvesk::Notification& notification);

  private:
    bool listening_ = false;
};

class UHUD : public engine::Behaviour {
  public:
    engine::Ref<TokenHUD> Token;
    std::vector<engine::Ref<ToolHUD>> ListHUD;

    // The first tool counter of the tool, or none.
    engine::GameObject* FindTool(ToolType tool) const;
};
