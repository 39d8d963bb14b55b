#pragma once
// The painting screen's tool buttons with their counts, the toggle that shows or hides them all,
// and the marker of the tool overlays' root.
#include <vector>

#include "data/ToolType.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Notification.h"

class ToolBtn : public engine::Behaviour {
  public:
    ToolType tool = ToolType::None;
    engine::Ref<engine::Text> TextValue;
    engine::Ref<engine::Button> Btn;

    void Awake() override;
    void OnEnable() override { Reflash(); }
    void OnDestroy() override;
    // The count; the button shown, except the brush and the area fill during the tutorial.
    void Reflash();
    void ShowBtn();
    void HideBtn();

  private:
    void doEventReflashTool(const Torvesk::Notification&) { Reflash(); }
    void FitBadge(engine::Text& text);
    bool listening_ = false;
    int badgeFontSize_ = 0;  // the count's size as built, before any shrinking
};

class ToolBtnSwitch : public engine::Behaviour {
  public:
    std::vector<engine::Ref<ToolBtn>> ListBtn;
    engine::SpritePtr ShowSprite, HideSprite;
    engine::Ref<engine::Image> BtnImage;
    bool flag_status = true;

    void OnClick();
    void ShowBtn() {
        if (!flag_status) OnClick();
    }
};

class UseToolPanel : public engine::Behaviour {
  public:
    engine::Ref<engine::RectTransform> BottomHUD;
};
