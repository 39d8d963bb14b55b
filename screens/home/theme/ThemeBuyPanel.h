#pragma once
// The pop-up that offers a locked theme for tokens: its cover, title, price and a buy button.
// Too few tokens lead to the shop; a buy charges once, unlocks the theme and shows the notice.
#include <string>
#include <vector>

#include "data/ThemeData.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "screens/home/theme/ThemeItem.h"

class ThemeBuyPanel : public engine::Behaviour {
  public:
    static constexpr float kBgAlpha = 0.7f;  // the dimming's alpha once faded in

    engine::Ref<engine::Text> TitleText;
    engine::Ref<Localize> Title_Localize;
    engine::Ref<engine::Image> ThemeGraph;
    engine::Ref<engine::RectTransform> GraphMask;
    engine::Ref<engine::GameObject> wait, waitImage;
    engine::Ref<engine::RectTransform> Frame;
    engine::Ref<engine::Image> BgImage;
    engine::Ref<engine::Button> BtnBuy;
    std::vector<ThemeItemTypeObject> ListThemeTypeRoot;
    ThemeDataPtr Data;
    std::string _id;
    engine::RoutineHandle Cor;
    // Set by the first press that buys; later presses do nothing.
    bool flag_Bought = false;

    void OnEnable() override;
    void OnDisable() override;

    void ShowTheme(const ThemeDataPtr& themeData);
    void OnClickBuy();
    void OnClickClosed();
    // Fades the alpha of the target's image and text, and of its active children.
    static void FadeColor(engine::GameObject* Target, float TargetAlpah, float Time, float Delay);

  private:
    void StopCover();
    bool closing_ = false;
};
