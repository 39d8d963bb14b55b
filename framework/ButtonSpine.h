#pragma once
// A two-state tab button: selected and unselected looks (sprite and caption colour), and a
// callback when it is tapped while already selected. The looks are sprites; no skeleton.
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/CallBackFunction.h"

class ButtonSpine : public engine::Behaviour {
  public:
    engine::Ref<engine::Button> Btn;
    engine::SpritePtr SelectSprite, UnSelectSprite;
    engine::Ref<engine::Text> Text_Name;
    engine::Color SelectColor = engine::Color::white();
    engine::Color UnSelectColor = engine::Color::white();
    std::string SelectPngName, UnSelectPngName;  // kept from the scene, not read
    bool InitSelect = false;
    CallBackFunction DoubleClickCallBack;
    bool select = false;

    void Start() override;
    void SetClickButton(bool flag, bool force);
    // A forced click re-applies the selected look first; a click on a selected tab runs
    // DoubleClickCallBack, a forced one included.
    void OnClickButton(bool force);
    void UnselectButton();

  private:
    void ShowLook(const engine::SpritePtr& sprite, engine::Color color);
};
