#pragma once
// One row of the settings page: a switch bound to a settings flag, a button that opens the
// shop or the daily gift, or a web link; each with its title and an optional help button.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "framework/USwitchButton.h"
#include "screens/account/SettingManager.h"

struct SettingItemType {
    SettingClickType ClickType = SettingClickType::None;
    engine::Ref<engine::GameObject> TargetRoot;
};

class USettingItem : public engine::Behaviour {
  public:
    static constexpr float kHeight = 150;

    engine::Ref<engine::Image> ImageTitle;
    engine::Ref<engine::Text> TextTitle;
    engine::Ref<Localize> Title_Localize;
    engine::Ref<engine::GameObject> UpLine, DownLine, SeperateLine;
    engine::Ref<engine::GameObject> BtnTips, BtnRoot;
    std::vector<SettingItemType> ListRoot;
    engine::Ref<USwitchButton> SwitchButton;
    SettingData _Data;

    // The row template: one layout per kind under the row.
    static USettingItem* Build(engine::GameObject* parent, float width);

    void OnEnable() override;
    void ShowItem(const SettingData& data);
    void OnClickSwitchButton(bool flag);
    void OnClickURl();
    void OnClickButton();
    void OnClickTips();
    void UpIsSeperateLine();
    void DownIsSeperateLine();
    void HideLine() {}
    void SetButtonDisable();
    void SetButtonOnable();

  private:
    bool bound_ = false;
};
