#pragma once
// The home screen's theme page: a title bar with a two-state switch (the themes the player
// cannot play yet, or the open ones) over the list of theme cards in theme-table order.
#include <vector>

#include "data/ThemeData.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "framework/Notification.h"
#include "framework/USwitchButton.h"
#include "screens/home/theme/ThemeScroll.h"

class ThemePanel : public engine::Behaviour {
  public:
    static inline engine::Ref<ThemePanel> ShareInstance;

    engine::Ref<engine::RectTransform> TopFrame;
    engine::Ref<ThemeScroll> Scroll;
    engine::Ref<engine::Text> TextLock, TextUnLock;
    engine::Ref<USwitchButton> SwitchButton;
    // Shown over an empty list, with the term of the switch's state.
    engine::Ref<Localize> EmptyTips;
    bool flag_init = false;
    std::vector<ThemeDataPtr> ListTheme;

    // The themes a switch state lists, in table order: open ones with the switch on, the
    // others with it off.
    static std::vector<ThemeDataPtr> ThemesFor(bool open);

    void Awake() override;
    void OnEnable() override { Reflash(); }
    void OnDestroy() override;

    void Reflash();
    void OnClickSwitchButton(bool flag);
    void doEventUnlockTheme(const Torvesk::Notification&);

  private:
    void Layout();
    bool listening_ = false;
};
